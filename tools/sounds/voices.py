"""Speaks a line with a character's own pitch, throat and timing: a new voice through the reader's mouth shapes."""

import itertools
from dataclasses import dataclass

import numpy as np
from scipy import interpolate, ndimage

import dsp
import speech
from sources import VOICES

CONSONANT_STRETCH = 1.35  # at most; the vowel takes the rest of a long syllable
VOWEL_GLIDE = 0.25  # the share at each end of a vowel that keeps its pace
WAVER_HZ = 6.5
WHISPER_DB = -13


@dataclass(frozen=True)
class Syllable:
    text: str
    frames: int
    pitches: list

    @staticmethod
    def parse(token):
        text, seconds, pitches = token.split(":")
        return Syllable(text, round(float(seconds) / speech.FRAME), [float(p) for p in pitches.split(",")])


def _timing(phones, frames, consonants):
    """The reading's frames stretched to the syllable's length, and the first and last of them in its vowel."""
    names = [phone for phone, _, _ in phones]
    vowel = next((i for i, name in enumerate(names) if name in speech.VOWELS), len(names) - 1)
    lengths = np.array([end - start for _, start, end in phones], float)
    lengths[vowel] = 0
    lengths *= min(CONSONANT_STRETCH, consonants * frames / max(lengths.sum(), 1))
    lengths[vowel] = frames - lengths.sum()
    edges = np.concatenate([[0], np.cumsum(lengths)])
    read_edges = [phones[0][1]] + [end for _, _, end in phones]
    # Only the middle of a vowel is held: a slow glide in or out would be heard as another word.
    first, end = edges[vowel : vowel + 2]
    _, read_first, read_end = phones[vowel]
    read_glide = VOWEL_GLIDE * (read_end - read_first)
    glide = min(read_glide, VOWEL_GLIDE * lengths[vowel])
    edges = sorted([*edges, first + glide, end - glide])
    read_edges = sorted([*read_edges, read_first + read_glide, read_end - read_glide])
    return np.interp(np.arange(frames), edges, read_edges), first, end - 1


def _plan(reading, syllables, manner):
    """For each frame of a phrase, its place in the reading and its pitch in semitones."""
    places, knots, pitches = [], [], []
    for phones, syllable in zip(reading.syllables, syllables, strict=True):
        own, first, last = _timing(phones, syllable.frames, manner["consonants"])
        knots.extend(len(places) + np.linspace(first, last, len(syllable.pitches)))
        pitches.extend(syllable.pitches)
        places.extend(own)
    return np.array(places), ndimage.gaussian_filter1d(np.interp(np.arange(len(places)), knots, pitches), 4)


def _harmonics(mouth, pitch):
    """The voice's overtones, each as strong and as delayed as the mouth makes it."""
    cepstrum = np.fft.irfft(np.log(mouth) / 2)
    cepstrum[:, 1 : speech.FFT // 2] *= 2
    cepstrum[:, speech.FFT // 2 + 1 :] = 0
    response = np.fft.rfft(cepstrum)
    hz = np.outer(pitch, np.arange(1, 12000 / pitch.max()))
    overtones = np.exp([np.interp(row, speech.HZ, shape) for row, shape in zip(hz, response)])
    # An overtone that meets a formant must not make the frame jump out.
    overtones *= np.sqrt(2 * mouth.mean(axis=1) / (np.abs(overtones) ** 2).sum(axis=1))[:, None]
    return overtones


def _sing(rng, mouth, voiced, pitch, breath):
    count = dsp.samples(len(mouth) * speech.FRAME)
    phase = dsp.phase_of(dsp.curve(pitch, count))
    overtones = _harmonics(mouth, pitch) * np.sqrt(voiced)[:, None]
    tone = sum((dsp.curve(row, count) * np.exp(1j * n * phase)).real for n, row in enumerate(overtones.T, 1))

    # Even a clear voice turns to air in its treble.
    air_in_voice = np.clip(breath * speech.HZ / 2000 + (speech.HZ / 9000) ** 4, 0, 1)
    air = np.sqrt(mouth * (1 - voiced[:, None] * (1 - air_in_voice)) * np.clip(speech.HZ / 900, 0, 1) ** 4)
    spectrum = interpolate.RectBivariateSpline(np.linspace(0, 1, len(air)), speech.HZ, air, kx=1, ky=1)
    noise = dsp.shaped_noise(rng, count, lambda hz, frames: spectrum(np.linspace(0, 1, frames), hz))
    return tone + noise * (1 + 0.5 * dsp.curve(voiced, count) * np.cos(phase))


def _voice(rng, reading, places, semitones, speaker, manner, whispered=False):
    frames = len(places)
    seconds = frames * speech.FRAME
    mouth = interpolate.interp1d(np.arange(len(reading.mouth)), np.log(reading.mouth), axis=0)(places)
    mouth = np.exp([np.interp(speech.HZ / speaker["formants"], speech.HZ, shape) for shape in mouth])
    voiced = np.interp(places, np.arange(len(reading.voiced)), reading.voiced) * (not whispered)
    waver = np.sin(2 * np.pi * WAVER_HZ * speech.FRAME * np.arange(frames) + dsp.wander(rng, frames, 4 * seconds))
    semitones = semitones + manner["waver"] * waver + 0.1 * dsp.wander(rng, frames, 50 * seconds)
    x = _sing(rng, mouth, voiced, speaker["pitch"] * 2 ** (semitones / 12), speaker["breath"] + manner["breath"])
    x *= dsp.gain(dsp.curve([0, -manner["fade"]], len(x)) + dsp.curve(3 * manner["waver"] * waver, len(x)))
    x = dsp.faded(dsp.filtered(x, "lowpass", manner["treble"]), 0.012, 0.035)
    # A lower phrase is a softer one, so a laugh dies away as it falls.
    return x / x.std() * dsp.gain(WHISPER_DB if whispered else 0.6 * semitones.mean())


def _phrase(rng, syllables, speaker, manner):
    text = " ".join(syllable.text for syllable in syllables).replace("- ", "")
    reading = speech.read(text.lstrip("~"))
    if len(reading.syllables) != len(syllables):
        raise ValueError(f'"{text}" has {len(reading.syllables)} syllables, not {len(syllables)}')
    places, semitones = _plan(reading, syllables, manner)
    return _voice(rng, reading, places, semitones, speaker, manner, whispered=text.startswith("~"))


def speak(rng, speaker, manner, syllables):
    """A line in the notation of voices.toml."""
    speaker, manner = VOICES["speakers"][speaker], VOICES["manners"][manner]
    parts = []
    for is_rest, tokens in itertools.groupby(syllables.split(), lambda token: token.startswith("_")):
        if is_rest:
            parts.extend(np.zeros(dsp.samples(float(token[1:]))) for token in tokens)
        else:
            parts.append(_phrase(rng, [Syllable.parse(token) for token in tokens], speaker, manner))
    line = np.concatenate(parts)
    if "rise" in manner:
        line = line * np.sin(np.clip(np.arange(len(line)) / dsp.samples(manner["rise"]), 0, 1) * np.pi / 2) ** 2
    return line


def chatter(rng, text):
    """A stranger's remark, in a voice and at a pace picked by chance."""
    reading = speech.read(text)
    size = rng.uniform(0, 1)
    stranger = {"pitch": 270 - 165 * size, "formants": 1.18 - 0.33 * size, "breath": 0.1}
    places = np.arange(reading.syllables[0][0][1], reading.syllables[-1][-1][2], rng.uniform(0.85, 1.1))
    semitones = 2 * dsp.wander(rng, len(places), len(reading.syllables))
    return _voice(rng, reading, places, semitones, stranger, VOICES["manners"]["say"])
