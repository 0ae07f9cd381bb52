"""The two synthesised sources. A pitch is in hertz: one number, or several to glide through."""

from dataclasses import dataclass

import numpy as np

from . import dsp
from .recipe import Recipe

PURE = ((1, 1),)
ROUND = ((1, 1), (2, 0.3), (3, 0.12))
REEDY = tuple((n, 1 / n) for n in range(1, 10))
WOOD = ((1, 1), (2.57, 0.45), (4.2, 0.2))
GLASS = ((1, 1), (2.32, 0.5), (4.25, 0.25), (6.63, 0.1))


def _envelope(count, shape):
    """Without a shape, that of something struck."""
    return np.exp(dsp.curve((0, -6), count)) if shape is None else dsp.curve(shape, count)


def _finished(wave):
    samples = dsp.faded(wave[:, None], 0.001, 0.005)
    return samples / np.abs(samples).max()


@dataclass(frozen=True)
class Tone(Recipe):
    pitch: float | tuple
    seconds: float
    partials: tuple = PURE  # (ratio, strength) pairs
    shape: tuple | None = None
    wobble: tuple = (0, 0)  # hertz, octaves

    def render(self):
        time = dsp.times(self.seconds)
        rate, depth = self.wobble
        hertz = dsp.glide(self.pitch, len(time)) * 2 ** (depth * np.sin(2 * np.pi * rate * time))
        phase = 2 * np.pi * np.cumsum(hertz) / dsp.RATE
        envelope = _envelope(len(time), self.shape)
        # Higher partials die sooner, as they do in anything real.
        return _finished(sum(strength * np.sin(ratio * phase) * envelope ** (ratio ** 0.4)
                             for ratio, strength in self.partials if ratio * hertz.max() < dsp.RATE / 2))


@dataclass(frozen=True)
class Noise(Recipe):
    """A band of noise around the pitch."""

    pitch: float | tuple
    seconds: float
    octaves: float = 1
    shape: tuple | None = None

    WINDOW = 1024

    def render(self):
        count, hop = dsp.frames(self.seconds), self.WINDOW // 2
        centres = dsp.glide(self.pitch, count // hop + 2)[:, None]
        bins = np.fft.rfftfreq(self.WINDOW, 1 / dsp.RATE) + 1
        band = np.exp(-(np.log2(bins / centres) / self.octaves) ** 2 * 2) / np.sqrt(bins)
        phases = np.exp(2j * np.pi * dsp.chance(self).random(band.shape))
        grains = np.fft.irfft(band * phases) * np.sin(np.pi * np.arange(self.WINDOW) / self.WINDOW)
        wave = (grains[:-1, hop:] + grains[1:, :hop]).ravel()[:count]
        return _finished(wave * _envelope(count, self.shape))
