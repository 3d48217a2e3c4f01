"""What the window benchmarks share: a virtual display, programs whose output
is watched line by line, and the game's layout dump read for where to click."""

import os
import re
import subprocess
import threading
import time

# The environment every program the benchmarks start runs in; start_display()
# adds its display.
env = dict(os.environ, SDL_AUDIODRIVER="dummy")
TICK = os.sysconf("SC_CLK_TCK")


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

    def cpu_seconds(self):
        """User and system time of the process so far, its threads included."""
        with open("/proc/%d/stat" % self.proc.pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK

    def cpu_over(self, seconds):
        before = self.cpu_seconds()
        time.sleep(seconds)
        return self.cpu_seconds() - before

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


def window_id():
    out = subprocess.run(["xdotool", "search", "--sync", "--name", "^Whisker Hunt$"], env=env,
                         check=True, capture_output=True, text=True, timeout=20).stdout
    return out.split()[0]
