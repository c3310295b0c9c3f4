#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once optimised, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then the tests that start threads (label
# "threads") once more under ThreadSanitizer, which must report nothing.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWIZBLIB_SANITIZE=ON -DKWIZBLIB_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
# Only the thread tests are built here (target thread_tests), to keep the run short.
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWIZBLIB_TSAN=ON -DKWIZBLIB_BENCH=OFF >/dev/null
cmake --build build-tsan -j "$(nproc)" --target thread_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -L threads --output-on-failure -j "$(nproc)"
