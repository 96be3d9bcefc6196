"""Signal helpers. A signal is an array of samples, with one column per channel if it is stereo."""

import zlib

import numpy as np
from scipy import signal

RATE = 32000


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(db):
    return 10 ** (db / 20)


def decibels(ratio):
    return 20 * np.log10(max(ratio, 1e-9))


def dice(name):
    """Randomness that is the same for a name on every run."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def curve(points, count):
    """`count` values along the evenly spaced points."""
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def wander(rng, count, turns):
    """A slow random curve of about unit size."""
    return curve(rng.standard_normal(int(turns) + 2), count)


def phase_of(hz):
    return 2 * np.pi * np.cumsum(hz) / RATE


def filtered(x, kind, hz, order=2):
    return signal.sosfilt(signal.butter(order, hz, kind, fs=RATE, output="sos"), x, axis=0)


def shaped_noise(rng, count, spectrum):
    """Noise whose spectrum moves: `spectrum(hz, frames)` gives one row of gains per frame."""
    hz, _, bins = signal.stft(rng.standard_normal(count), RATE, nperseg=256, noverlap=192)
    return signal.istft(bins * spectrum(hz, bins.shape[1]).T, RATE, nperseg=256, noverlap=192)[1][:count]


def faded(x, rise, fall):
    """A mono signal with its ends eased over so many seconds."""
    time = np.arange(len(x)) / RATE
    ramp = np.clip(time / rise, 0, 1) * np.clip(time[::-1] / fall, 0, 1)
    return x * np.sin(ramp * np.pi / 2) ** 2


def mixed(parts):
    """The sum of (start in seconds, signal) pairs."""
    parts = [(samples(start), x) for start, x in parts]
    out = np.zeros((max(start + len(x) for start, x in parts), *parts[0][1].shape[1:]))
    for start, x in parts:
        out[start : start + len(x)] += x
    return out


def folded(x, seconds):
    """A loop of this length: what rings on past its end sounds over its start."""
    count = samples(seconds)
    whole_laps = mixed([(0, x), (0, np.zeros((len(x) + -len(x) % count, *x.shape[1:])))])
    return whole_laps.reshape(-1, count, *x.shape[1:]).sum(axis=0)


def in_room(x, share, seconds, seed="room"):
    """A mono signal with the echo of a room that takes `seconds` to fall silent, its treble first."""
    time = clock(seconds)
    noise = filtered(dice(seed).standard_normal(len(time)), "highpass", 200)
    body = filtered(noise, "lowpass", 2500) * gain(-60 * time / seconds)
    shine = filtered(noise, "bandpass", [2500, 7000]) * gain(-120 * time / seconds)
    echo = faded(body + 0.5 * shine, 0.02, 0.02)
    return mixed([(0, x), (0.008, signal.fftconvolve(x, share * echo / np.linalg.norm(echo)))])


def _ear_weighted(x):
    """The K-weighting of ITU-R BS.1770, worked out for our rate."""
    k, q, lift = np.tan(np.pi * 1681.974 / RATE), 0.707175, gain(3.99984)
    middle = lift**0.499667 * k / q
    shelf = [lift + middle + k * k, 2 * (k * k - lift), lift - middle + k * k]
    x = signal.lfilter(shelf, [1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k], x, axis=0)
    k, q = np.tan(np.pi * 38.1355 / RATE), 0.500327
    poles = np.array([1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k])
    return signal.lfilter([1, -2, 1], poles / poles[0], x, axis=0)


def loudness(x):
    """Gated loudness in LUFS as it is heard: a mono signal comes from both speakers."""
    power = _ear_weighted(x) ** 2
    power = power.sum(axis=1) if x.ndim == 2 else 2 * power
    # The standard's block is 0.4 s; a shorter sound is judged over the 0.2 s that the ear sums up.
    block = np.clip(len(power), samples(0.2), samples(0.4))
    starts = range(0, max(len(power) - block, 0) + 1, block // 4)
    blocks = np.array([power[start : start + block].sum() / block for start in starts])
    return -0.691 + 10 * np.log10(blocks[blocks >= blocks.mean() / 10].mean())


def at_loudness(x, lufs):
    return x * gain(lufs - loudness(x))
