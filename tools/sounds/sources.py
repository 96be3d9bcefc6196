"""Where the sounds' sources live, and the tables among them."""

import tomllib
from dataclasses import dataclass
from pathlib import Path

HIGHEST_PEAK_DB = -1.0  # at full volume, unless a row of the mastering table sets its own
SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
SOURCE = SOUNDS / "source"

VOICES = tomllib.loads((SOURCE / "voices.toml").read_text())
EFFECTS = tomllib.loads((SOURCE / "effects.toml").read_text())


@dataclass(frozen=True)
class Sound:
    """One row of the mastering table."""

    folder: str
    name: str
    factor: float
    loops: bool
    lufs: float
    peak_db: float = HIGHEST_PEAK_DB

    @property
    def path(self):
        return SOUNDS / self.folder / f"{self.name}.ogg"

    @property
    def is_music(self):
        return self.folder == "music"


def all_sounds():
    lines = (SOURCE / "mastering.txt").read_text().splitlines()
    rows = (line.split() for line in lines if line and not line.startswith("#"))
    return {
        name: Sound(folder, name, float(factor), loops == "yes", float(lufs), *map(float, peak))
        for folder, name, factor, loops, lufs, *peak in rows
    }
