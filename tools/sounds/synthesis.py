"""The generators that effects.toml builds its layers from. Each takes the dice and the layer's own values."""

import numpy as np
from scipy import signal

import dsp
import scores
import voices
from sources import SOURCE, VOICES


def _swell(count, peak):
    """Rises from nothing to 1 at `peak` (0 to 1 of the way) and sinks back."""
    return np.sin(np.interp(np.linspace(0, 1, count), [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def _glide(hz, count):
    return np.exp(dsp.curve(np.log(hz), count))


def tap(rng, hz, ring, knock=0.4):
    """Something struck: it rings at `hz` for about `ring` seconds, after a `knock` of noise."""
    time = dsp.clock(7 * ring)
    tones = sum(
        np.sin(2 * np.pi * mode * rng.uniform(0.99, 1.01) * time) * np.exp(-time / ring * (1 + n / 3)) / (1 + n / 3)
        for n, mode in enumerate(hz)
    )
    noise = dsp.filtered(rng.standard_normal(len(time)), "bandpass", [hz[0], min(2 * hz[-1], 9000)])
    return dsp.faded(tones + knock * noise / noise.std() * np.exp(-time / min(ring / 2, 0.008)), 0.0008, ring)


def air(rng, hz, seconds, width=0.5, grain=0.0, peak=0.45):
    """Rushing air or rubbing: a band `width` octaves wide glides along `hz`; `grain` roughens it."""
    count = dsp.samples(seconds)

    def band(bins, frames):
        return np.exp(-0.5 * (np.log2((bins + 1) / _glide(hz, frames)[:, None]) / width) ** 2)

    roughness = np.exp(1.4 * grain * np.tanh(dsp.wander(rng, count, 160 * seconds)))
    return dsp.shaped_noise(rng, count, band) * roughness * _swell(count, peak)


def bubble(_rng, hz, seconds):
    """A pop, drip or gulp that glides along `hz`."""
    count = dsp.samples(seconds)
    phase = dsp.phase_of(_glide(hz, count))
    return (np.sin(phase) + 0.15 * np.sin(2 * phase)) * _swell(count, 0.08) * dsp.gain(dsp.curve([0, -8], count))


def drips(rng, hz, count, seconds):
    """Small bubbles between two pitches, thinning out."""
    starts = seconds * rng.uniform(0, 1, count) ** 1.5
    pitches = rng.uniform(*hz, count)
    return dsp.mixed(
        (start, bubble(rng, [pitch, 1.6 * pitch], rng.uniform(0.025, 0.06)) * dsp.gain(-12 * start / seconds))
        for start, pitch in zip(starts, pitches)
    )


def spring(_rng, hz, seconds):
    """A boing that wobbles along `hz`."""
    time = dsp.clock(seconds)
    phase = dsp.phase_of(_glide(hz, len(time)) * (1 + 0.16 * np.sin(2 * np.pi * 15 * time) * np.exp(-3 * time)))
    twang = sum(np.sin(n * phase) / n * np.exp(-time * (2 + 1.5 * n)) for n in range(1, 8))
    return dsp.faded(twang, 0.004, seconds / 3)


def whistle(rng, hz, seconds):
    """A slide whistle."""
    time = dsp.clock(seconds)
    phase = dsp.phase_of(_glide(hz, len(time)) * (1 + 0.012 * np.sin(2 * np.pi * 9 * time)))
    breath = air(rng, hz, seconds, width=0.2)
    return (np.sin(phase) + 0.12 * np.sin(3 * phase)) * _swell(len(time), 0.3) + 0.1 * breath / breath.std()


def creak(rng, rate, hz, seconds):
    """A hinge or roller: it slips `rate` times a second and shakes a body that rings at `hz`."""
    count = dsp.samples(seconds)
    turns = dsp.phase_of(_glide(rate, count) * (1 + 0.06 * dsp.wander(rng, count, 40 * seconds))) // (2 * np.pi)
    slips = np.diff(turns, prepend=0) * rng.uniform(0.6, 1, count)
    return signal.fftconvolve(slips * _swell(count, 0.5) ** 0.4, tap(rng, hz, ring=0.007))


def clap(rng, hz):
    """Two hands whose hollow sounds at `hz`; the fingers land a moment after the palms."""
    time = dsp.clock(0.09)
    noise = rng.standard_normal(len(time))
    hollow = hz * rng.uniform(0.9, 1.1)
    smack = dsp.filtered(noise, "bandpass", [0.7 * hollow, 1.4 * hollow])
    smack += 0.2 * dsp.filtered(noise, "bandpass", [400, 6000])
    shape = np.exp(-time / 0.011) * (1 + 0.7 * (time > rng.uniform(0.003, 0.007)))
    return dsp.faded(smack * shape, 0.0005, 0.02)


def clapping(rng, people, seconds, fade=False):
    """Everyone at a pace of their own that comes round after `seconds`, or dies away if they `fade`."""
    claps = []
    for _ in range(people):
        hands, count = rng.uniform(800, 1900), round(seconds * rng.uniform(3.3, 5))
        for beat in np.arange(count) + rng.uniform(0, 1) + rng.uniform(0, 0.12, count):
            claps.append((beat / count * seconds, clap(rng, hands) * rng.uniform(0.6, 1)))
    x = dsp.mixed(claps)
    return dsp.faded(x, 0.15, seconds / 2) if fade else x


def murmur(rng, people, seconds, treble):
    """People talking over each other, too far off to follow, evenly spread so that it loops after `seconds`."""
    remarks = VOICES["crowd"]["remarks"]
    starts = np.linspace(0, seconds, round(people * seconds / 2), endpoint=False)
    talk = dsp.mixed((start, voices.chatter(rng, rng.choice(remarks)) * rng.uniform(0.6, 1)) for start in starts)
    return dsp.filtered(talk, "lowpass", treble)


def voice(rng, speaker, syllables, manner="say"):
    """A line in the notation of voices.toml."""
    return voices.speak(rng, speaker, manner, syllables)


def jingle(_rng, score, seconds):
    """The first `seconds` of a score in jingles/."""
    played, _ = scores.perform(SOURCE / "jingles" / f"{score}.abc")
    return dsp.faded(played.mean(axis=1)[: dsp.samples(seconds)], 0.001, min(seconds / 2, 0.6))


GENERATORS = {
    generator.__name__: generator
    for generator in (tap, air, bubble, drips, spring, whistle, creak, clap, clapping, murmur, voice, jingle)
}


def _layer(rng, kind, at=(0,), db=0, **values):
    return [(start, dsp.at_loudness(GENERATORS[kind](rng, **values), db)) for start in at]


def effect(rng, layers, room=0.0, length=None):
    """An entry of effects.toml, and its loop length."""
    dry = dsp.mixed(part for layer in layers for part in _layer(rng, **layer))
    return dsp.in_room(dry, room, seconds=0.3 + 1.3 * room), length
