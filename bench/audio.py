#!/usr/bin/env python3
"""What the game's sounds and music measure, from the generated files.

For each .ogg under BGM/, Sounds/ and Ambience/: its length and channels, its integrated
loudness (ITU-R BS.1770-4: K-weighting with scipy's filters, 400 ms blocks,
absolute and relative gates; a sound shorter than a block is one block), its sample peak and true peak (4x oversampled),
how many samples clip, and the share of its energy above 250 Hz (from a
Fourier transform of the whole file), which is what a phone's small speaker
plays. The loudness in the game adds the volume the game plays each at. With
ffmpeg installed, its own EBU R128 meter reads every music loop as a second
opinion.

usage: bench/audio.py [ASSETS_DIR] [--check]   (default build/dev/assets)
  --check   exit 1 when a music loop is shorter than 60 s or longer than 90 s,
            clips, is more than 1 LU from -10 LUFS or keeps less than 60% of
            its energy above 250 Hz
Needs the Debian packages python3-numpy, python3-scipy and python3-soundfile.
"""

import math
import os
import re
import shutil
import subprocess
import sys

try:
    import numpy as np
    import soundfile
    from scipy import signal
except ImportError as e:
    sys.exit(f"audio: {e.name} is missing: install python3-numpy, python3-scipy and "
             "python3-soundfile (scripts/setup.sh bench)")

# The volumes the game plays each kind at (BGMPlayer, SetAnswer, UiSounds,
# MissRipple, HomeAmbience), before the player's own levels.
MUSIC_VOLUME = 0.05
MEOW_VOLUME = 0.2
UI_VOLUME = 0.25
MISS_VOLUME = 0.35
AMBIENCE_VOLUME = 0.1


def k_weighting(rate):
    """The two K-weighting stages as (b, a) pairs for any rate (bilinear transform)."""
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = ([(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
              (vh - vb * k / q + k * k) / a0],
             [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high = ([1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    return shelf, high


def loudness(x, rate):
    """Integrated loudness in LUFS of frames x (n by channels)."""
    shelf, high = k_weighting(rate)
    y = signal.lfilter(*high, signal.lfilter(*shelf, x, axis=0), axis=0)
    power = np.sum(y * y, axis=1)
    if len(power) == 0:
        return -70.0
    # A sound shorter than a block is one block of its own length.
    block = min(len(power), round(0.4 * rate))
    step = max(1, block // 4)
    sums = np.concatenate([[0.0], np.cumsum(power)])
    starts = np.arange(0, len(power) - block + 1, step)
    z = (sums[starts + block] - sums[starts]) / block
    with np.errstate(divide="ignore"):
        lufs = -0.691 + 10 * np.log10(z)
    z = z[lufs > -70]
    if len(z) == 0:
        return -70.0
    relative = -0.691 + 10 * math.log10(np.mean(z)) - 10
    z = z[-0.691 + 10 * np.log10(z) > relative]
    return -0.691 + 10 * math.log10(np.mean(z))


def share_above(x, rate, hz=250.0):
    spectrum = np.abs(np.fft.rfft(x, axis=0)) ** 2
    freqs = np.fft.rfftfreq(x.shape[0], 1 / rate)
    total = spectrum[freqs > 0].sum()
    return spectrum[freqs >= hz].sum() / total if total > 0 else 0.0


def db(v):
    return 20 * math.log10(v) if v > 0 else -math.inf


def ffmpeg_lufs(path):
    if shutil.which("ffmpeg") is None:
        return None
    run = subprocess.run(["ffmpeg", "-nostats", "-hide_banner", "-i", path, "-af", "ebur128",
                          "-f", "null", "-"], capture_output=True, text=True)
    found = re.findall(r"I:\s+(-?[\d.]+) LUFS", run.stderr)
    return float(found[-1]) if found else None


def measure(path, volume):
    x, rate = soundfile.read(path, always_2d=True, dtype="float64")
    lufs = loudness(x, rate)
    true_peak = np.max(np.abs(signal.resample_poly(x, 4, 1, axis=0)))
    return {
        "file": path,
        "seconds": x.shape[0] / rate,
        "channels": x.shape[1],
        "lufs": lufs,
        "in_game": lufs + db(volume),
        "peak": db(np.max(np.abs(x))),
        "true_peak": db(true_peak),
        "clipped": int(np.sum(np.abs(x) >= 1.0)),
        "above_250": share_above(x, rate),
    }


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    check = "--check" in argv
    here = os.path.dirname(os.path.abspath(__file__))
    assets = args[0] if args else os.path.join(here, "..", "build", "dev", "assets")
    music_dir, sounds_dir = os.path.join(assets, "BGM"), os.path.join(assets, "Sounds")
    ambience_dir = os.path.join(assets, "Ambience")
    if not all(os.path.isdir(d) for d in (music_dir, sounds_dir, ambience_dir)):
        sys.exit(f"audio: no BGM/, Sounds/ and Ambience/ under {assets}: build the dev preset "
                 "first")

    def files(folder):
        names = [n for n in os.listdir(folder) if n.endswith(".ogg")]
        return sorted(names, key=lambda n: (not n[0].isdigit(), int(n[:-4]) if n[0].isdigit()
                                            else 0, n))

    rows = []
    for name in files(music_dir):
        rows.append(("music", measure(os.path.join(music_dir, name), MUSIC_VOLUME)))
    for name in files(sounds_dir):
        kind = "meow" if name[0].isdigit() else "miss" if name == "miss.ogg" else "ui"
        volume = {"meow": MEOW_VOLUME, "miss": MISS_VOLUME}.get(kind, UI_VOLUME)
        rows.append((kind, measure(os.path.join(sounds_dir, name), volume)))
    for name in files(ambience_dir):
        rows.append(("ambience", measure(os.path.join(ambience_dir, name), AMBIENCE_VOLUME)))

    print("| file | kind | length | ch | LUFS | in game | peak dBFS | true peak | clipped "
          "| above 250 Hz |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for kind, m in rows:
        print(f"| {os.path.relpath(m['file'], assets)} | {kind} | {m['seconds']:.1f} s "
              f"| {m['channels']} | {m['lufs']:.1f} | {m['in_game']:.1f} | {m['peak']:.1f} "
              f"| {m['true_peak']:.1f} | {m['clipped']} | {100 * m['above_250']:.0f}% |")
    music = [m for kind, m in rows if kind == "music"]
    print(f"\nmusic: {sum(m['seconds'] for m in music):.0f} s in all over {len(music)} loops")
    if shutil.which("ffmpeg"):
        print("ffmpeg ebur128, integrated: " +
              ", ".join(f"{os.path.basename(m['file'])} {ffmpeg_lufs(m['file']):.1f} LUFS"
                        for m in music))
    if check:
        faults = []
        for m in music:
            name = os.path.relpath(m["file"], assets)
            if not 60 <= m["seconds"] <= 90:
                faults.append(f"{name}: {m['seconds']:.1f} s, not 60 to 90")
            if m["clipped"] > 0:
                faults.append(f"{name}: {m['clipped']} samples at full scale")
            if abs(m["lufs"] + 10) > 1:
                faults.append(f"{name}: {m['lufs']:.1f} LUFS, not -10 within 1 LU")
            if m["above_250"] < 0.6:
                faults.append(f"{name}: {100 * m['above_250']:.0f}% above 250 Hz, under 60%")
        for f in faults:
            print("audio: " + f, file=sys.stderr)
        return 1 if faults else 0
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
