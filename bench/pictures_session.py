"""The measurements of bench/pictures.sh; see there."""

import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

BUILD = sys.argv[1]
GAME = os.path.join(BUILD, "app", "whisker-hunt")
REFERENCE = os.path.join(BUILD, "bench", "wh_reference_window")
BENCH = os.path.join(BUILD, "bench", "wh_bench")
ROUNDS = 7
work = tempfile.mkdtemp(prefix="wh-pictures-")
env = dict(os.environ, SDL_AUDIODRIVER="dummy")


def start_display():
    rd, wr = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wr), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(wr,), stderr=subprocess.DEVNULL)
    os.close(wr)
    number = os.read(rd, 16).decode().strip()
    os.close(rd)
    env["DISPLAY"] = ":" + number
    return xvfb


class Running:
    """A program whose output lines are watched as they come, with the time each came."""

    def __init__(self, argv):
        self.started = time.perf_counter()
        self.proc = subprocess.Popen(argv, env=env, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True)
        self.lines = []
        self.cond = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            with self.cond:
                self.lines.append((time.perf_counter() - self.started, line.rstrip("\n")))
                self.cond.notify_all()
        with self.cond:
            self.lines.append((None, None))
            self.cond.notify_all()

    def wait_line(self, pattern, timeout=30):
        """Seconds from launch to the first line matching, and the line."""
        rx = re.compile(pattern)
        deadline = time.time() + timeout
        with self.cond:
            while True:
                for at, line in self.lines:
                    if line is None:
                        raise RuntimeError("exited before printing %r" % pattern)
                    if rx.search(line):
                        return at, line
                left = deadline - time.time()
                if left <= 0:
                    raise RuntimeError("no line %r within %d s" % (pattern, timeout))
                self.cond.wait(left)

    def peak_rss_kb(self):
        with open("/proc/%d/status" % self.proc.pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        return -1

    def stop(self):
        if self.proc.poll() is None:
            self.proc.terminate()
        self.proc.wait(10)


def game(data, layout=None):
    argv = [GAME, "--ads-fill", "0", "--data-dir", data, "--frame-stats"]
    if layout:
        argv += ["--layout-dump", layout]
    return Running(argv)


def read_layout(layout):
    try:
        with open(layout) as f:
            lines = f.read().splitlines()
    except FileNotFoundError:
        return None, {}
    rects = {}
    for line in lines[2:]:
        cols = line.split("\t")
        rects.setdefault(cols[0], tuple(int(float(v)) for v in cols[1:5]))
    scene = lines[0][len("scene "):] if lines else None
    return scene, rects


def rect(layout, suffix, timeout=15):
    deadline = time.time() + timeout
    while time.time() < deadline:
        _, rects = read_layout(layout)
        for path, r in rects.items():
            if path.endswith("/" + suffix):
                return r
        time.sleep(0.05)
    raise RuntimeError("no %s on screen" % suffix)


def xdo(*args):
    subprocess.run(["xdotool", *map(str, args)], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def window_id():
    out = subprocess.run(["xdotool", "search", "--sync", "--name", "^Whisker Hunt$"], env=env,
                         check=True, capture_output=True, text=True, timeout=20).stdout
    return out.split()[0]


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
