#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing, then the Node.js
# packages of the page tests (tests/web), pinned in their lock file, with `npm ci`.
# Works as root, or as a normal user through sudo.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  fontconfig fonts-ipafont-gothic
  xvfb xdotool x11-apps x11-utils imagemagick
  xdg-utils desktop-file-utils mold
  clang clang-14 libclang-rt-14-dev
  emscripten chromium nodejs
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
# Some Node.js builds bring their own npm, which Debian's npm package would clash with.
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "setup: these packages are missing and there is no sudo to install them: ${missing[*]}" >&2
    exit 1
  fi
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The page tests' Node.js packages, exactly as locked; again only when the lock file changed.
# puppeteer-core drives Debian's chromium and downloads no browser of its own.
web_tests="$(dirname "$0")/../tests/web"
if ! cmp -s "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"; then
  echo "Installing the page tests' Node.js packages (npm ci)"
  (cd "$web_tests" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$web_tests/package-lock.json" "$web_tests/node_modules/.installed-lock.json"
fi
