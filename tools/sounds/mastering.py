"""Brings a sound to its loudness, keeps its peaks down and writes its file."""

import subprocess

import numpy as np
from scipy import ndimage

import dsp

USUAL_VOLUME = 0.8
ENCODER_MARGIN_DB = 1.2  # Vorbis overshoots
SILENCE_DB = -50
QUALITY = {"music": 3, "effects": 5}


def _trimmed(x):
    heard = np.flatnonzero(np.abs(x) > np.abs(x).max() * dsp.gain(SILENCE_DB))
    x = np.pad(x[heard[0] : heard[-1]], dsp.samples(0.004))
    return dsp.faded(x, 0.004, 0.02)


def _limited(x, ceiling, seconds):
    """Eases the gain down around each peak, across a loop's seam as well."""
    peaks = np.abs(x).reshape(len(x), -1).max(axis=1)
    reach = dsp.samples(seconds) | 1
    duck = ndimage.minimum_filter1d(ceiling / np.maximum(peaks, ceiling), 2 * reach + 1, mode="wrap")
    for _ in range(2):
        duck = ndimage.uniform_filter1d(duck, reach, mode="wrap")
    return (x.T * duck).T


def master(sound, x, loop_seconds):
    x = dsp.filtered(x, "highpass", 45 if sound.is_music else 80)
    x = dsp.folded(x, loop_seconds) if sound.loops else _trimmed(x)
    lufs = sound.lufs - dsp.decibels(USUAL_VOLUME * sound.factor)
    # Under a small factor it is the file itself that must not clip.
    ceiling = dsp.gain(min(sound.peak_db - dsp.decibels(sound.factor), 0) - ENCODER_MARGIN_DB)
    for _ in range(6):  # limiting costs loudness, so close in on both
        x = _limited(dsp.at_loudness(x, lufs), ceiling, 0.012 if sound.is_music else 0.002)
    return x


def write(sound, x):
    sound.path.parent.mkdir(exist_ok=True)
    # A fixed serial number keeps an unchanged sound's file the same to the byte.
    encoder = ["oggenc", "-Qr", f"-R{dsp.RATE}", f"-C{x.ndim}", f"-q{QUALITY[sound.folder]}", "--serial=1"]
    subprocess.run([*encoder, "-o", sound.path, "-"], input=np.round(x * 32767).astype("<i2").tobytes(), check=True)
