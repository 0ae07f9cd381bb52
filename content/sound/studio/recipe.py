"""A sound as a description, which is cheap to declare and is rendered only when its file is missing."""

from dataclasses import dataclass

import numpy as np

from . import dsp


class Recipe:
    """`render()` gives the samples. `a + b` sounds both together, and `a * 0.5` is half as strong.

    Every source has about the same strength, so the factors are the balance; a file's level is set when it is written.
    """

    def __add__(self, other):
        return Mix(((0, self), (0, other)))

    def __mul__(self, factor):
        return Scaled(self, factor)

    def at(self, *seconds):
        """Starts at each of these times."""
        return Mix(tuple((second, self) for second in seconds))

    def repeated(self, count, every):
        return self.at(*(index * every for index in range(count)))

    def shaped(self, *levels):
        """Follows these levels, which are spaced evenly over its length."""
        return Scaled(self, levels)

    def fluttering(self, hertz, depth=0.8):
        return Flutter(self, hertz, depth)

    def cut(self, seconds, fade=0.08):
        return Cut(self, seconds, fade)

    def in_room(self, wet=0.2, seconds=0.9):
        return Room(self, wet, seconds)


def together(placed):
    """The sum of (second, recipe) pairs."""
    return Mix(tuple(placed))


@dataclass(frozen=True)
class Mix(Recipe):
    placed: tuple

    def render(self):
        rendered = {recipe: recipe.render() for recipe in {recipe for _, recipe in self.placed}}
        return dsp.mixed([(second, rendered[recipe]) for second, recipe in self.placed])


@dataclass(frozen=True)
class Scaled(Recipe):
    source: Recipe
    levels: float | tuple

    def render(self):
        samples = self.source.render()
        return samples * dsp.curve(self.levels, len(samples))[:, None]


@dataclass(frozen=True)
class Flutter(Recipe):
    source: Recipe
    hertz: float | tuple
    depth: float

    def render(self):
        samples = self.source.render()
        turns = np.cumsum(dsp.glide(self.hertz, len(samples))) / dsp.RATE
        return samples * (1 - self.depth * np.sin(np.pi * turns) ** 2)[:, None]


@dataclass(frozen=True)
class Cut(Recipe):
    source: Recipe
    seconds: float
    fade: float

    def render(self):
        samples = self.source.render()[:dsp.frames(self.seconds)]
        return np.pad(dsp.faded(samples, 0, self.fade), ((0, dsp.frames(self.seconds) - len(samples)), (0, 0)))


@dataclass(frozen=True)
class Room(Recipe):
    source: Recipe
    wet: float
    seconds: float

    def render(self):
        dry = self.source.render()
        echo = dsp.convolved(dry.mean(axis=1, keepdims=True), dsp.room(self.seconds, dry.shape[1]))
        return dsp.mixed([(0, dry), (0, echo * self.wet)])
