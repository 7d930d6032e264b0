#!/usr/bin/env python3
"""Judges the reports an AddressSanitizer + UndefinedBehaviorSanitizer run
wrote (ASAN_OPTIONS=log_path=...), and fails when the project is part of one.

usage: check-sanitizer-reports.py REPORT_DIR SUPPRESSIONS SOURCE_ROOT BUILD_DIR

- Every memory error and every undefined-behaviour report fails: only the
  project's own code is instrumented.
- A leak fails when the code that allocated it is the project's: the first
  frame below the allocator is in a source file of the project or in one of
  its binaries. Leaks the sanitizer runtime makes for itself pass, and so do
  those allocated by a library that was unloaded before the check (the
  project's code is linked into its executables, which stay loaded). A leak that a third-party library allocated passes only when
  that library is listed in SUPPRESSIONS ("leak:<library file name>" lines);
  an unlisted library fails, so the list stays complete and deliberate.
  (LeakSanitizer itself would match a suppression against every frame of
  the stack, and a library's frames are below nearly every allocation the
  project makes from a slot or a callback: that would hide the project's
  own leaks.)
"""
import os
import re
import sys

ALLOCATORS = re.compile(
    r"\b(malloc|calloc|realloc|reallocarray|memalign|posix_memalign|aligned_alloc|"
    r"valloc|strdup|strndup|operator new|operator new\[\]|__interceptor_\w+|"
    r"__libc_\w*alloc|__strdup)\b")
FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+")
FUNCTION = re.compile(r" in (.+?) (?:\S+:\d+ )?\(")
SOURCE = re.compile(r" (/\S+?):\d+ \(")
MODULE = re.compile(r"\(([^()]+?)\+0x[0-9a-f]+\)\s*$")


def frames(block):
    """(function, source file, module) of each frame, as the stack_trace_format
    scripts/test.sh sets prints them: "#n pc in function file:line (module+offset)"."""
    result = []
    for line in block:
        if not FRAME.match(line):
            continue
        function = FUNCTION.search(line)
        source = SOURCE.search(line)
        module = MODULE.search(line)
        result.append((function.group(1) if function else "",
                       source.group(1) if source else "",
                       module.group(1) if module else ""))
    return result


def is_allocator(function, module):
    return "libasan" in module or "libubsan" in module or bool(ALLOCATORS.search(function))


def main():
    report_dir, suppressions, source_root, build_dir = sys.argv[1:5]
    source_root = os.path.realpath(source_root) + "/"
    build_dir = os.path.realpath(build_dir) + "/"
    listed = []
    with open(suppressions, encoding="utf-8") as handle:
        for line in handle:
            line = line.strip()
            if line.startswith("leak:"):
                listed.append(line[len("leak:"):])

    def project(source, module):
        return (os.path.realpath(source).startswith(source_root) if source.startswith("/")
                else False) or os.path.realpath(module).startswith(build_dir)

    failures = []
    passed = {}
    for name in sorted(os.listdir(report_dir)) if os.path.isdir(report_dir) else []:
        path = os.path.join(report_dir, name)
        with open(path, encoding="utf-8", errors="replace") as handle:
            lines = handle.read().splitlines()
        if not any("LeakSanitizer" in line for line in lines):
            failures.append((path, "\n".join(lines)))
            continue
        blocks, current = [], None
        for line in lines:
            if re.match(r"^(Direct|Indirect) leak of", line):
                current = [line]
                blocks.append(current)
            elif current is not None:
                if not line.strip():
                    current = None
                else:
                    current.append(line)
        others = [line for line in lines if "runtime error:" in line or "ERROR: AddressSanitizer" in line]
        if others:
            failures.append((path, "\n".join(lines)))
            continue
        for block in blocks:
            allocating = next(((f, s, m) for f, s, m in frames(block) if not is_allocator(f, m)), None)
            if allocating is None:
                # The sanitizer runtime's own bookkeeping.
                passed["the sanitizer runtime"] = passed.get("the sanitizer runtime", 0) + 1
                continue
            function, source, module = allocating
            if module in ("", "<null>"):
                # A library unloaded before the check (a libvlc or Mesa
                # plugin): the project's code lives in the executables and
                # is never unloaded.
                passed["unloaded libraries"] = passed.get("unloaded libraries", 0) + 1
                continue
            if project(source, module):
                failures.append((path, "\n".join(block)))
                continue
            library = next((entry for entry in listed if entry in os.path.basename(module)), None)
            if library is None:
                failures.append((path, "\n".join(block)))
            else:
                passed[library] = passed.get(library, 0) + 1

    for library, count in sorted(passed.items()):
        print(f"sanitizer: {count} leak report(s) allocated in {library}")
    for path, text in failures:
        print(f"sanitizer: report in {path}:\n{text}\n")
    if failures:
        print(f"sanitizer: {len(failures)} report(s) the project is part of or no listed library explains")
        return 1
    print("sanitizer: no report the project is part of")
    return 0


if __name__ == "__main__":
    sys.exit(main())
