#!/usr/bin/env python3
"""Lays out the game's assets for the web page.

The pictures and sounds are copied beside the page, to be fetched as they
show; the scene files and an index of everything else are staged to be packed
into the page's one download, so that the game knows what exists without
asking the server.

usage: make_site.py --assets DIR --site DIR --stage DIR
"""

import argparse
import json
import os
import shutil
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != PNG_SIGNATURE or head[12:16] != b"IHDR":
        raise ValueError(f"{path} is not a PNG file")
    return list(struct.unpack(">II", head[16:24]))


def copy_if_changed(src, dst):
    try:
        s, d = os.stat(src), os.stat(dst)
        if s.st_size == d.st_size and int(s.st_mtime) == int(d.st_mtime):
            return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    shutil.copy2(src, dst)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--stage", required=True)
    args = parser.parse_args()

    scenes = os.path.join(args.assets, "Scenes")
    if not os.path.isfile(os.path.join(scenes, "Top.json")):
        sys.exit(f"make_site: no scene files in {scenes}: build the native game first "
                 "(cmake --preset dev && cmake --build --preset dev)")

    files = {}
    served = set()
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
            try:
                files[rel] = png_size(src) if name.endswith(".png") else []
            except ValueError as e:
                sys.exit(f"make_site: {e}")
            copy_if_changed(src, os.path.join(args.site, "assets", rel))
            served.add(rel)

    # Whatever an earlier layout left that the assets no longer have goes.
    site_assets = os.path.join(args.site, "assets")
    for folder, _, names in os.walk(site_assets):
        for name in names:
            rel = os.path.relpath(os.path.join(folder, name), site_assets).replace(os.sep, "/")
            if rel not in served:
                os.remove(os.path.join(folder, name))

    stage_scenes = os.path.join(args.stage, "Scenes")
    shutil.rmtree(stage_scenes, ignore_errors=True)
    os.makedirs(stage_scenes)
    for name in sorted(os.listdir(scenes)):
        if name.endswith(".json"):
            shutil.copy2(os.path.join(scenes, name), os.path.join(stage_scenes, name))
    with open(os.path.join(args.stage, "index.json"), "w") as f:
        json.dump({"files": files}, f, separators=(",", ":"), sort_keys=True)
    with open(os.path.join(args.stage, ".staged"), "w") as f:
        f.write(f"{len(files)} files\n")
    print(f"make_site: {len(files)} files beside the page, "
          f"{len(os.listdir(stage_scenes))} scenes packed")


if __name__ == "__main__":
    main()
