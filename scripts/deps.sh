#!/usr/bin/env bash
# Installs the Debian packages a Quadview build needs, and nothing when they are all there.
#   scripts/deps.sh play   packages to build and start the game
#   scripts/deps.sh web    packages to build the browser page (cmake --preset web)
#   scripts/deps.sh services  packages to build and run the shared game services (scripts/services.sh)
#   scripts/deps.sh test   packages to build and run every test, benchmark and fuzz target, the
#                          browser build and its test in headless Chromium included
set -euo pipefail

build=(build-essential cmake ninja-build pkg-config nlohmann-json3-dev libsqlite3-dev libstb-dev
       libsdl2-dev libasound2-dev libfontconfig-dev fonts-nanum fonts-dejavu-core libfreetype-dev libgl-dev
       libcpp-httplib-dev libsodium-dev libpq-dev)
# The shared game services' database (scripts/services.sh starts one of its own).
services=(postgresql python3)
# The web's libraries are built from Debian's sources (dpkg-dev unpacks them) by scripts/web-deps.sh.
web=(emscripten dpkg-dev python3-fonttools)
test=(clang-format python3 vorbis-tools googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xauth libgl1-mesa-dri
      libxtst-dev chromium)
# npm installs the browser test's driver (tests/web); a machine with Node.js from elsewhere has it.
command -v npm >/dev/null || test+=(npm)

case "${1:-}" in
  play) wanted=("${build[@]}") ;;
  web) wanted=("${build[@]}" "${web[@]}") ;;
  services) wanted=("${build[@]}" "${services[@]}") ;;
  test) wanted=("${build[@]}" "${web[@]}" "${services[@]}" "${test[@]}") ;;
  *) echo "usage: scripts/deps.sh play|web|services|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
