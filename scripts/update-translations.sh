#!/bin/bash
# Brings the translation files up to date with the texts in the sources:
# new texts are added unfinished, texts no longer used are dropped, existing
# translations are kept. Line numbers are left out so that the files change
# only where a text changes. Without arguments it updates all 19 files in
# resources/translations/; given .ts paths, it writes those instead (the
# translation test extracts the source texts this way).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
# Every subsystem folder; tests, benchmarks and tools show no interface text.
sources=()
for dir in */; do
    dir="${dir%/}"
    case "$dir" in
    tests | bench | tools | resources | scripts | docs | build*) continue ;;
    esac
    [ -f "$dir/CMakeLists.txt" ] && sources+=("$dir")
done
if [ $# -eq 0 ]; then
    set -- resources/translations/ZemkoPlayer_*.ts
fi
lupdate -silent -no-obsolete -locations none "${sources[@]}" -ts "$@"
