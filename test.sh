#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once optimised (with the puzzle and
# chain pages, built with emscripten and tested in headless chromium), once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the tests that start threads (label
# "threads") once more under ThreadSanitizer, which must report nothing; last the fuzz step
# (scripts/fuzz.sh, built beside the sanitizer tests): every reader fuzzed for a bounded number
# of runs. The sanitizer builds are of type Checked (-O1, line tables, assertions on) and run
# each test program in shards. Each test run goes on while the next build compiles (no test
# bounds wall-clock time, so the shared cores cannot fail one); its report is printed when it
# ends.
set -euo pipefail
cd "$(dirname "$0")"
# LeakSanitizer leaves out the leaks inside outside libraries (the list names nothing of ours),
# in every sanitizer run below and in every program such a run starts.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan_suppressions.txt:print_suppressions=0"

# Runs the tests of build folder $1 in the background (more ctest options may follow), keeping
# the report in $1/test-report.txt.
tests_running=""
start_tests() {
  local dir=$1
  shift
  ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@" >"$dir/test-report.txt" 2>&1 &
  tests_running=$!
}
# Waits for the tests started last, prints their report and fails when they failed.
finish_tests() {
  local dir=$1 status=0
  wait "$tests_running" || status=$?
  tests_running=""
  cat "$dir/test-report.txt"
  return "$status"
}
# A failing build ends the script: tests still running in the background end with it.
trap '[ -z "$tests_running" ] || kill "$tests_running" 2>/dev/null || true' EXIT

scripts/setup.sh
# The optimised build also makes the pages (and must: their browser tests run with its tests).
scripts/build.sh build -DKWIZBLIB_REQUIRE_WEB=ON
start_tests build
# The pages are WebAssembly, which the sanitizers do not see: the checked builds leave them out.
checked=(-DCMAKE_BUILD_TYPE=Checked -DKWIZBLIB_BENCH=OFF -DKWIZBLIB_TEST_SHARDS=ON -DKWIZBLIB_WEB=OFF)
scripts/build.sh build-sanitize "${checked[@]}" -DKWIZBLIB_SANITIZE=ON
finish_tests build
start_tests build-sanitize
# Only the thread tests are built here (target thread_tests), to keep the run short.
cmake -S . -B build-tsan "${checked[@]}" -DKWIZBLIB_TSAN=ON >/dev/null
cmake --build build-tsan -j "$(nproc)" --target thread_tests
scripts/fuzz.sh --build
finish_tests build-sanitize
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -L threads --output-on-failure -j "$(nproc)"
scripts/fuzz.sh
