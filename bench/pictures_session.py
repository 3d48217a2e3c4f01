"""The measurements of bench/pictures.sh; see there."""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from window_session import Running, env, rect, start_display, window_id

BUILD = sys.argv[1]
GAME = os.path.join(BUILD, "app", "whisker-hunt")
REFERENCE = os.path.join(BUILD, "bench", "wh_reference_window")
BENCH = os.path.join(BUILD, "bench", "wh_bench")
ROUNDS = 7
work = tempfile.mkdtemp(prefix="wh-pictures-")


def game(data, layout=None):
    argv = [GAME, "--ads-fill", "0", "--data-dir", data, "--frame-stats"]
    if layout:
        argv += ["--layout-dump", layout]
    return Running(argv)


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def window_size():
    data = os.path.join(work, "size")
    layout = os.path.join(work, "size.txt")
    g = game(data, layout)
    try:
        g.wait_line("first frame of Top")
        rect(layout, "Canvas")
        with open(layout) as f:
            _, w, h = f.read().splitlines()[1].split()
        return int(w), int(h)
    finally:
        g.stop()


def starts(w, h):
    ours, theirs, pictured = [], [], []
    for i in range(ROUNDS):
        ref = Running([REFERENCE, str(w), str(h)])
        theirs.append(ref.wait_line("first frame")[0])
        ref.stop()
        ref = Running([REFERENCE, str(w), str(h), "--picture"])
        pictured.append(ref.wait_line("first frame")[0])
        ref.stop()
        g = game(os.path.join(work, "start%d" % i))
        ours.append(g.wait_line("first frame of Top")[0])
        g.stop()
    return statistics.median(ours), statistics.median(theirs), statistics.median(pictured)


def album_session():
    layout = os.path.join(work, "album.txt")
    g = game(os.path.join(work, "album"), layout)
    try:
        g.wait_line("first frame of Top")
        wid = window_id()
        x, y, cw, ch = rect(layout, "AlbumButton")
        xdo("mousemove", "--window", wid, x + cw // 2, y + ch // 2, "click", 1)
        rect(layout, "Card[0]/img")
        card = rect(layout, "Card[0]/img")
        sx, sy, sw, sh = rect(layout, "Scroll")
        cx = sx + sw // 2
        # Flings up to the end and back, steps of a finger moving at a steady pace.
        for direction in (-1, 1):
            for _ in range(12):
                y0 = sy + sh * (8 if direction < 0 else 2) // 10
                xdo("mousemove", "--window", wid, cx, y0, "mousedown", 1)
                for i in range(1, 16):
                    xdo("mousemove", "--window", wid, cx, y0 + direction * sh * 6 * i // 150)
                    time.sleep(0.016)
                xdo("mouseup", 1)
                time.sleep(0.05)
        time.sleep(0.5)
        rss = g.peak_rss_kb()
        # Back to Top: leaving the album reports its frames.
        xdo("key", "--window", wid, "Escape")
        _, line = g.wait_line("frames of Album")
        return rss, card[2], line
    finally:
        g.stop()


def reference_rss(w, h, n, size):
    ref = Running([REFERENCE, str(w), str(h), "--textures", str(n), str(size)])
    _, line = ref.wait_line(r"peak rss \d+ KB")
    ref.stop()
    return int(re.search(r"(\d+) KB", line).group(1))


def decoders():
    # Interleaved and repeated: the machine's load then falls on every decoder alike.
    out = subprocess.run([BENCH, "--benchmark_filter=BM_DecodeCat/", "--benchmark_min_time=0.2",
                          "--benchmark_repetitions=6", "--benchmark_enable_random_interleaving=true",
                          "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True).stdout
    rows = []
    for line in out.splitlines():
        m = re.match(r"BM_DecodeCat/(\w+)_median\s+([\d.]+) us", line)
        if m:
            rows.append((m.group(1), float(m.group(2))))
    return rows


def verdict(ok):
    return "met" if ok else "NOT met"


def main():
    xvfb = start_display()
    try:
        w, h = window_size()
        ours, theirs, pictured = starts(w, h)
        rss, card_points, line = album_session()
        ratio = w / float(w)  # window points are pixels under Xvfb
        cats = 521
        ref_rss = reference_rss(w, h, cats, int(card_points * ratio))
    finally:
        xvfb.terminate()
        shutil.rmtree(work, ignore_errors=True)
    first = float(re.search(r"first ([\d.]+) ms", line).group(1))
    gap_med = float(re.search(r"gaps median ([\d.]+) ms", line).group(1))
    gap_p95 = float(re.search(r"gaps median [\d.]+ ms, 95% within ([\d.]+) ms", line).group(1))
    print("window %d x %d under Xvfb, %d starts each" % (w, h, ROUNDS))
    print("%-34s %12s %12s %8s  %s" % ("measure", "game", "reference", "ratio", "target"))
    print("%-34s %9.1f ms %9.1f ms %7.2fx  1.3x %s" % (
        "start to first frame of Top", ours * 1000, theirs * 1000, ours / theirs,
        verdict(ours <= 1.3 * theirs)))
    print("%-34s %9.1f ms %9.1f ms %7.2fx" % (
        "    against one showing a picture", ours * 1000, pictured * 1000, ours / pictured))
    print("%-34s %9.1f MB %9.1f MB %7.2fx  1.3x %s" % (
        "album session peak RSS", rss / 1024, ref_rss / 1024, rss / ref_rss,
        verdict(rss <= 1.3 * ref_rss)))
    print("    (reference: %d textures of %d x %d pixels)" % (cats, card_points, card_points))
    print("%-34s %9.2f ms %12s %8s  18 ms %s" % ("album drag frame gap, p95", gap_p95, "", "",
                                                verdict(gap_p95 <= 18)))
    print("%-34s %9.2f ms" % ("album drag frame gap, median", gap_med))
    print("%-34s %9.2f ms %12s %8s  20 ms %s" % ("first album frame", first, "", "",
                                                verdict(first <= 20)))
    frames = int(re.search(r"frames of Album: (\d+)", line).group(1))
    waited = int(re.search(r"(\d+) with pictures on their way", line).group(1))
    print("%-34s %9d of %d" % ("album frames with pictures waiting", waited, frames))
    for name, us in decoders():
        print("%-34s %9.3f ms" % ("decode per cat picture, " + name, us / 1000))


main()
