#!/usr/bin/env bash
# Builds everything and runs the whole test suite headless under Xvfb.
# With ZEMKO_SANITIZE=1 the suite runs in an AddressSanitizer +
# UndefinedBehaviorSanitizer build (./build-sanitize), and fails on every
# report the project's code is part of (scripts/check-sanitizer-reports.py).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
sanitize="${ZEMKO_SANITIZE:-0}"
if [ "$sanitize" = 1 ]; then
    build="${ZEMKO_BUILD_DIR:-$root/build-sanitize}"
    ZEMKO_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DZEMKO_SANITIZE=ON
    reports="$build/sanitizer-reports"
    rm -rf "$reports"
    mkdir -p "$reports"
    # Memory errors and leaks go to files, one per process (the player and
    # the helpers the tests start included); leaks do not change the exit
    # status, they are judged after the run. Memory errors end the process.
    format="'    #%n %p in %f %s:%l (%m+%o)'"
    export ASAN_OPTIONS="log_path=$reports/report:detect_leaks=1:stack_trace_format=$format"
    export LSAN_OPTIONS="exitcode=0"
    # Undefined behaviour ends the process; its report goes to the same
    # files (log_path is shared by both sanitizers).
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:stack_trace_format=$format"
    # The package test installs the package into a fresh Debian root: no
    # memory of the project's is checked there, and the normal run has it.
    # A test that fails here gets a second run: the sanitizers slow the
    # project's code several times, and the tests that measure channels in
    # step can miss by a frame; every run's reports are judged all the same,
    # and the normal run allows no second try.
    set -- --repeat until-pass:2 -LE package "$@"
else
    build="${ZEMKO_BUILD_DIR:-$root/build}"
    bash "$root/scripts/build.sh"
fi
cd "$build"
set +e
xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -noreset" \
    ctest --output-on-failure --timeout 600 "$@" 2>&1 | tee "$build/ctest.log"
status=${PIPESTATUS[0]}
set -e
grep -E "tests passed|tests failed" "$build/ctest.log" | tail -n 1
if [ "$sanitize" = 1 ]; then
    python3 "$root/scripts/check-sanitizer-reports.py" "$reports" \
        "$root/tests/sanitizer/third-party-leaks.supp" "$root" "$build" || status=1
fi
exit "$status"
