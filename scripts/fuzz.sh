#!/usr/bin/env bash
# Builds the readers' fuzz targets (folder build-fuzz, clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded number of runs, starting from its seed
# corpus in tests/fuzz/corpus/<target>. Fails on a crash, a sanitizer report or a broken round
# trip; the input that found it is kept in build-fuzz/findings/<target>/.
#
#   scripts/fuzz.sh                 every target, FUZZ_RUNS runs each (default 20000)
#   scripts/fuzz.sh fuzz_list_lines just the targets named
#   scripts/fuzz.sh --build        only builds them
#
# FUZZ_SEED (default 1) seeds the fuzzer, so that a run can be repeated; FUZZ_JOBS (default the
# cores) targets run at a time. One input that takes a minute counts as a hang; no run is bounded
# by time otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${FUZZ_RUNS:-20000}
seed=${FUZZ_SEED:-1}
jobs=${FUZZ_JOBS:-$(nproc)}

cmake -S . -B build-fuzz -DKWIZBLIB_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=Checked >/dev/null
cmake --build build-fuzz -j "$(nproc)"
if [ "${1:-}" = --build ]; then exit 0; fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for corpus in tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi

# Runs one target; its report goes to build-fuzz/findings/<target>/report.txt.
fuzz_one() {
  local target=$1
  local findings=build-fuzz/findings/$target
  rm -rf "$findings"
  mkdir -p "$findings/new"
  # New inputs go to a scratch folder first: the committed corpus is only read.
  if "build-fuzz/tests/fuzz/$target" -runs="$runs" -seed="$seed" -max_len=4096 \
    -timeout=60 -artifact_prefix="$findings/" -print_final_stats=1 \
    "$findings/new" "tests/fuzz/corpus/$target" >"$findings/report.txt" 2>&1; then
    echo "fuzz $target: $(grep -m1 '^Done' "$findings/report.txt")"
    return 0
  fi
  echo "fuzz $target: FAILED (report below, inputs in $findings)"
  grep -v '^#[0-9]' "$findings/report.txt" | tail -40
  return 1
}

# Ends with one line of the targets that passed and failed, as test runners close.
failed=0
running=()
for target in "${targets[@]}"; do
  if [ ! -x "build-fuzz/tests/fuzz/$target" ]; then
    echo "fuzz: no target $target" >&2
    exit 1
  fi
  fuzz_one "$target" &
  running+=($!)
  if [ ${#running[@]} -ge "$jobs" ]; then
    wait "${running[0]}" || failed=$((failed + 1))
    running=("${running[@]:1}")
  fi
done
for pid in "${running[@]}"; do wait "$pid" || failed=$((failed + 1)); done
echo "fuzz: $runs runs a target, seed $seed"
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
