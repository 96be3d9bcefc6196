"""Plays ABC scores on sampled instruments.

Each voice is played alone and set to the loudness and place of its `%%stem level=dB pan=-1..1` line, so the
balance is the one written in the score, whatever the instruments' own levels.
"""

import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

import dsp

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
SYNTH = ["fluidsynth", "-niq", "-R0", "-C0", f"-r{dsp.RATE}", "-Ofloat", "-Traw", "-osynth.dynamic-sample-loading=1"]
TOUCH = "%%MIDI beat 82 77 70 1\n"  # softer and more even than the default accents
HALL_SHARE, HALL_SECONDS = 0.3, 1.5


def _play(abc, path):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "stem.abc").write_text(abc)
        run = {"cwd": folder, "check": True, "capture_output": True, "text": True}
        log = subprocess.run(["abc2midi", "stem.abc", "-o", "stem.mid"], **run).stdout
        if re.search("Error|Warning", log):
            raise ValueError(f"{path}: {log}")
        subprocess.run([*SYNTH, "-Fstem.raw", SOUNDFONT, "stem.mid"], **run)
        return np.fromfile(Path(folder, "stem.raw"), np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def _bars(voice):
    return voice.count("|") + sum(int(rest) - 1 for rest in re.findall(r"Z(\d+)", voice))


def _seconds(header, voices, path):
    bars = {_bars(voice) for voice in voices}
    if len(bars) != 1:
        raise ValueError(f"{path}: the voices have {sorted(bars)} bars")
    meter = re.search(r"^M:(\S+)", header, re.M)[1]
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", header, re.M).groups()
    return float(bars.pop() * Fraction(meter) / Fraction(beat) * 60 / int(tempo))


def perform(path):
    """The score in dry stereo with its last notes ringing on, and its written length in seconds."""
    header, *voices = re.split(r"^V:.*\n", path.read_text(), flags=re.M)
    stems = []
    for voice in voices:
        level, pan = map(float, re.search(r"%%stem level=(\S+) pan=(\S+)", voice).groups())
        angle = (pan + 1) * np.pi / 4
        stem = dsp.at_loudness(_play(header + TOUCH + voice, path), level)
        stems.append((0, np.outer(stem, [np.cos(angle), np.sin(angle)])))
    return dsp.mixed(stems), _seconds(header, voices, path)


def tune(path):
    dry, seconds = perform(path)
    sides = [dsp.in_room(side, HALL_SHARE, HALL_SECONDS, seed) for side, seed in zip(dry.T, ("left", "right"))]
    return np.column_stack(sides), seconds
