#!/usr/bin/env python3
"""The web site's build and server on a small asset tree: the pictures become
WebP, each sound gains an AAC copy (a loop with its window), only the home
screen's scene is packed, the offline worker lists every file as it is, the
precompressed copies hold the same bytes, unchanged sources are not encoded
again, and the server sends each encoding with its headers.

usage: python3 tests/web/site_tools_test.py   (needs cwebp, dwebp, ffmpeg, brotli)
"""

import gzip
import hashlib
import http.client
import json
import os
import struct
import subprocess
import sys
import tempfile
import threading
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
WEB = os.path.join(HERE, "..", "..", "backends", "web")
sys.path.insert(0, WEB)
import serve_site  # noqa: E402

RATE = 22050
LOOP_FRAMES = RATE  # one second


def write_png(path, width, height):
    rows = b"".join(b"\0" + b"".join(bytes([x * 40 % 256, y * 40 % 256, 90, 255]) for x in range(width))
                    for y in range(height))
    chunk = lambda kind, body: (struct.pack(">I", len(body)) + kind + body +
                                struct.pack(">I", zlib.crc32(kind + body)))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def write_ogg(path, frames):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                    f"sine=frequency=441:sample_rate={RATE}", "-af", f"atrim=end_sample={frames}",
                    "-c:a", "libvorbis", path], check=True)


def sha16(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()[:16]


class SiteToolsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = cls.tmp.name
        cls.assets = os.path.join(root, "assets")
        cls.site = os.path.join(root, "site")
        cls.stage = os.path.join(root, "stage")
        write_png(os.path.join(cls.assets, "UI/top_background.png"), 6, 4)
        write_png(os.path.join(cls.assets, "UI/panel.png"), 3, 3)
        write_png(os.path.join(cls.assets, "Icon/app-192.png"), 2, 2)
        write_ogg(os.path.join(cls.assets, "BGM/0.ogg"), LOOP_FRAMES)
        write_ogg(os.path.join(cls.assets, "Sounds/0.ogg"), RATE // 4)
        os.makedirs(os.path.join(cls.assets, "Scenes"))
        for name, text in [("Top", '{"sprite": "UI/top_background"}'), ("Album", '{"sprite": "UI/panel"}')]:
            with open(os.path.join(cls.assets, "Scenes", name + ".json"), "w") as f:
                f.write(text)
        cls.first = cls.make()
        cls.second = cls.make()
        for name in ("whisker-hunt.js", "whisker-hunt.wasm", "whisker-hunt.data"):
            with open(os.path.join(cls.site, name), "wb") as f:
                f.write(name.encode() * 200)
        subprocess.run([sys.executable, os.path.join(WEB, "make_site.py"), "--seal", "--site", cls.site,
                        "--sources", WEB], check=True, capture_output=True)
        with open(os.path.join(cls.site, "sw.js")) as f:
            cls.build = json.loads(f.read().split("const BUILD = ", 1)[1].split(";\n", 1)[0])
        with open(os.path.join(cls.site, "index.html")) as f:
            cls.facts = json.loads(f.read().split("var WH_SITE = ", 1)[1].split(";", 1)[0])

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    @classmethod
    def make(cls):
        done = subprocess.run([sys.executable, os.path.join(WEB, "make_site.py"), "--assets", cls.assets,
                               "--site", cls.site, "--stage", cls.stage, "--jobs", "2"],
                              check=True, capture_output=True, text=True)
        return done.stdout

    def test_pictures_become_webp_but_icons_and_sounds_keep_their_files(self):
        a = os.path.join(self.site, "assets")
        self.assertFalse(os.path.exists(os.path.join(a, "UI/panel.png")))
        decoded = os.path.join(self.tmp.name, "panel.png")
        subprocess.run(["dwebp", "-quiet", os.path.join(a, "UI/panel.webp"), "-o", decoded], check=True)
        with open(decoded, "rb") as f:
            self.assertEqual(struct.unpack(">II", f.read(24)[16:24]), (3, 3))
        for kept in ("Icon/app-192.png", "BGM/0.ogg", "BGM/0.m4a", "Sounds/0.ogg", "Sounds/0.m4a"):
            self.assertTrue(os.path.isfile(os.path.join(a, kept)), kept)
        # The game still asks for the pictures by their PNG names, with their sizes.
        with open(os.path.join(self.stage, "index.txt")) as f:
            lines = f.read().splitlines()
        self.assertIn("UI/panel.png\t3\t3", lines)
        self.assertIn("Sounds/0.ogg", lines)

    def test_only_the_loop_has_a_window_and_it_spans_the_loop_after_the_margin(self):
        self.assertEqual(list(self.facts["loops"]), ["BGM/0.m4a"])
        start, length = self.facts["loops"]["BGM/0.m4a"]
        self.assertAlmostEqual(start, 4096 / RATE)
        self.assertAlmostEqual(length, LOOP_FRAMES / RATE)
        probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of",
                                "csv=p=0", os.path.join(self.site, "assets/BGM/0.m4a")],
                               check=True, capture_output=True, text=True)
        self.assertGreaterEqual(float(probe.stdout), (LOOP_FRAMES + 2 * 4096) / RATE - 0.01)
        self.assertEqual(self.facts["home"], ["UI/top_background.webp"])

    def test_only_the_home_scene_is_packed_and_the_others_are_served(self):
        self.assertEqual(os.listdir(os.path.join(self.stage, "Scenes")), ["Top.json"])
        self.assertTrue(os.path.isfile(os.path.join(self.site, "assets/Scenes/Album.json")))

    def test_unchanged_sources_are_not_encoded_again(self):
        self.assertIn("(4 encoded now)", self.first)  # two pictures, two sounds
        self.assertIn("(0 encoded now)", self.second)

    def test_the_worker_lists_every_file_as_it_is_and_precaches_the_home_screen(self):
        listed = set(self.build["files"])
        for folder, _, names in os.walk(self.site):
            for name in names:
                rel = os.path.relpath(os.path.join(folder, name), self.site).replace(os.sep, "/")
                if rel.endswith((".br", ".gz")) or rel == "sw.js":
                    self.assertNotIn(rel, listed)
                    continue
                self.assertEqual(self.build["files"][rel],
                                 [os.path.getsize(os.path.join(self.site, rel)), sha16(os.path.join(self.site, rel))], rel)
                listed.discard(rel)
        self.assertEqual(listed, set())
        for name in ("index.html", "whisker-hunt.wasm", "assets/Scenes/Album.json", "assets/UI/top_background.webp"):
            self.assertIn(name, self.build["precache"])
        self.assertNotIn("assets/UI/panel.webp", self.build["precache"])

    def test_precompressed_copies_hold_the_same_bytes(self):
        for name in ("index.html", "whisker-hunt.wasm", "assets/Scenes/Top.json", "sw.js"):
            path = os.path.join(self.site, name)
            with open(path, "rb") as f:
                whole = f.read()
            with open(path + ".gz", "rb") as f:
                self.assertEqual(gzip.decompress(f.read()), whole, name)
            unpacked = subprocess.run(["brotli", "-d", "-c", path + ".br"], check=True, capture_output=True).stdout
            self.assertEqual(unpacked, whole, name)
        self.assertFalse(os.path.exists(os.path.join(self.site, "assets/UI/panel.webp.br")))

    def test_the_server_sends_the_encoding_the_browser_takes(self):
        handler = lambda *a, **k: serve_site.SiteHandler(*a, directory=self.site, **k)
        serve_site.SiteHandler.log_file = open(os.devnull, "w")
        server = serve_site.http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        try:
            with open(os.path.join(self.site, "whisker-hunt.wasm"), "rb") as f:
                wasm = f.read()
            cases = [  # path, Accept-Encoding, encoding sent, type
                ("/whisker-hunt.wasm", "gzip, deflate, br", "br", "application/wasm"),
                ("/whisker-hunt.wasm", "gzip", "gzip", "application/wasm"),
                ("/whisker-hunt.wasm", "br;q=0, gzip", "gzip", "application/wasm"),
                ("/whisker-hunt.wasm", "", None, "application/wasm"),
                ("/", "br", "br", "text/html; charset=utf-8"),
                ("/manifest.webmanifest", "br", "br", "application/manifest+json"),
                ("/assets/UI/panel.webp", "br, gzip", None, "image/webp"),
                ("/assets/BGM/0.m4a", "br", None, "audio/mp4"),
            ]
            for path, accept, encoding, kind in cases:
                with self.subTest(path=path, accept=accept):
                    c = http.client.HTTPConnection("127.0.0.1", server.server_address[1])
                    c.request("GET", path, headers={"Accept-Encoding": accept})
                    r = c.getresponse()
                    body = r.read()
                    self.assertEqual(r.status, 200)
                    self.assertEqual(r.getheader("Content-Encoding"), encoding)
                    self.assertEqual(r.getheader("Content-Type"), kind)
                    self.assertEqual(int(r.getheader("Content-Length")), len(body))
                    if path.endswith(".wasm"):
                        self.assertEqual(r.getheader("Vary"), "Accept-Encoding")
                        plain = {"br": lambda b: subprocess.run(["brotli", "-d", "-c"], input=b, check=True,
                                                                capture_output=True).stdout,
                                 "gzip": gzip.decompress, None: lambda b: b}[encoding](body)
                        self.assertEqual(plain, wasm)
                    c.close()
        finally:
            server.shutdown()
            server.server_close()


if __name__ == "__main__":
    unittest.main()
