"""Wordless sing-song voices: a buzz of harmonics, coloured by a moving mouth.

A phrase is syllables such as `la3` or `wau1>5-`: a consonant (or none), vowels to move through, degrees of the scale
to slide through, and a `-` for each further beat. `.` rests.
"""

import re
from dataclasses import dataclass
from typing import NamedTuple

import numpy as np

from . import dsp, notation
from .recipe import Recipe, together
from .synth import Noise

# The three lowest resonances of the mouth, in hertz.
VOWELS = {"a": (850, 1300, 2800), "e": (560, 2100, 2850), "i": (350, 2600, 3200), "o": (520, 900, 2750),
          "u": (370, 800, 2650), "m": (270, 1100, 2500)}
RESONANCE_WIDTHS = (150, 190, 280)
RESONANCE_STRENGTHS = (1, 0.6, 0.25)


class Consonant(NamedTuple):
    mouth: tuple | None  # The resonances that the vowel opens from.
    opening: float  # Seconds.
    hiss: tuple | None = None  # Hertz and seconds of the noise before the voice.


CONSONANTS = {
    "": Consonant(None, 0.03), "h": Consonant(None, 0.04, (1700, 0.05)),
    "m": Consonant(VOWELS["m"], 0.07), "n": Consonant((280, 1700, 2700), 0.06),
    "l": Consonant((380, 1400, 3000), 0.06), "w": Consonant((320, 650, 2500), 0.09),
    "y": Consonant((300, 2600, 3200), 0.08), "b": Consonant((250, 800, 2300), 0.025),
    "d": Consonant((250, 1900, 2900), 0.025), "p": Consonant((400, 900, 2300), 0.02, (1000, 0.02)),
    "t": Consonant((400, 1900, 2900), 0.02, (4500, 0.025)), "k": Consonant((350, 2100, 2500), 0.02, (2300, 0.03)),
}


@dataclass(frozen=True)
class Voice:
    key: str
    mouth: float = 1.15  # Above 1 for a small creature.
    beat: float = 0.17
    vibrato: tuple = (6, 0.3)  # Hertz, semitones.
    softness: float = 0.9  # How fast the harmonics fall off.
    purr: float = 0

    def __call__(self, phrase):
        placed, second = [], 0
        for word in phrase.split():
            seconds = self.beat * (1 + word.count("-"))
            if word != ".":
                placed.append((second, self._syllable(word, seconds)))
            second += seconds
        return together(placed).in_room(0.1, 0.35)

    def _syllable(self, word, seconds):
        match = re.fullmatch(r"([hmnlwybdptk]?)([aeioum]+)([^-]+)-*", word)
        if not match:
            raise ValueError(f'"{word}" is no syllable')
        consonant, tonic = CONSONANTS[match[1]], notation.note_number(self.key)
        notes = tuple(tonic + notation.semitones(name) for name in match[3].split(">"))
        if not consonant.hiss:
            return Sung(self, consonant, match[2], notes, seconds + 0.02)
        hertz, hiss = consonant.hiss
        breath = Noise(hertz, hiss + 0.02, shape=(0.4, 1, 0.4, 0)) * 0.2
        return breath + Sung(self, consonant, match[2], notes, seconds - hiss + 0.01).at(hiss)


@dataclass(frozen=True)
class Sung(Recipe):
    voice: Voice
    consonant: Consonant
    vowels: str
    notes: tuple
    seconds: float

    def render(self):
        time = dsp.times(self.seconds)
        hertz, mouth = self._pitch(time), self._mouth(time)
        numbers = np.arange(1, 6500 // hertz.max() + 1)[:, None]
        resonance = sum(strength / (1 + ((numbers * hertz - centre) / width) ** 2)
                        for centre, width, strength in zip(mouth, RESONANCE_WIDTHS, RESONANCE_STRENGTHS))
        strengths = (resonance + 0.25 * (numbers == 1) + 0.01) / numbers ** self.voice.softness
        strengths /= np.sqrt((strengths ** 2).sum(axis=0))  # Every vowel is as loud as the next, at any pitch.
        wave = (strengths * np.sin(2 * np.pi * numbers * np.cumsum(hertz) / dsp.RATE)).sum(axis=0)
        wave *= dsp.curve((0.6, 0.6, 0.5, 0.4), len(time)) * (1 - self.voice.purr * np.sin(np.pi * 31 * time) ** 2)
        return dsp.faded(wave[:, None], self.consonant.opening * 0.6, min(self.seconds * 0.35, 0.12))

    def _pitch(self, time):
        rate, depth = self.voice.vibrato
        scoop = -1.5 * np.exp(-time / 0.03)
        vibrato = depth * np.sin(2 * np.pi * rate * time) * np.minimum(time / 0.25, 1)
        waver = dsp.curve(dsp.chance(self.notes, self.vowels).normal(0, 0.08, 2 + len(time) // 800), len(time))
        return 440 * 2 ** ((dsp.curve(self.notes, len(time)) + scoop + vibrato + waver - 69) / 12)

    def _mouth(self, time):
        mouth = np.array([dsp.curve(path, len(time)) for path in zip(*(VOWELS[vowel] for vowel in self.vowels))])
        if self.consonant.mouth:
            closed = np.clip(1.5 - 1.5 * time / self.consonant.opening, 0, 1)
            mouth += closed * (np.array(self.consonant.mouth)[:, None] - mouth)
        return mouth * self.voice.mouth
