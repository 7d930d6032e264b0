#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (./build-fuzz) and runs each for
# ZEMKO_FUZZ_SECONDS (60) on its seed corpus in tests/fuzz/seeds. Fails on a
# crash, a leak in the project's code, or an input that takes longer than 10 s. What the fuzzer
# adds to a corpus stays in a scratch folder: the repository keeps only the
# small seed files.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${ZEMKO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${ZEMKO_FUZZ_SECONDS:-60}"
bash "$root/scripts/setup.sh"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZEMKO_FUZZ=ON -DBUILD_TESTING=OFF "$@"
targets=(fuzz_gpsbox fuzz_r4k8 fuzz_records fuzz_recordjson)
cmake --build "$build" --parallel "$(nproc)" --target "${targets[@]}"
# Leaks that Qt (and the other listed libraries) make inside their own
# calls are theirs: e.g. QJsonDocument::fromJson in Qt 5.15.8 loses a node on
# some malformed documents. The project's code is called from libFuzzer
# here, never from those libraries, so the list cannot hide its leaks.
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/third-party-leaks.supp"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for target in "${targets[@]}"; do
    mkdir -p "$scratch/$target"
    echo "== $target: ${seconds} s"
    if ! "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -detect_leaks=1 -print_final_stats=1 -artifact_prefix="$build/$target-" \
        "$scratch/$target" "$root/tests/fuzz/seeds/$target" 2>"$build/$target.log"; then
        tail -n 60 "$build/$target.log"
        echo "== $target failed; the input is in $build/$target-*"
        status=1
    else
        grep -E "^stat::number_of_executed_units|^Done" "$build/$target.log" || true
    fi
done
exit "$status"
