"""Measures the finished files as the game will play them."""

import subprocess
from dataclasses import dataclass

import numpy as np

import dsp
from mastering import USUAL_VOLUME

MOST_MIB = 6
MOST_EFFECT_SECONDS = 130  # they are all decoded at start-up


@dataclass(frozen=True)
class Measures:
    seconds: float
    lufs: float  # at the usual volume
    file_peak: float
    peak_db: float  # at full volume
    seam: float


FAULTS = {
    "off its loudness": lambda sound, found: abs(found.lufs - sound.lufs) > 0.5,
    "too high a peak": lambda sound, found: found.peak_db > sound.peak_db,
    "clipped": lambda sound, found: found.file_peak > 0.999,
    "clicks at its seam": lambda sound, found: found.seam > 1,
    "not 20 to 45 s long": lambda sound, found: sound.is_music and not 20 <= found.seconds <= 45,
}


def decode(sound):
    raw = subprocess.check_output(["oggdec", "-QR", "-o", "-", sound.path])
    x = np.frombuffer(raw, "<i2") / 32768
    return x.reshape(-1, 2) if sound.is_music else x


def _seam(heard):
    """The kink where the end meets the start, against the sharpest within 10 ms: over 1, it stands out."""
    reach = dsp.samples(0.01)
    kinks = np.abs(np.diff(np.concatenate([heard[-reach:], heard[:reach]]), 2, axis=0))
    at_seam = [reach - 2, reach - 1]
    return kinks[at_seam].max() / max(np.delete(kinks, at_seam, axis=0).max(), dsp.gain(-54))


def measure(sound):
    x = decode(sound)
    heard, peak = x * sound.factor * USUAL_VOLUME, np.abs(x).max()
    return Measures(len(x) / dsp.RATE, dsp.loudness(heard), peak, dsp.decibels(peak * sound.factor), _seam(heard))


def check(sounds):
    """Prints each sound's figures and returns what is wrong."""
    faults, effect_seconds = [], 0
    for sound in sounds:
        found = measure(sound)
        print(f"{sound.name:21} {found.seconds:5.2f} s {found.lufs:6.1f} LUFS", end="")
        print(f"  peak {found.peak_db:5.1f} dB  seam {found.seam:.2f}")
        faults += [f"{sound.name}: {fault}" for fault, applies in FAULTS.items() if applies(sound, found)]
        effect_seconds += 0 if sound.is_music else found.seconds
    mib = sum(sound.path.stat().st_size for sound in sounds) / 2**20
    print(f"{len(sounds)} sounds, {mib:.2f} MiB, {effect_seconds:.1f} s of effects")
    if mib > MOST_MIB or effect_seconds > MOST_EFFECT_SECONDS:
        faults.append(f"over the budget of {MOST_MIB} MiB and {MOST_EFFECT_SECONDS} s of effects")
    return faults
