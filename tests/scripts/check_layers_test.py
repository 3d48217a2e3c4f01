#!/usr/bin/env python3
"""The include-rule check on small trees: each planted include across the layers fails it."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")


def run(files):
    """Runs the check over a tree of {path: text}; returns (status, stderr)."""
    with tempfile.TemporaryDirectory() as root:
        for layer in ("game", "platform", "backends"):
            os.makedirs(os.path.join(root, layer), exist_ok=True)
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
        r = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return r.returncode, r.stderr


class CheckLayersTest(unittest.TestCase):
    def test_each_include_across_the_layers_fails_and_is_named(self):
        cases = [
            ("game/ads/Inter.cpp", '#include "backends/simads/SimulatedAds.h"'),
            ("game/stage/X.h", '#include "app/Options.h"'),
            ("game/stage/X.h", '#include "content/SceneParts.h"'),
            ("platform/Runtime.cpp", '#include "game/GameComponents.h"'),
            ("platform/Runtime.cpp", '#  include <backends/sdl/SdlBackend.h>'),
            ("platform/sub/Deep.cpp", '#include "../../game/stage/SetAnswer.h"'),
            ("backends/sdl/SdlBackend.cpp", '#include "game/stage/SceneNames.h"'),
            ("backends/web/WebBackend.h", '#include "app/DataDir.h"'),
        ]
        for path, include in cases:
            with self.subTest(path=path, include=include):
                status, err = run({path: "#pragma once\n" + include + "\n"})
                self.assertEqual(status, 1, err)
                self.assertIn(path + ":2: includes", err)

    def test_includes_down_the_layers_pass(self):
        status, err = run({
            "game/ads/Inter.cpp": '#include "game/ads/Inter.h"\n#include "platform/Ads.h"\n#include <string>\n',
            "platform/Ads.cpp": '#include "platform/Ads.h"\n#include "./Log.h"\n',
            "backends/sdl/SdlBackend.cpp": '#include "backends/headless/HeadlessBackend.h"\n'
                                           '#include "platform/Runtime.h"\n#include <SDL.h>\n',
            # Text that is no include, and files that are no sources, are not read as includes.
            "game/stage/Notes.cpp": '// #include "app/Options.h" was here\n',
            "backends/web/glue.js": '#include "game/x.h"\n',
        })
        self.assertEqual(status, 0, err)
        self.assertEqual(err, "")

    def test_a_root_without_the_layers_is_a_usage_error(self):
        with tempfile.TemporaryDirectory() as root:
            r = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        self.assertEqual(r.returncode, 2)
        self.assertIn("no folder game/", r.stderr)


if __name__ == "__main__":
    unittest.main()
