#!/usr/bin/env bash
# Builds the Debian package zemko-player_<version>_<arch>.deb (installed
# under /usr) in ./build (or $ZEMKO_BUILD_DIR) and prints its path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEMKO_BUILD_DIR:-$root/build}"
bash "$root/scripts/build.sh"
rm -f "$build"/zemko-player_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/zemko-player_*.deb
