"""The measurements of bench/idle.sh; see there."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from window_session import Running, env, read_layout, rect, start_display, window_id

BUILD = sys.argv[1]
# WH_GAME measures another build of the game (an earlier one, say) against this reference.
GAME = os.environ.get("WH_GAME") or os.path.join(BUILD, "app", "whisker-hunt")
ASSETS = ["--assets", os.path.join(BUILD, "assets")] if os.environ.get("WH_GAME") else []
REFERENCE = os.path.join(BUILD, "bench", "wh_reference_window")
SETTLE = 3.0   # seconds a screen is left alone before it is measured
MEASURE = 6.0  # seconds of CPU time measured on it
TARGETS = {"home screen": 3.0, "stage left alone": 2.0, "album at rest": 2.0}
work = tempfile.mkdtemp(prefix="wh-idle-")


def wait_scene(layout, pattern, timeout=15):
    deadline = time.time() + timeout
    while time.time() < deadline:
        scene, _ = read_layout(layout)
        if scene and re.fullmatch(pattern, scene):
            return scene
        time.sleep(0.05)
    raise RuntimeError("scene %s did not open" % pattern)


def click(wid, layout, name):
    x, y, w, h = rect(layout, name)
    subprocess.run(["xdotool", "mousemove", "--window", wid, str(x + w // 2), str(y + h // 2),
                    "click", "1"], env=env, check=True, stdout=subprocess.DEVNULL)


def game_session():
    """CPU seconds over MEASURE on each screen left alone, and the stage's frame line."""
    data = os.path.join(work, "data")
    layout = os.path.join(work, "layout.txt")
    g = Running([GAME, *ASSETS, "--ads-fill", "0", "--data-dir", data, "--frame-stats",
                 "--layout-dump", layout])
    cpu = {}
    try:
        g.wait_line("first frame of Top")
        wid = window_id()
        rect(layout, "PlayButton")
        with open(layout) as f:
            _, w, h = f.read().splitlines()[1].split()
        time.sleep(SETTLE)
        cpu["home screen"] = g.cpu_over(MEASURE)
        click(wid, layout, "PlayButton")
        stage = wait_scene(layout, r"Stage\d+")
        time.sleep(SETTLE)
        cpu["stage left alone"] = g.cpu_over(MEASURE)
        # Back would pause the stage: its Home button leaves it.
        click(wid, layout, "HomeButton")
        _, stage_line = g.wait_line("frames of %s:" % stage)
        wait_scene(layout, "Top")
        click(wid, layout, "AlbumButton")
        wait_scene(layout, "Album")
        time.sleep(SETTLE)
        cpu["album at rest"] = g.cpu_over(MEASURE)
        return int(w), int(h), cpu, stage_line
    finally:
        g.stop()


def reference_cpu(w, h):
    ref = Running([REFERENCE, str(w), str(h), "--loop", str(SETTLE + MEASURE + 5)])
    try:
        ref.wait_line("first frame")
        time.sleep(SETTLE)
        return ref.cpu_over(MEASURE)
    finally:
        ref.stop()


def main():
    xvfb = start_display()
    try:
        w, h, cpu, stage_line = game_session()
        ref = reference_cpu(w, h)
    finally:
        xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)
    print("window %d x %d under Xvfb; CPU over %.0f s after %.0f s left alone" % (
        w, h, MEASURE, SETTLE))
    print("%-28s %10s %12s %8s  %s" % ("screen", "game", "reference", "ratio", "target"))
    for screen, seconds in cpu.items():
        ratio = seconds / ref if ref > 0 else float("inf")
        target = TARGETS[screen]
        print("%-28s %8.2f s %10.2f s %7.2fx  %.1fx %s" % (
            screen, seconds, ref, ratio, target, "met" if ratio <= target else "NOT met"))
    print("    (reference: a window cleared and presented 60 times a second)")
    slowest = float(re.search(r"slowest ([\d.]+) ms", stage_line).group(1))
    print("%-28s %8.2f ms %30s" % ("slowest frame of the stage", slowest,
                                     "25 ms %s" % ("met" if slowest <= 25 else "NOT met")))
    print("    " + stage_line.split("] ", 1)[-1])


main()
