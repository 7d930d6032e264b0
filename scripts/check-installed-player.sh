#!/usr/bin/env bash
# Starts an installed zemko-player headless with one clip on its command line
# and reads its log: playback started and pictures were decoded, the map page
# loaded and the clip's track was drawn, the ffmpeg program made the
# thumbnail, and nothing reported a missing library or plugin.
#   check-installed-player.sh PLAYER CLIP FIXES
# FIXES is the number of GPS fixes in the clip. Uses the current X display,
# or starts Xvfb when there is none. Exit status 0 when every check passed.
set -euo pipefail
if [ $# -ne 3 ]; then
    echo "usage: $0 PLAYER CLIP FIXES" >&2
    exit 2
fi
player="$1" clip="$2" fixes="$3"
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash "$0" "$@"
fi

home="$(mktemp -d)"
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$home"
}
trap cleanup EXIT
# A home of its own: nothing of a real user is read or written.
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The log's folder follows the executable's name, the thumbnails' the
# application's.
log="$XDG_DATA_HOME/$(basename "$player")/log.txt"
thumbnail="$XDG_DATA_HOME/ZemkoPlayer/Thumbnail/$(basename "${clip%.*}")_.png"
output="$home/output.txt"
checks=(
    "playback started:开始播放"
    "pictures decoded:videoFrameFormatCallback_chroma"
    "map page loaded:地图加载完成"
    "track drawn:刷新地图轨迹,GPS个数: $fixes"
)

found() { [ -f "$log" ] && grep -qF -- "$1" "$log"; }
all_found() {
    for check in "${checks[@]}"; do
        found "${check#*:}" || return 1
    done
    [ -s "$thumbnail" ]
}

started=$SECONDS
"$player" "$clip" >"$output" 2>&1 &
pid=$!
while ! all_found && kill -0 "$pid" 2>/dev/null && [ $((SECONDS - started)) -lt 120 ]; do
    sleep 1
done
# Playing a few seconds more lets a late complaint reach the output.
all_found && sleep 3
seconds=$((SECONDS - started))
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
else
    wait "$pid" 2>/dev/null || true
    echo "FAIL: the player ended by itself"
fi
pid=""

status=0
for check in "${checks[@]}"; do
    if found "${check#*:}"; then
        echo "ok: ${check%%:*}"
    else
        echo "FAIL: ${check%%:*} (no \"${check#*:}\" in the log)"
        status=1
    fi
done
if [ -s "$thumbnail" ]; then
    echo "ok: thumbnail made by the ffmpeg program"
else
    echo "FAIL: no thumbnail $thumbnail"
    status=1
fi
# An installed player writes nothing beside its executable: crash dumps go
# to the data directory.
dumps="$(sed -n 's/^.* : Minidumps go to: //p' "$log" 2>/dev/null | tail -n 1)"
if [ -e "$(dirname "$player")/crashes" ]; then
    echo "FAIL: the crash dump folder was made beside the executable"
    status=1
elif [ -n "$dumps" ] && [ "${dumps#"$XDG_DATA_HOME"/}" = "$dumps" ]; then
    echo "FAIL: crash dumps go to $dumps, outside the data directory"
    status=1
else
    echo "ok: nothing written beside the executable${dumps:+; crash dumps go to $dumps}"
fi
# What a missing shared library, Qt plugin, libvlc module, Mesa driver or
# QtWebEngine file prints.
missing='error while loading shared libraries|cannot open shared object|could not load the qt platform plugin|driver not loaded|no suitable [a-z ]*module|cannot load module|mesa-loader: failed|webengine [a-z ]*not found|qtwebengineprocess[a-z ]* not found|缩略图转码程序'
if grep -aiE "$missing" "$output" "$log" 2>/dev/null; then
    echo "FAIL: a library, plugin or program is missing (lines above)"
    status=1
else
    echo "ok: no missing library, plugin or program reported"
fi
echo "player ran ${seconds} s"
if [ "$status" -ne 0 ]; then
    echo "---- player output ----"
    tail -n 40 "$output" || true
    echo "---- log ----"
    tail -n 60 "$log" 2>/dev/null || true
fi
exit "$status"
