#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once optimised, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"
scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKWIZBLIB_SANITIZE=ON -DKWIZBLIB_BENCH=OFF
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
