#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once optimised, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the tests that start threads (label
# "threads") once more under ThreadSanitizer, which must report nothing. The sanitizer builds
# are of type Checked (-O1, line tables, assertions on) and run each test program in shards.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
checked=(-DCMAKE_BUILD_TYPE=Checked -DKWIZBLIB_BENCH=OFF -DKWIZBLIB_TEST_SHARDS=ON)
scripts/build.sh build-sanitize "${checked[@]}" -DKWIZBLIB_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
# Only the thread tests are built here (target thread_tests), to keep the run short.
cmake -S . -B build-tsan "${checked[@]}" -DKWIZBLIB_TSAN=ON >/dev/null
cmake --build build-tsan -j "$(nproc)" --target thread_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -L threads --output-on-failure -j "$(nproc)"
