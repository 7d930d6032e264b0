#!/usr/bin/env bash
# Makes the Debian package from the build and hands it to
# scripts/test-package.sh: installed with apt on a clean Debian 12 root, the
# player plays a clip and draws its track.
#   package_clean_root.sh BUILD_DIR
# Exit status 77 (skipped) when not run as root, which the chroot needs.
set -euo pipefail
build="$1"
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: needs root"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.txt" \
    || { cat "$work/cpack.txt"; exit 1; }
ZEMKO_BUILD_DIR="$build" bash "$root/scripts/test-package.sh" "$work"/zemko-player_*.deb
