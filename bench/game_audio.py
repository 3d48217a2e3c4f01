#!/usr/bin/env python3
"""Records what the running game plays and measures the mix.

The game runs in its window under Xvfb with SDL's disk audio driver, which
writes the mixer's output (16-bit stereo) to a file at the pace a sound card
would take it. X input plays as a player does: the home screen with its
ambience, a stage's music alone, misses on the bare picture, taps on props,
the question's four cats (meows, sparkles, the round's flourish), the clear
screen's fanfare, and the album with a set found whole (its cheer). Each act
is marked at the file's length when it is made, so that the recording shows
where each sound starts.

Measured, with ffmpeg's ebur128 filter: the integrated loudness (LUFS) and the
true peak of the whole and of each part; from the samples: clipped samples
(at full scale) and the share of the energy below 200 Hz, which a phone's
speaker cannot carry; for each act, how far its loudest moment (momentary
loudness, 400 ms) stands over the music's usual level ("over music", in LU),
and how far over what was heard just before it.

usage: game_audio.py BUILD_DIR [--keep DIR] [--check] [--music-level N] [--sound-level N]
The levels (0 to 100, 50 the default) are the settings' music and sound levels.
With --check it fails (status 1) on a clipped sample, an act not heard over
the music (less than 3 LU over it) or a mix outside -30 to -14 LUFS.
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

try:
    import numpy as np
except ImportError as e:
    sys.exit(f"game_audio: {e.name} is missing: install python3-numpy (scripts/setup.sh bench)")

RATE = 44100  # SDL_mixer's default output, 16-bit stereo
FRAME_BYTES = 4
HEARD_LU = 3.0  # an act's peak must stand this far over the music to be heard
MIX_RANGE = (-30.0, -14.0)


class Failure(Exception):
    pass


class Game:
    def __init__(self, build, work):
        self.bin = os.path.join(build, "app", "whisker-hunt")
        self.work = work
        self.raw = os.path.join(work, "mix.raw")
        self.layout_file = os.path.join(work, "layout.txt")
        self.marks = []
        self.xvfb = None
        self.proc = None
        self.wid = None

    # ---- the display and the game ----------------------------------------

    def start(self, data_dir):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp"], pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            display = f.readline().strip()
        if not display:
            raise Failure("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + display, SDL_AUDIODRIVER="disk",
                        SDL_DISKAUDIOFILE=self.raw)
        log = open(os.path.join(self.work, "game.log"), "w")
        self.proc = subprocess.Popen(
            # The mouse as a finger: a phone's taps, which also miss and wobble props.
            [self.bin, "--touch-mouse", "--ads-fill", "0", "--data-dir", data_dir, "--layout-dump",
             self.layout_file], env=self.env, stdout=log, stderr=subprocess.STDOUT)
        out = self.xdotool("search", "--sync", "--name", "^Whisker Hunt$", timeout=20)
        self.wid = out.split()[0]

    def stop(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
        if self.xvfb is not None:
            self.xvfb.terminate()
            self.xvfb.wait()

    def xdotool(self, *args, timeout=10):
        r = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                           timeout=timeout)
        if r.returncode != 0:
            raise Failure(f"xdotool {' '.join(args)}: {r.stderr.strip()}")
        return r.stdout

    # ---- what shows ----------------------------------------------------------

    def layout(self):
        try:
            with open(self.layout_file) as f:
                lines = f.read().splitlines()
        except FileNotFoundError:
            return "", {}
        scene = lines[0][6:] if lines and lines[0].startswith("scene ") else ""
        elements = {}
        for line in lines[2:]:
            cols = line.split("\t")
            if len(cols) >= 8:
                elements[cols[0]] = (float(cols[1]), float(cols[2]), float(cols[3]),
                                     float(cols[4]), cols[5])
        return scene, elements

    def reach(self, path):
        """Where a press lands on the button at path (a prop may stand over a cat's middle)."""
        try:
            with open(self.layout_file) as f:
                for line in f:
                    kind, _, rest = line.rstrip("\n").partition(" ")
                    x, _, rest = rest.partition(" ")
                    y, _, where = rest.partition(" ")
                    if kind == "reach" and where == path:
                        return float(x), float(y)
        except FileNotFoundError:
            pass
        raise Failure(f"no press reaches {path}")

    def alive(self):
        if self.proc.poll() is not None:
            raise Failure("the game exited (see game.log)")

    def wait(self, what, test, limit=20):
        for _ in range(int(limit * 10)):
            self.alive()
            found = test()
            if found:
                return found
            time.sleep(0.1)
        raise Failure(f"{what} within {limit} s")

    def wait_scene(self, prefix):
        return self.wait(f"no scene {prefix}*", lambda: self.layout()[0].startswith(prefix)
                         and self.layout()[0])

    def element(self, suffix):
        for path, rect in self.layout()[1].items():
            if path.endswith("/" + suffix):
                return rect
        return None

    def click_at(self, x, y):
        self.xdotool("mousemove", "--window", self.wid, str(int(x)), str(int(y)), "click", "1")

    def click(self, suffix, mark=None):
        rect = self.wait(f"no {suffix} on screen", lambda: self.element(suffix), 10)
        if mark:
            self.mark(mark)
        self.click_at(rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)

    # ---- marks -----------------------------------------------------------------

    def now(self):
        return os.path.getsize(self.raw) / FRAME_BYTES / RATE

    def mark(self, label):
        self.marks.append((label, self.now()))


def inside(p, r, margin=0):
    return (r[0] - margin <= p[0] <= r[0] + r[2] + margin
            and r[1] - margin <= p[1] <= r[1] + r[3] + margin)


def play(game, set_place):
    """Plays through the screens, marking each act; returns the parts to measure."""
    parts = []
    game.wait_scene("Top")
    game.wait("no PlayButton", lambda: game.element("PlayButton"))
    time.sleep(1.0)
    t0 = game.now()
    time.sleep(8.0)
    parts.append(("home, before any music", t0, game.now()))

    game.click("PlayButton")
    stage = game.wait_scene("Stage")
    # The question's cats answer once they are wired, a second after the stage opens.
    armed = game.wait("no question cat answers", lambda: [
        p for p, r in game.layout()[1].items()
        if re.search(r"/neko_\d+$", p) and r[4] not in ("-", "0")])
    time.sleep(1.0)
    t0 = game.now()
    time.sleep(6.0)
    parts.append((f"{stage}: the music alone", t0, game.now()))

    _, elements = game.layout()
    shutil.copy(game.layout_file, os.path.join(game.work, "stage_layout.txt"))
    view = game.element("ZoomView")
    bar = game.element("Question")
    cats = [r for p, r in elements.items() if "/Cats/neko_" in p]
    props = [(p.rsplit("/", 1)[1], r) for p, r in elements.items() if "/Props/prop_" in p]
    blockers = [r for p, r in elements.items()
                if not p.startswith("/Canvas/ZoomView") and r[4] != "-"]
    top = (bar[1] + bar[3]) if bar else view[1]

    def free(p):
        return (p[1] > top + 40 and inside(p, view, -40)
                and not any(inside(p, r, 6) for r in cats + blockers))

    t_acts = game.now()
    # Misses: the bare picture, away from every cat, prop and button.
    bare = [(x, y) for y in range(int(top) + 80, int(view[1] + view[3]) - 80, 37)
            for x in range(int(view[0]) + 60, int(view[0] + view[2]) - 60, 53)
            if free((x, y)) and not any(inside((x, y), r, 12) for _, r in props)]
    if len(bare) < 3:
        raise Failure(f"{stage}: no bare picture to miss on")
    for p in bare[:: max(1, len(bare) // 3)][:3]:
        game.mark("miss")
        game.click_at(*p)
        time.sleep(1.6)
    # Props of up to four kinds, each at a point of it clear of the cats (which hide behind them).
    seen = set()
    for name, r in props:
        kind = name.split("_", 2)[-1]
        spots = [(r[0] + r[2] * i / 6, r[1] + r[3] * j / 6) for j in range(1, 6)
                 for i in range(1, 6)]
        spot = next((p for p in spots if free(p)), None)
        if kind in seen or spot is None or len(seen) >= 4:
            continue
        seen.add(kind)
        game.mark(f"prop ({kind})")
        game.click_at(*spot)
        time.sleep(1.6)
    for k, path in enumerate(sorted(armed)):
        at = game.reach(path)
        game.mark("cat: meow, then its find" if k < len(armed) - 1
                  else "last cat: meow, then the round's flourish")
        game.click_at(*at)
        time.sleep(2.2)
    parts.append((f"{stage}: misses, props, cats", t_acts, game.now()))

    game.wait_scene("Clear")
    game.mark("clear screen: fanfare")
    t0 = game.marks[-1][1]
    time.sleep(4.0)
    parts.append(("clear screen", t0, game.now()))

    game.click("AlbumButton")
    game.wait_scene("Album")
    game.mark(f"album: set of {set_place} found whole, its cheer")
    t0 = game.marks[-1][1]
    game.wait("no celebration", lambda: game.element("Celebration/OkButton"), 5)
    time.sleep(3.0)
    game.click("Celebration/OkButton", mark="Hooray: the banner closes")
    time.sleep(3.0)
    parts.append(("album", t0, game.now()))

    game.click("HomeButton")
    game.wait_scene("Top")
    time.sleep(1.0)
    t0 = game.now()
    time.sleep(6.0)
    parts.append(("home, the music on", t0, game.now()))
    return parts


def ebur128(raw, start=None, end=None):
    """ffmpeg's integrated loudness, true peak and momentary loudness (every 100 ms)."""
    trim = f"atrim={start}:{end}," if start is not None else ""
    r = subprocess.run(
        ["ffmpeg", "-hide_banner", "-nostats", "-loglevel", "verbose", "-f", "s16le", "-ar", str(RATE), "-ac", "2",
         "-i", raw, "-af", trim + "ebur128=peak=true:framelog=verbose", "-f", "null", "-"],
        capture_output=True, text=True)
    if r.returncode != 0:
        raise Failure("ffmpeg: " + r.stderr.strip().splitlines()[-1])
    log = r.stderr
    summary = log[log.rfind("Summary:"):]
    lufs = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary).group(1))
    tp = re.search(r"True peak:\s+Peak:\s+(-?[\d.]+|-inf) dBFS", summary)
    moments = [(float(t), float(m)) for t, m in
               re.findall(r"t:\s*([\d.]+)\s+TARGET:.*?M:\s*(-?[\d.]+|-inf)", log)
               if m != "-inf"]
    return lufs, float(tp.group(1)) if tp else float("nan"), moments


def low_share(x):
    """The share of the energy below 200 Hz, both channels, from one transform."""
    mono = x.astype(np.float64)
    power = np.abs(np.fft.rfft(mono[:, 0])) ** 2 + np.abs(np.fft.rfft(mono[:, 1])) ** 2
    freqs = np.fft.rfftfreq(len(mono), 1 / RATE)
    total = power[1:].sum()
    return float(power[(freqs > 0) & (freqs < 200)].sum() / total) if total > 0 else 0.0


def measure(raw, marks, parts):
    x = np.fromfile(raw, dtype="<i2").reshape(-1, 2)
    seconds = len(x) / RATE
    rows = []
    for name, a, b in [("the whole recording", 0.0, seconds)] + parts:
        seg = x[int(a * RATE):int(b * RATE)]
        lufs, tp, _ = ebur128(raw, a, b)
        clipped = int(np.count_nonzero(np.abs(seg.astype(np.int32)) >= 32767))
        rows.append({"part": name, "seconds": round(b - a, 1), "lufs": lufs, "true_peak": tp,
                     "clipped": clipped, "below_200": low_share(seg)})

    _, _, moments = ebur128(raw)
    music = next(p for p in parts if p[0].endswith("the music alone"))
    level = [m for t, m in moments if music[1] + 0.4 <= t <= music[2]]
    music_m = float(np.median(level)) if level else float("nan")
    acts = []
    for label, t in marks:
        window = [m for tt, m in moments if t + 0.05 <= tt <= t + 1.2]
        before = [m for tt, m in moments if t - 0.5 <= tt <= t]
        peak = max(window) if window else float("nan")
        acts.append({"act": label, "at": round(t, 2), "peak_m": peak,
                     "over_music": peak - music_m,
                     "over_before": peak - (max(before) if before else float("nan"))})
    return seconds, rows, music_m, acts


def report(seconds, rows, music_m, acts):
    print(f"game audio: {seconds:.1f} s recorded from the game's own mix, "
          f"{RATE} Hz 16-bit stereo (SDL's disk audio driver)")
    print()
    print("| part | length | LUFS | true peak | clipped samples | below 200 Hz |")
    print("|---|---|---|---|---|---|")
    for r in rows:
        print(f"| {r['part']} | {r['seconds']} s | {r['lufs']:.1f} | {r['true_peak']:.1f} dBTP "
              f"| {r['clipped']} | {100 * r['below_200']:.1f}% |")
    print()
    print(f"The music's usual level (median momentary loudness on the stage): {music_m:.1f} LUFS")
    print()
    print("| act | at | peak (momentary) | over music | over just before |")
    print("|---|---|---|---|---|")
    for a in acts:
        print(f"| {a['act']} | {a['at']:.1f} s | {a['peak_m']:.1f} LUFS | "
              f"{a['over_music']:+.1f} LU | {a['over_before']:+.1f} LU |")


def main(argv):
    args = [a for a in argv if not a.startswith("--")]

    def option(name):
        if name not in argv:
            return None
        value = argv[argv.index(name) + 1]
        args.remove(value)
        return value

    keep = option("--keep")
    levels = {key: int(value) for key, value in
              (("whisker_hunt_settings_music_level", option("--music-level")),
               ("whisker_hunt_settings_sound_level", option("--sound-level"))) if value}
    check = "--check" in argv
    build = os.path.abspath(args[0] if args else "build/dev")
    if not os.access(os.path.join(build, "app", "whisker-hunt"), os.X_OK):
        sys.exit(f"game_audio: no game in {build}/app: build it first")
    work = tempfile.mkdtemp(prefix="game-audio-")
    game = Game(build, work)
    try:
        data = os.path.join(work, "data")
        os.makedirs(data)
        set_place = seed_a_whole_set(game.bin, build, data, levels)
        game.start(data)
        parts = play(game, set_place)
        time.sleep(0.3)
        game.stop()
        seconds, rows, music_m, acts = measure(game.raw, game.marks, parts)
    except Failure as e:
        game.stop()
        log = os.path.join(work, "game.log")
        tail = open(log).read().splitlines()[-15:] if os.path.exists(log) else []
        sys.exit("game_audio: FAIL: " + str(e) + "\n" + "\n".join(tail))
    finally:
        if keep:
            shutil.rmtree(keep, ignore_errors=True)
            shutil.copytree(work, keep)
        shutil.rmtree(work, ignore_errors=True)
    report(seconds, rows, music_m, acts)
    if check:
        faults = [f"{r['part']}: {r['clipped']} clipped samples" for r in rows if r["clipped"]]
        faults += [f"{a['act']} at {a['at']:.1f} s: {a['over_music']:+.1f} LU over the music"
                   for a in acts if not a["over_music"] >= HEARD_LU]
        whole = rows[0]["lufs"]
        if not MIX_RANGE[0] <= whole <= MIX_RANGE[1]:
            faults.append(f"the mix at {whole:.1f} LUFS, outside {MIX_RANGE[0]} to {MIX_RANGE[1]}")
        if faults:
            print("game_audio: FAIL: " + "; ".join(faults), file=sys.stderr)
            return 1
    return 0


def seed_a_whole_set(binary, build, data, levels):
    """A collection holding one place's whole set, so that the album celebrates it."""
    cats = json.loads(subprocess.run([binary, "cats", "--json", "--data-dir", data, "--assets",
                                      os.path.join(build, "assets")],
                                     capture_output=True, text=True, check=True).stdout)
    counts = {}
    for c in cats:
        for p in c["places"]:
            counts.setdefault(p, []).append(c["id"])
    place = min(counts, key=lambda p: len(counts[p]))
    text = subprocess.run([binary, "save", "encode", *map(str, counts[place])],
                          capture_output=True, text=True, check=True).stdout.strip()
    with open(os.path.join(data, "store.json"), "w") as f:
        json.dump({"format": 1, "values": {"whisker_hunt_reveal_cat_id": text, **levels}}, f)
    return place


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
