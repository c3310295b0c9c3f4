#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from the project folder
# (where data/blib/ is found).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build -DKWIZBLIB_BENCH=OFF
if [ -x build/KwizBlibGenerator ]; then
  exec build/KwizBlibGenerator "$@"
fi
exec build/kwizblib-cli generate --count 4 --colors RGBY --turns 3 "$@"
