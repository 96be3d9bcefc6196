#!/usr/bin/python3
"""Renders the game's sounds from assets/sounds/source/ and checks the finished files."""

import argparse
import sys
from concurrent.futures import ProcessPoolExecutor

sys.dont_write_bytecode = True

import checking
import dsp
import mastering
import scores
import sources
import synthesis
import voices

LINE_ROOM, LINE_ROOM_SECONDS = 0.07, 0.25  # just enough that a voice stands in the scene


def compose(sound):
    """The unmastered signal and, if it can loop, the seconds after which it does."""
    rng = dsp.dice(sound.name)
    if sound.is_music:
        return scores.tune(sources.SOURCE / "music" / f"{sound.name}.abc")
    if sound.name in sources.EFFECTS:
        return synthesis.effect(rng, **sources.EFFECTS[sound.name])
    line = voices.speak(rng, *sources.VOICES["lines"][sound.name])
    if sound.name in sources.VOICES["inverted"]["lines"]:
        line = -line
    return dsp.in_room(line, LINE_ROOM, LINE_ROOM_SECONDS), len(line) / dsp.RATE


def render(sound):
    try:
        mastering.write(sound, mastering.master(sound, *compose(sound)))
    except Exception as error:
        error.add_note(f"while rendering {sound.name}")
        raise


def main():
    table = sources.all_sounds()
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="sounds of mastering.txt (default: all)")
    parser.add_argument("--check", action="store_true", help="only measure the files that are there")
    parser.add_argument("--jobs", type=int, default=3, help="how many sounds to render at once")
    options = parser.parse_args()
    if unknown := [name for name in options.names if name not in table]:
        parser.error(f"not in mastering.txt: {', '.join(unknown)}")

    sounds = [table[name] for name in options.names or table]
    if not options.check:
        with ProcessPoolExecutor(options.jobs) as pool:
            list(pool.map(render, sounds))
    return "\n".join(checking.check(sounds)) or 0


if __name__ == "__main__":
    sys.exit(main())
