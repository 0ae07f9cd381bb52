"""Real instruments, played from a General MIDI sound font by the FluidSynth library."""

import contextlib
import ctypes
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path
from typing import NamedTuple

import numpy as np

from . import dsp, notation
from .recipe import Recipe

SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
RING_SECONDS = 1.5


class Instrument(IntEnum):
    """128 x bank + program."""

    CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE = 8, 9, 10, 11, 12, 13
    ORGAN, ACCORDION = 16, 21
    NYLON_GUITAR, STEEL_GUITAR, JAZZ_GUITAR, CLEAN_GUITAR = 24, 25, 26, 27
    UPRIGHT_BASS, ELECTRIC_BASS, HARP, STRINGS = 32, 33, 46, 48
    TRUMPET, TUBA, MUTED_TRUMPET, BASSOON, CLARINET = 56, 58, 59, 70, 71
    FLUTE, RECORDER, PAN_FLUTE, OCARINA = 73, 74, 75, 79
    BANJO, KALIMBA, STEEL_DRUM, APPLAUSE = 105, 108, 114, 126
    DRUMS = 128 * 128


class Drum(IntEnum):
    KICK, RIM, SNARE, HAT, CRASH = 36, 37, 38, 42, 49
    CONGA, LOW_CONGA, SHAKER, BLOCK, TRIANGLE = 63, 64, 70, 76, 81


class Note(NamedTuple):
    start: float
    seconds: float
    number: int
    velocity: int = 96


@dataclass(frozen=True)
class Played(Recipe):
    instrument: Instrument
    notes: tuple
    font: Path = SOUND_FONT

    def render(self):
        events = sorted([(dsp.frames(note.start), note.velocity, note.number) for note in self.notes]
                        + [(dsp.frames(note.start + note.seconds), 0, note.number) for note in self.notes])
        end = events[-1][0] + dsp.frames(RING_SECONDS)
        left, right = np.zeros((2, end), np.float32)
        with _synthesiser(self.font, self.instrument) as (fluid, synth):
            for (frame, velocity, number), until in zip(events, [event[0] for event in events[1:]] + [end]):
                fluid.fluid_synth_noteon(synth, 0, int(number), velocity)  # Velocity 0 ends the note.
                fluid.fluid_synth_write_float(synth, until - frame, left.ctypes, frame, 1, right.ctypes, frame, 1)
        samples = dsp.faded((left + right)[:, None], 0, RING_SECONDS / 2)
        if np.abs(samples).max() < 1e-4:
            raise ValueError(f"{self.instrument.name} cannot play these notes")
        return samples / np.abs(samples).max()


def play(instrument, melody, step=0.08, key="C5", ring=0):
    """A melody in the text of `notation`. Each note is held for `ring` seconds more than it is written."""
    tonic = notation.note_number(key)
    return Played(instrument, tuple(Note(first * step, length * step * 0.95 + ring, tonic + notation.semitones(name))
                                    for first, length, word in notation.steps(melody) for name in word.split("+")))


def hit(drum):
    return Played(Instrument.DRUMS, (Note(0, 0.5, drum),))


@contextlib.contextmanager
def _synthesiser(font, instrument):
    """The library rather than its command, which unpacks a grand piano at each start."""
    fluid = ctypes.CDLL("libfluidsynth.so.3")
    fluid.new_fluid_settings.restype = fluid.new_fluid_synth.restype = ctypes.c_void_p
    settings = ctypes.c_void_p(fluid.new_fluid_settings())
    fluid.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(dsp.RATE))
    for name, value in {"dynamic-sample-loading": 1, "lock-memory": 0, "reverb.active": 0, "chorus.active": 0}.items():
        fluid.fluid_settings_setint(settings, f"synth.{name}".encode(), value)
    synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
    try:
        loaded = fluid.fluid_synth_sfload(synth, bytes(font), 0)
        if fluid.fluid_synth_program_select(synth, 0, loaded, *divmod(instrument, 128)) != 0:
            raise ValueError(f"{font} has no {instrument.name}")
        yield fluid, synth
    finally:
        fluid.delete_fluid_synth(synth)
        fluid.delete_fluid_settings(settings)
