#!/usr/bin/env bash
# Rewrites the golden fixtures from the command line's current output. Run only when a change of
# results is intended; the golden tests exist to make any other change fail loudly.
# Usage: scripts/update-golden.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
cli="${1:-build}/kwizblib-cli"
# The fixtures hold links to the placeholder hosts, chosen here so that no note about them shows.
export KWIZBLIB_PUZZLE_LINK_HOST=puzzle-simulator.example
export KWIZBLIB_CHAIN_LINK_HOST=chain-simulator.example
for fixture in tests/fixtures/golden/*.txt; do
  args=$(sed -n '1s/^args: //p' "$fixture")
  # shellcheck disable=SC2086  # the arguments are words of our own fixtures
  status=0
  "$cli" $args >/dev/null 2>&1 || status=$?
  # 1 is a run that made nothing, which a fixture may record; anything else is a refusal.
  if [ "$status" -gt 1 ]; then
    echo "update-golden: '$cli $args' failed ($fixture)" >&2
    exit 1
  fi
  # shellcheck disable=SC2086  # the arguments are words of our own fixtures
  {
    echo "args: $args"
    if [ "$status" -ne 0 ]; then echo "status: $status"; fi
    echo "--- stdout"
    "$cli" $args 2>/dev/null || true
    echo "--- stderr"
    "$cli" $args 2>&1 >/dev/null || true
  } >"$fixture.new"
  mv "$fixture.new" "$fixture"
done
