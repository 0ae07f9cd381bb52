"""Brings a recipe to its level and writes its file."""

import subprocess
import tempfile
import wave
from typing import NamedTuple

import numpy as np

from . import dsp
from .recipe import Recipe

# In LUFS: the loudest moment of what plays once, and the average of a loop.
VOICE, EFFECT, SOFT_EFFECT, MUSIC, AMBIENCE = -14, -15, -18, -20, -28

CEILING = -2.5  # dBTP, which leaves room for the encoder's overshoot.
SILENCE = -54  # dB under the peak.
MP3_FRAME = 1152


class Once(NamedTuple):
    recipe: Recipe
    level: float = EFFECT

    def samples(self):
        samples = self.recipe.render()
        strength = np.abs(samples).max(axis=1)
        end = np.flatnonzero(strength > strength.max() * dsp.gain(SILENCE))[-1]
        samples = dsp.faded(samples[:end], 0, 0.01)
        return _levelled(samples, self.level - dsp.loudest_moment(samples))


class Loop(NamedTuple):
    """What the recipe has beyond `seconds` overlaps the next turn."""

    recipe: Recipe
    seconds: float
    level: float = SOFT_EFFECT

    def samples(self):
        samples = dsp.folded(self.recipe.render(), self.seconds)
        return _levelled(samples, self.level - dsp.loudness(samples))


def declare(pack, sounds):
    """Declares each of {name: Once, Loop or plain recipe} as sound/name.mp3."""
    for name, sound in sounds.items():
        pack.task(f"sound/{name}.mp3", write_mp3, Once(sound) if isinstance(sound, Recipe) else sound)


def write_mp3(file, sound):
    samples = sound.samples()
    if not isinstance(sound, Loop):
        _encode(file, samples)
        return
    # The encoder would smear both ends against silence. So it hears the neighbouring turns, which players then skip.
    _encode(file, np.pad(samples, ((MP3_FRAME, MP3_FRAME), (0, 0)), mode="wrap"))
    file.write_bytes(_skipping(file.read_bytes(), MP3_FRAME))


def _levelled(samples, decibels):
    return samples * dsp.gain(min(decibels, CEILING - dsp.true_peak(samples)))


def _encode(file, samples):
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as wav:
            wav.setparams((samples.shape[1], 2, dsp.RATE, 0, "NONE", ""))
            wav.writeframes(np.round(samples * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "3", source.name, file], check=True)


def _skipping(mp3, count):
    """Adds `count` to the samples that the LAME tag has a decoder drop at each end."""
    tag = mp3.index(b"LAME")
    gaps, checksum = tag + 21, tag + 34
    delay_and_padding = int.from_bytes(mp3[gaps:gaps + 3], "big") + (count << 12) + count  # Twelve bits each.
    head = mp3[:gaps] + delay_and_padding.to_bytes(3, "big") + mp3[gaps + 3:checksum]
    return head + _crc16(head).to_bytes(2, "big") + mp3[checksum + 2:]


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
