#!/usr/bin/env python3
"""The suite-name check on small trees: a suite named apart from its file fails it."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_test_names.py")


def run(path, text):
    """Runs the check over a tree holding one test file; returns (status, stderr)."""
    with tempfile.TemporaryDirectory() as root:
        full = os.path.join(root, "tests", path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
        r = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return r.returncode, r.stderr


class CheckTestNamesTest(unittest.TestCase):
    def test_suites_named_after_the_file_or_a_variant_of_it_pass(self):
        text = (
            "TEST(HintTest, A) {}\n"
            "TEST_F(HintTest_Zoomed, B) {}\n"
            "  TEST_P( HintTest_P , C) {}\n"
            "// TEST(Other, InAComment) is not at a line's start\n"
            "INSTANTIATE_TEST_SUITE_P(Cases, HintTest_P, x);\n"
        )
        self.assertEqual(run("game/stage/Hint_test.cpp", text), (0, ""))

    def test_each_suite_named_apart_is_reported_with_its_line(self):
        cases = [
            ("TEST(StageControlsTest, A) {}\n", 1, "StageControlsTest"),
            ("TEST_F(HintTests, A) {}\n", 1, "HintTests"),  # no underscore: not a variant
            ("TEST_P(Hint, A) {}\n", 1, "Hint"),
            ("TEST(HintTest, A) {}\n\nTEST(\n    SetAnswerTest, B) {}\n", 4, "SetAnswerTest"),
        ]
        for text, line, suite in cases:
            with self.subTest(text=text):
                status, err = run("game/stage/Hint_test.cpp", text)
                self.assertEqual(status, 1)
                self.assertIn(
                    f"tests/game/stage/Hint_test.cpp:{line}: suite {suite} should be HintTest", err
                )

    def test_files_other_than_tests_are_not_read(self):
        self.assertEqual(run("support/TestWorld.h", "TEST(Anything, A) {}\n"), (0, ""))


if __name__ == "__main__":
    unittest.main()
