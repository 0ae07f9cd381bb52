"""Arranges a melody and its chords for a small band."""

from dataclasses import dataclass
from typing import NamedTuple

import numpy as np

from . import dsp, notation
from .recipe import Recipe
from .sampler import Instrument, Note, Played

LOWEST_BASS_NOTE = 38
LOWEST_CHORD_NOTE = 53
STRUM_SECONDS = 0.011


class Groove(NamedTuple):
    """One bar of accompaniment in eighths, written like a melody.

    The bass plays degrees above the chord's root. The chords are `x` for all notes, or `1` to `4` for one of them from
    the bottom. A drum has a letter for each eighth: `X` strong, `x` light.
    """

    bass: str
    chords: str
    drums: dict
    swing: float = 0  # How late the off-beats come, in eighths.


class Band(NamedTuple):
    leads: tuple  # The melody is played once by each.
    chords: Instrument
    bass: Instrument


@dataclass(frozen=True)
class Track(Recipe):
    """A part at its place in the mix, whatever the level of its instrument's samples."""

    source: Recipe
    decibels: float
    pan: float

    def render(self):
        samples = self.source.render()
        angle = (self.pan + 1) * np.pi / 4
        return samples * dsp.gain(self.decibels - dsp.loudness(samples)) * [np.cos(angle), np.sin(angle)]


class Tune(NamedTuple):
    """The melody is in eighths. Each bar has a chord, named by the degree of its root."""

    key: str
    tempo: float
    groove: Groove
    band: Band
    chords: str
    melody: str

    @property
    def seconds(self):
        return len(self.band.leads) * self._verse_seconds

    def arranged(self):
        bars = [len(bar.split()) for bar in self.melody.split("|")]
        if bars != [self._bar] * len(self.chords.split()):
            raise ValueError(f"each chord needs a bar of {self._bar} eighths, but the bars have {bars}")
        verse = (Track(self._played(self.band.chords, self._chords(self.groove.chords), 78), -6, -0.4)
                 + Track(self._played(self.band.bass, self._bass(), 96), -5, 0)
                 + Track(self._played(Instrument.DRUMS, self._drums(), 90), -10, 0.2))
        mix = verse.repeated(len(self.band.leads), self._verse_seconds)
        for index, lead in enumerate(self.band.leads):
            mix += Track(self._played(lead, self._melody(), 96), 0, 0.1).at(index * self._verse_seconds)
        # Strings join for the last verse, so that the tune grows before it starts again.
        strings = self._played(Instrument.STRINGS, self._chords("x" + " -" * (self._bar - 1)), 60)
        return (mix + Track(strings, -13, 0.5).at(self.seconds - self._verse_seconds)).in_room(0.25, 1.4)

    @property
    def _bar(self):
        return len(self.groove.bass.split())

    @property
    def _verse_seconds(self):
        return self._second(self._bar * len(self.chords.split()))

    def _second(self, step):
        return (step + self.groove.swing * (step % 2)) * 30 / self.tempo

    def _played(self, instrument, notes, velocity):
        """Of (step, steps, number, seconds late, emphasis), with a player's accents and unevenness."""
        chance = dsp.chance(self.melody, int(instrument))
        return Played(instrument, tuple(
            Note(self._second(step) + late, (self._second(step + steps) - self._second(step)) * 0.92 - late, number,
                 round(velocity * emphasis) - 8 * (step % 2) + int(chance.integers(-4, 5)))
            for step, steps, number, late, emphasis in notes))

    def _through_bars(self, pattern):
        """(step, steps, word, the place of the chord's root in the scale)"""
        return [(bar * self._bar + step, steps, word, int(chord) - 1)
                for bar, chord in enumerate(self.chords.split()) for step, steps, word in notation.steps(pattern)]

    def _number(self, place, lowest):
        """That note of the scale, in the octave from `lowest` up."""
        return lowest + (notation.note_number(self.key) + notation.above_tonic(place) - lowest) % 12

    def _melody(self):
        for step, steps, word in notation.steps(self.melody):
            yield step, steps, notation.note_number(self.key) + notation.semitones(word), 0, 1

    def _bass(self):
        for step, steps, word, root in self._through_bars(self.groove.bass):
            yield step, steps, self._number(root + int(word) - 1, LOWEST_BASS_NOTE), 0, 1

    def _chords(self, pattern):
        for step, steps, word, root in self._through_bars(pattern):
            numbers = sorted(self._number(root + third, LOWEST_CHORD_NOTE) for third in (0, 2, 4))
            numbers.append(numbers[0] + 12)
            for string, number in enumerate(numbers if word == "x" else [numbers[int(word) - 1]]):
                yield step, steps, number, string * STRUM_SECONDS, 1

    def _drums(self):
        for drum, pattern in self.groove.drums.items():
            for step, steps, word, _ in self._through_bars(" ".join(pattern)):
                yield step, steps, drum, 0, 1 if word == "X" else 0.75
