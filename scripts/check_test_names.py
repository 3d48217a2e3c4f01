#!/usr/bin/env python3
"""Fails when a test's suite is not named after its file.

Every TEST, TEST_F and TEST_P in tests/**/X_test.cpp belongs to suite XTest, or
to XTest_Something where a group needs a fixture or parameters of its own, so
that a failing test's name says which file holds it and a ctest -R pattern
picks a file's tests.

usage: python3 scripts/check_test_names.py [ROOT]   (ROOT: the checkout, by default this one)
"""

import os
import re
import sys

TEST = re.compile(r"^\s*TEST(?:_F|_P)?\(\s*(\w+)\s*,", re.MULTILINE)


def misnamed(path, text):
    """(line, suite, expected) for each test of `text`, the file at `path`, in another suite."""
    stem = os.path.basename(path)[: -len("_test.cpp")]
    expected = stem + "Test"
    found = []
    for m in TEST.finditer(text):
        suite = m.group(1)
        if suite != expected and not suite.startswith(expected + "_"):
            line = text.count("\n", 0, m.start(1)) + 1
            found.append((line, suite, expected))
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    tests = os.path.join(root, "tests")
    problems = 0
    for folder, _, files in os.walk(tests):
        for name in sorted(files):
            if not name.endswith("_test.cpp"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for line, suite, expected in misnamed(path, text):
                rel = os.path.relpath(path, root)
                print(f"{rel}:{line}: suite {suite} should be {expected} or {expected}_...", file=sys.stderr)
                problems += 1
    if problems:
        print(f"{problems} tests in a suite not named after their file", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
