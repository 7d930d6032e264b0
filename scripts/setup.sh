#!/usr/bin/env bash
# Installs the Debian packages the player and its tests need. Idempotent and
# non-interactive; runs apt-get update only when something is missing.
set -euo pipefail

packages=(
    # build
    cmake ninja-build g++ pkg-config clang-format
    # CI: the sanitizer build's symbolizer and report check, libFuzzer (clang)
    llvm python3 clang libclang-rt-14-dev
    # Qt 5.15
    qtbase5-dev qtdeclarative5-dev qtwebengine5-dev libqt5sql5-sqlite qttools5-dev qttools5-dev-tools
    # the map pages' channel back to the player
    libqt5webchannel5-dev
    # SQLite C API beside the Qt driver, for reading record documents as UTF-8
    libsqlite3-dev
    # playback and media
    libvlc-dev libvlc-bin vlc-plugin-base
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev ffmpeg
    # map pages
    libjs-leaflet
    # bundled interface fonts (copied into the build)
    fonts-dejavu-core fonts-wqy-microhei fonts-thai-tlwg-ttf
    # icons rendered from their SVG sources at build time
    librsvg2-bin
    # headless runs
    xvfb xauth x11-utils libgl1-mesa-dri libx11-dev libxtst-dev dbus-daemon
    # a window manager for the end-to-end test of full screen
    openbox
    # reads the crash handler's minidumps in its tests
    lldb
    # the GPS benchmark's comparison
    libimage-exiftool-perl
    # independent readers of the exported tracks in tests
    gpsbabel libxml2-utils python3
    # release: validators of the menu entry and metainfo, manual page check,
    # the Debian package (CPack computes its dependencies with dpkg-shlibdeps,
    # which needs file), and the clean Debian root of scripts/test-package.sh
    desktop-file-utils appstream groff-base dpkg-dev file mmdebstrap
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
