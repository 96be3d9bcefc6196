"""Has Festival read words aloud and keeps only the shapes of the mouth, for voices.py to speak through."""

import functools
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import ndimage
from scipy.io import wavfile

import dsp
from sources import VOICES

FRAME = 0.005
FFT = 1024
HZ = np.fft.rfftfreq(FFT, 1 / dsp.RATE)
READER_PITCH = 180
SUSTAIN, MOST_LIFT = 0.5, 60

VOWELS = set("aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw".split())
SUNG = VOWELS | set("l m n ng r w y".split())

SCRIPT = """
(voice_cmu_us_slt_arctic_hts)
{lexicon}
(set! said (SynthText "{text}"))
(utt.save.wave said "said.wav" 'riff)
(mapcar (lambda (phone) (format t "%s %f %s\\n" (item.name phone) (item.feat phone "end")
                                (item.feat phone "R:SylStructure.parent.id")))
        (utt.relation.items said 'Segment))
"""


@dataclass(frozen=True)
class Reading:
    mouth: np.ndarray  # per frame, the power at each of HZ, without the reader's pitch
    voiced: np.ndarray  # per frame, 0 (only air) to 1
    syllables: list  # each a list of (phone, first frame, end frame)


def _lexicon():
    for word, phones in VOICES["words"].items():
        syllables = " ".join(f"(({part}) 1)" for part in phones.split("."))
        yield f"(lex.add.entry '(\"{word}\" nil ({syllables})))"


def _festival(text):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "say.scm").write_text(SCRIPT.format(lexicon="\n".join(_lexicon()), text=text))
        listing = subprocess.check_output(["festival", "-b", "say.scm"], cwd=folder, text=True)
        wave = wavfile.read(Path(folder, "said.wav"))[1] / 32768
    return wave, [line.split() for line in listing.splitlines()]


def _mouth_shapes(wave):
    """Spectra three pitch periods long, blurred by one harmonic so that the harmonics vanish."""
    window = np.hanning(dsp.samples(3 / READER_PITCH))
    frames = np.lib.stride_tricks.sliding_window_view(np.pad(wave, len(window) // 2), len(window))
    power = np.abs(np.fft.rfft(frames[:: dsp.samples(FRAME)] * window, FFT)) ** 2
    harmonic = round(READER_PITCH / HZ[1]) | 1
    return ndimage.convolve(power, np.outer([1, 2, 1], np.hanning(harmonic + 4)), mode="mirror") + 1e-10


def _sustained(mouth, sung):
    """The reader trails off at the end of a phrase; hold her vowels up, so that they can be drawn out."""
    power = mouth.sum(axis=1)
    lift = np.minimum((power[sung].max() / power) ** SUSTAIN, MOST_LIFT) ** sung
    return mouth * np.exp(ndimage.uniform_filter1d(np.log(lift), 5))[:, None]


@functools.cache
def read(text):
    wave, phones = _festival(text)
    mouth = _mouth_shapes(wave)
    # Voicing spills over the edges of consonants; a strong bass gives it away.
    voiced = np.clip(4 * mouth[:, HZ < 450].sum(axis=1) / mouth.sum(axis=1) - 2, 0, 1)
    sung = np.zeros(len(mouth), bool)
    syllables, start = {}, 0
    for phone, seconds, syllable in phones:
        end = round(float(seconds) / FRAME)
        sung[start:end] = phone in SUNG
        voiced[start:end] *= phone != "hh"
        if phone != "pau":
            syllables.setdefault(syllable, []).append((phone, start, end))
        start = end
    voiced = ndimage.uniform_filter1d(np.maximum(voiced, sung), 3)
    return Reading(_sustained(mouth, sung), voiced, list(syllables.values()))
