#!/usr/bin/env python3
"""Lays out the game's assets for the web page, and seals the site once built.

The first step (before the page is linked) puts the pictures and sounds beside
the page, to be fetched as they show: each picture as WebP, each sound as Ogg
Vorbis and as AAC in MP4 (for browsers without Vorbis) under the same name.
The scene files are served one by one, as the game opens them; the home
screen's scene and an index of every file (index.txt: a line a file, its
path and, for a picture, its width and height after tabs) are staged to be
packed into the page's one download, so that the game knows what exists
without asking the server. Encoded files are kept between builds, keyed by what they were made
from.

The second step (--seal, after linking) writes the page's offline worker with
the list of every file, its size and its hash, names the site's version by the
hash of them all, and writes each text file's .br and .gz beside it for
servers that send precompressed files.

usage: make_site.py --assets DIR --site DIR --stage DIR [--jobs N]
       make_site.py --seal --site DIR --sources DIR
"""

import argparse
import concurrent.futures
import gzip
import hashlib
import io
import json
import os
import shutil
import struct
import subprocess
import sys
import wave

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
# Pictures the browser itself shows (home screen icons) stay PNG.
PNG_FOLDERS = ("Icon/",)
# Loops (the music, the home screen's ambience): their AAC copies carry a
# stretch of the loop on both sides, so that the encoder's priming and padding
# fall outside the part that loops.
LOOP_FOLDERS = ("BGM/", "Ambience/")
LOOP_MARGIN = 4096  # sample frames; more than any AAC decoder's delay
WEBP_ARGS = ["-quiet", "-q", "90", "-m", "4", "-alpha_q", "100", "-sharp_yuv"]
AAC_KBPS = {1: 48, 2: 96}
# What is worth compressing for the wire; pictures and sounds are compressed already.
TEXT_SUFFIXES = (".html", ".js", ".wasm", ".data", ".json", ".webmanifest")
ENCODER_VERSION = "1"  # bump to re-encode everything


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG file")
    return list(struct.unpack(">II", head[16:24]))


def file_hash(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def copy_if_changed(src, dst):
    try:
        s, d = os.stat(src), os.stat(dst)
        if s.st_size == d.st_size and int(s.st_mtime) == int(d.st_mtime):
            return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copy2(src, dst)


def run(command, what, stdin=None):
    try:
        done = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        sys.exit(f"make_site: {command[0]} is missing (for {what}): "
                 "run bash scripts/setup.sh web")
    if done.returncode != 0:
        sys.exit(f"make_site: {' '.join(command[:1])} failed on {what}: "
                 f"{done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def encode_webp(src, dst):
    run(["cwebp", *WEBP_ARGS, src, "-o", dst], src)
    return None


def encode_aac(src, dst, looped):
    """Writes src as AAC in MP4; returns [start, length] in seconds of the
    stretch that plays (the whole sound for a one-shot: None)."""
    pcm = run(["ffmpeg", "-v", "error", "-i", src, "-f", "wav", "-acodec", "pcm_s16le", "-"],
              src)
    with wave.open(io.BytesIO(pcm)) as w:
        channels, rate = w.getnchannels(), w.getframerate()
        frames = w.readframes(w.getnframes())
    frame_bytes = 2 * channels
    count = len(frames) // frame_bytes
    window = None
    if looped and count > LOOP_MARGIN:
        margin = LOOP_MARGIN * frame_bytes
        frames = frames[-margin:] + frames + frames[:margin]
        window = [LOOP_MARGIN / rate, count / rate]
    run(["ffmpeg", "-v", "error", "-y", "-f", "s16le", "-ar", str(rate), "-ac", str(channels),
         "-i", "-", "-c:a", "aac", "-b:a", f"{AAC_KBPS.get(channels, 128)}k", "-f", "mp4", dst],
        src, stdin=frames)
    return window


class EncodeCache:
    """What each encoded file was made from, so that unchanged sources are not
    encoded again."""

    def __init__(self, path):
        self.path = path
        try:
            with open(path) as f:
                self.entries = json.load(f)
        except (OSError, ValueError):
            self.entries = {}

    def fresh(self, dst, key):
        e = self.entries.get(dst)
        # Compared as stored: JSON makes every key of a dict a string.
        same = e is not None and json.dumps(e["key"], sort_keys=True) == json.dumps(key, sort_keys=True)
        return same and os.path.isfile(dst)

    def save(self):
        with open(self.path, "w") as f:
            json.dump(self.entries, f, sort_keys=True)


def stage(args):
    scenes = os.path.join(args.assets, "Scenes")
    if not os.path.isfile(os.path.join(scenes, "Top.json")):
        sys.exit(f"make_site: no scene files in {scenes}: build the native game first "
                 "(cmake --preset dev && cmake --build --preset dev)")
    site_assets = os.path.join(args.site, "assets")
    os.makedirs(args.stage, exist_ok=True)
    # Beside the staging folder, which is packed whole.
    cache = EncodeCache(os.path.normpath(args.stage) + ".encoded.json")

    files = {}
    served = set()
    jobs = []  # (file in the site's assets, what it is made from, source, encoder)
    for folder, dirs, names in os.walk(args.assets):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        rel_folder = os.path.relpath(folder, args.assets)
        if rel_folder == "Scenes" or rel_folder.startswith("Scenes" + os.sep):
            continue
        for name in sorted(names):
            if name.startswith("."):
                continue
            src = os.path.join(folder, name)
            rel = os.path.normpath(os.path.join(rel_folder, name)).replace(os.sep, "/")
            stem, ext = os.path.splitext(rel)
            try:
                files[rel] = png_size(src) if ext == ".png" else []
            except ValueError as e:
                sys.exit(f"make_site: {e}")
            if ext == ".png" and not rel.startswith(PNG_FOLDERS):
                out, key = stem + ".webp", [ENCODER_VERSION, WEBP_ARGS, file_hash(src)]
                jobs.append((out, key, src, "webp"))
            else:
                copy_if_changed(src, os.path.join(site_assets, rel))
                served.add(rel)
            if ext == ".ogg":
                looped = rel.startswith(LOOP_FOLDERS)
                out = stem + ".m4a"
                key = [ENCODER_VERSION, looped, LOOP_MARGIN, AAC_KBPS, file_hash(src)]
                jobs.append((out, key, src, "aac-loop" if looped else "aac"))

    windows = {}
    todo = []
    for out, key, src, kind in jobs:
        dst = os.path.join(site_assets, out)
        served.add(out)
        if cache.fresh(dst, key):
            window = cache.entries[dst].get("window")
            if window:
                windows[out] = window
        else:
            todo.append((dst, key, src, kind, out))

    def encode(item):
        dst, key, src, kind, out = item
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        tmp = dst + ".part" + os.path.splitext(dst)[1]
        if kind == "webp":
            window = encode_webp(src, tmp)
        else:
            window = encode_aac(src, tmp, kind == "aac-loop")
        os.replace(tmp, dst)
        return item, window

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for (dst, key, src, kind, out), window in pool.map(encode, todo):
            cache.entries[dst] = {"key": key, "window": window}
            if window:
                windows[out] = window
    cache.save()

    # The scenes are served as files, fetched when the game opens them.
    for name in sorted(os.listdir(scenes)):
        if name.endswith(".json"):
            rel = "Scenes/" + name
            copy_if_changed(os.path.join(scenes, name), os.path.join(site_assets, rel))
            served.add(rel)

    # Whatever an earlier layout left that the assets no longer have goes.
    for folder, _, names in os.walk(site_assets):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), site_assets).replace(os.sep, "/")
            if rel not in served and not (rel.endswith((".br", ".gz")) and rel[:-3] in served):
                os.remove(os.path.join(folder, name))

    stage_scenes = os.path.join(args.stage, "Scenes")
    shutil.rmtree(stage_scenes, ignore_errors=True)
    os.makedirs(stage_scenes)
    shutil.copy2(os.path.join(scenes, "Top.json"), os.path.join(stage_scenes, "Top.json"))
    write_index(os.path.join(args.stage, "index.txt"), files)
    # What an earlier layout staged and this one does not goes, or the page would carry it.
    for name in os.listdir(args.stage):
        if name not in ("Scenes", "index.txt", ".staged"):
            path = os.path.join(args.stage, name)
            if os.path.isdir(path):
                shutil.rmtree(path)
            else:
                os.remove(path)

    # What the page needs to know of the site before the game starts.
    with open(os.path.join(scenes, "Top.json")) as f:
        top_text = f.read()
    home = sorted(rel[:-4] + ".webp" for rel in files
                  if rel.endswith(".png") and not rel.startswith(PNG_FOLDERS)
                  and f'"{rel[:-4]}"' in top_text)
    facts = {"pictures": ".webp", "sounds": ".m4a", "loops": windows, "home": home}
    template = os.path.join(os.path.dirname(os.path.abspath(__file__)), "index.html")
    with open(template) as f:
        page = f.read()
    marker = "/*site*/null"
    if marker not in page:
        sys.exit(f"make_site: {template} has no {marker} for the site's facts")
    page = page.replace(marker, json.dumps(facts, separators=(",", ":"), sort_keys=True))
    write_if_changed(os.path.join(args.site, "index.html"), page.encode())
    here = os.path.dirname(os.path.abspath(__file__))
    copy_if_changed(os.path.join(here, "manifest.webmanifest"),
                    os.path.join(args.site, "manifest.webmanifest"))

    with open(os.path.join(args.stage, ".staged"), "w") as f:
        f.write(f"{len(files)} files\n")
    print(f"make_site: {len(files)} files beside the page ({len(todo)} encoded now), "
          f"{sum(1 for n in os.listdir(scenes) if n.endswith('.json'))} scenes served, "
          "Top packed")


def write_index(path, files):
    """The index the page reads a slice at a time as it starts: a line a file,
    the path and, for a picture, its width and height, each after a tab."""
    lines = []
    for rel in sorted(files):
        if any(c in rel for c in "\t\r\n"):
            sys.exit(f"make_site: the asset {rel!r} has a tab or a line break in its path, "
                     "which the page's index cannot hold: rename it")
        size = files[rel]
        lines.append(rel if not size else f"{rel}\t{size[0]}\t{size[1]}")
    with open(path, "w", newline="\n") as f:
        f.write("".join(line + "\n" for line in lines))


def write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def compress(path):
    """Writes path.br and path.gz unless they are newer than path."""
    mtime = os.stat(path).st_mtime
    for suffix in (".br", ".gz"):
        out = path + suffix
        try:
            if os.stat(out).st_mtime >= mtime:
                continue
        except FileNotFoundError:
            pass
        if suffix == ".br":
            run(["brotli", "-f", "-q", "11", "-o", out, path], path)
        else:
            with open(path, "rb") as f:
                data = f.read()
            with open(out, "wb") as f:
                f.write(gzip.compress(data, 9, mtime=0))


def seal(args):
    site = args.site
    worker_src = os.path.join(args.sources, "sw.js")
    files = {}
    for folder, dirs, names in os.walk(site):
        dirs.sort()
        for name in sorted(names):
            rel = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if rel.endswith((".br", ".gz")) or rel == "sw.js" or ".part." in rel:
                continue
            path = os.path.join(folder, name)
            files[rel] = [os.path.getsize(path), file_hash(path)[:16]]
    missing = [n for n in ("index.html", "whisker-hunt.js", "whisker-hunt.wasm",
                           "whisker-hunt.data", "manifest.webmanifest") if n not in files]
    if missing:
        sys.exit(f"make_site: the site in {site} has no {', '.join(missing)}")
    version = hashlib.sha256(json.dumps(files, sort_keys=True).encode()).hexdigest()[:16]

    with open(os.path.join(site, "index.html")) as f:
        facts = json.loads(f.read().split("var WH_SITE = ", 1)[1].split(";", 1)[0])
    icons = [rel for rel in files if rel.startswith("assets/Icon/")]
    scenes = [rel for rel in files if rel.startswith("assets/Scenes/")]
    precache = (["index.html", "whisker-hunt.js", "whisker-hunt.wasm", "whisker-hunt.data",
                 "manifest.webmanifest"] + sorted(icons) + sorted(scenes) +
                ["assets/" + p for p in facts["home"]])
    with open(worker_src) as f:
        worker = f.read()
    marker = "/*build*/null"
    if marker not in worker:
        sys.exit(f"make_site: {worker_src} has no {marker} for the build's files")
    build = {"version": version, "files": files, "precache": precache}
    worker = worker.replace(marker, json.dumps(build, separators=(",", ":"), sort_keys=True))
    write_if_changed(os.path.join(site, "sw.js"), worker.encode())

    texts = [os.path.join(site, rel) for rel in list(files) + ["sw.js"]
             if rel.endswith(TEXT_SUFFIXES) or rel == "sw.js"]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        list(pool.map(compress, texts))
    print(f"make_site: site version {version}: {len(files)} files, {len(precache)} kept at "
          f"install for offline play, {len(texts)} precompressed")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seal", action="store_true")
    parser.add_argument("--assets")
    parser.add_argument("--site", required=True)
    parser.add_argument("--stage")
    parser.add_argument("--sources", help="the folder of sw.js (with --seal)")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    args = parser.parse_args()
    if args.seal:
        if not args.sources:
            parser.error("--seal needs --sources")
        seal(args)
    else:
        if not args.assets or not args.stage:
            parser.error("staging needs --assets and --stage")
        stage(args)


if __name__ == "__main__":
    main()
