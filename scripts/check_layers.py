#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer above its own.

Game code sees only platform/; platform/ sees no game code and no backend; a
backend sees platform/ and backends, never the game. app/, content/, tests/,
bench/ and fuzz/ stand on top and may include anything.

usage: python3 scripts/check_layers.py [ROOT]   (ROOT: the checkout, by default this one)
"""

import os
import re
import sys

# For each checked folder, the top-level folders its includes must not reach.
FORBIDDEN = {
    "game": {"app", "backends", "content"},
    "platform": {"app", "backends", "content", "game"},
    "backends": {"app", "content", "game"},
}
RULES = {
    "game": "game code includes only platform/ headers",
    "platform": "platform/ includes no game, backend or app header",
    "backends": "a backend includes no game or app header",
}
SOURCES = (".cpp", ".cc", ".h", ".hpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def included_layer(root, source, target):
    """The top-level folder an include names, resolving "./" and "../" from the source."""
    if target.startswith("."):
        target = os.path.relpath(os.path.normpath(os.path.join(os.path.dirname(source), target)), root)
    return target.replace("\\", "/").split("/", 1)[0]


def violations(root):
    found = []
    for layer, forbidden in FORBIDDEN.items():
        for folder, _, files in os.walk(os.path.join(root, layer)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and included_layer(root, path, m.group(1)) in forbidden:
                            found.append(f"{os.path.relpath(path, root)}:{number}: includes "
                                         f"\"{m.group(1)}\"; {RULES[layer]}")
    return found


def main(argv):
    if len(argv) > 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    for layer in FORBIDDEN:
        if not os.path.isdir(os.path.join(root, layer)):
            print(f"check_layers: no folder {layer}/ in {root}", file=sys.stderr)
            return 2
    found = violations(root)
    for line in found:
        print(line, file=sys.stderr)
    if found:
        print(f"check_layers: {len(found)} include(s) across the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
