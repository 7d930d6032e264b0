#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks that every file lands in
# its place, and plays a clip with a GPS track with the installed player: it
# has to find its map pages in the share folder, with no built file nearby.
#   installed_player.sh BUILD_DIR MAKE_DASHCAM_CLIP
set -euo pipefail
build="$1" make_clip="$2"
root="$(cd "$(dirname "$0")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.txt"

status=0
expected=(
    bin/zemko-player
    bin/zemko-probe
    share/zemko-player/Html/google_map.html
    share/zemko-player/Html/baidu_map.html
    share/zemko-player/Html/map_page.js
    share/zemko-player/Html/map_page.css
    share/zemko-player/Html/user_guide.html
    share/zemko-player/Html/leaflet/leaflet.js
    share/zemko-player/Html/leaflet/leaflet.css
    share/zemko-player/Html/leaflet/images/marker-icon.png
    share/zemko-player/guide/README.md
    share/zemko-player/guide/docs/screenshot-two-channels.png
    share/applications/com.zemko.ZemkoPlayer.desktop
    share/metainfo/com.zemko.ZemkoPlayer.metainfo.xml
    share/icons/hicolor/scalable/apps/zemko-player.svg
    share/man/man1/zemko-player.1.gz
    share/man/man1/zemko-probe.1.gz
)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/zemko-player.png")
done
for file in "${expected[@]}"; do
    if [ ! -r "$prefix/$file" ]; then
        echo "FAIL: not installed: $file"
        status=1
    fi
done
for size in 16 256 512; do
    if ! file "$prefix/share/icons/hicolor/${size}x${size}/apps/zemko-player.png" \
        | grep -q "$size x $size"; then
        echo "FAIL: the ${size} px icon has another size"
        status=1
    fi
done
# Every image the README shows is installed with the guide.
while read -r picture; do
    if [ ! -r "$prefix/share/zemko-player/guide/$picture" ]; then
        echo "FAIL: the guide shows $picture, which is not installed"
        status=1
    fi
done < <(grep -oE '\]\(docs/[^)]+\.png\)' "$root/README.md" | sed -E 's/^\]\((.*)\)$/\1/')
for page in zemko-player zemko-probe; do
    zcat "$prefix/share/man/man1/$page.1.gz" | groff -man -Tutf8 -ww -z 2>"$work/man.txt"
    if [ -s "$work/man.txt" ]; then
        echo "FAIL: the manual page of $page does not format cleanly"
        cat "$work/man.txt"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "ok: every file installed"

clip="$work/20231201120000_F.mp4"
"$make_clip" "$clip" 20 640x360 20
bash "$root/scripts/check-installed-player.sh" "$prefix/bin/zemko-player" "$clip" 20 || status=1
exit "$status"
