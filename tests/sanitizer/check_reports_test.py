#!/usr/bin/env python3
"""What scripts/check-sanitizer-reports.py lets pass and what it fails, on
reports written the way scripts/test.sh asks for them.

usage: check_reports_test.py SOURCE_ROOT
"""
import os
import subprocess
import sys
import tempfile

LEAK = """=================================================================
==4242==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 64 byte(s) in 1 object(s) allocated from:
    #0 0x7f0000001000 in operator new(unsigned long) ../../../../src/libsanitizer/asan/asan_new_delete.cpp:99 (/lib/x86_64-linux-gnu/libasan.so.8+0xdb568)
{frames}
SUMMARY: AddressSanitizer: 64 byte(s) leaked in 1 allocation(s).
"""


def frame(number, function, source, module):
    return f"    #{number} 0x7f00000020{number:02d} in {function} {source} ({module}+0x1234)"


def run(root, build, report):
    with tempfile.TemporaryDirectory() as reports:
        if report is not None:
            with open(os.path.join(reports, "report.4242"), "w", encoding="utf-8") as handle:
                handle.write(report)
        return subprocess.run(
            [sys.executable, os.path.join(root, "scripts/check-sanitizer-reports.py"), reports,
             os.path.join(root, "tests/sanitizer/third-party-leaks.supp"), root, build],
            capture_output=True, text=True, check=False)


def main():
    root = os.path.realpath(sys.argv[1])
    build = os.path.join(root, "build-sanitize")
    player = os.path.join(build, "zemko-player")
    qt = "/lib/x86_64-linux-gnu/libQt5Core.so.5"
    unlisted = "/lib/x86_64-linux-gnu/libexample.so.1"
    cases = [
        # (name, report, passes)
        ("no report", None, True),
        ("a leak Qt allocated, called from the project",
         LEAK.format(frames="\n".join([
             frame(1, "QArrayData::allocate", "<null>:0", qt),
             frame(2, "PlaylistIntake::mediaFiles", "../library/PlaylistIntake.cpp:40", player)])),
         True),
        ("a leak the project allocated, called from Qt",
         LEAK.format(frames="\n".join([
             frame(1, "ZemkoView::createChannels", "../ui/ZemkoView.cpp:300", player),
             frame(2, "QObject::event", "<null>:0", qt)])),
         False),
        ("a leak the project allocated, by source path",
         LEAK.format(frames=frame(1, "makeThing", os.path.join(root, "ui/Thing.cpp") + ":12",
                                  "/elsewhere/zemko-player")),
         False),
        ("a leak of a library not on the list",
         LEAK.format(frames=frame(1, "example_init", "<null>:0", unlisted)),
         False),
        ("a memory error in a third-party library",
         "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010\n"
         + frame(0, "QString::size", "<null>:0", qt) + "\n",
         False),
        ("undefined behaviour",
         "../ui/ZemkoView.cpp:12:3: runtime error: member call on address 0x1 which does not "
         "point to an object of type 'ZemkoView'\n" + frame(0, "f", "../ui/ZemkoView.cpp:12", player)
         + "\n", False),
    ]
    failed = 0
    for name, report, passes in cases:
        result = run(root, build, report)
        if (result.returncode == 0) != passes:
            failed += 1
            print(f"FAIL: {name}: exit status {result.returncode}\n{result.stdout}{result.stderr}")
        else:
            print(f"PASS: {name}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
