"""Shared motions. Each keys a bone or node of an animation from `at` on, and leaves it at rest unless it says so.

Those without a duration of their own fill the rest of the animation and repeat seamlessly.
"""

import math

from .animation import sampled


def _swing(animation, at, times, phase, value):
    """Keys that follow value(wave), for a wave that swings between -1 and 1 until the animation ends."""
    span = animation.duration - at
    return sampled(lambda part: value(math.sin(2 * math.pi * (times * part - phase))), at, animation.duration,
                   rate=min(30, 16 * times / span))


def breathe(animation, target, amount=0.02, times=1, at=0):
    step = (animation.duration - at) / (2 * times)
    keys = {index * step: (1 - amount / 2, 1 + amount) if index % 2 else 1 for index in range(2 * times + 1)}
    animation.scale(target, keys, at=at)


def pulse(animation, target, amount=0.08, times=1, phase=0, at=0):
    animation.scale(target, _swing(animation, at, times, phase, lambda wave: 1 + amount * wave))


def sway(animation, target, angle=5, times=1, phase=0, at=0):
    """`phase` is the part of a swing by which the target lags."""
    animation.turn(target, _swing(animation, at, times, phase, lambda wave: angle * wave))


def bob(animation, target, by=(0, 8), times=1, phase=0, at=0):
    animation.move(target, _swing(animation, at, times, phase, lambda wave: (by[0] * wave, by[1] * wave)))


def ring(animation, target, angle=9, times=9):
    """Shows the target and pops it in, larger than life, and shakes it like a ringing bell until the animation ends."""
    animation.show(target, {0: True}).scale(target, {0: 0, 0.3: (1.3, "backOut")})
    sway(animation, target, angle=angle, times=times)


def spin(animation, target, turns=1, at=0):
    animation.turn(target, {at: 0, animation.duration: 360 * turns}, ease="linear")


def pop_in(animation, target, at=0, duration=0.3):
    animation.scale(target, {0: 0, 0.6 * duration: (1.15, "quadOut"), duration: 1}, at=at)


def pop_out(animation, target, at=0, duration=0.25):
    """Leaves the target at scale 0."""
    animation.scale(target, {0: 1, 0.35 * duration: 1.12, duration: (0, "quadIn")}, at=at)


def fade_in(animation, target, at=0, duration=0.2):
    animation.fade(target, {0: 0, duration: 1}, at=at)


def fade_out(animation, target, at=0, duration=0.2):
    """Leaves the target transparent."""
    animation.fade(target, {0: 1, duration: 0}, at=at)


def slide_in(animation, target, offset, at=0, duration=0.5):
    animation.move(target, {0: offset, duration: (0, 0, "backOut")}, at=at)


def slide_out(animation, target, offset, at=0, duration=0.4):
    """Leaves the target at the offset."""
    animation.move(target, {0: (0, 0), duration: (*offset, "backIn")}, at=at)


def squash(animation, target, amount=0.1, at=0, duration=0.4):
    keys = {0: 1, 0.2: (1 + amount, 1 - amount, "quadOut"), 0.55: (1 - amount / 2, 1 + amount / 2), 1: 1}
    animation.scale(target, _stretched(keys, duration), at=at)


def bounce(animation, target, height=60, at=0, duration=0.7):
    """A jump: crouch, stretch, fall, land."""
    path = {0: (0, 0), 0.15: (0, 0), 0.45: (0, height, "quadOut"), 0.72: (0, 0, "quadIn"), 1: (0, 0)}
    shape = {0: 1, 0.15: (1.1, 0.9), 0.27: (0.93, 1.08), 0.45: 1, 0.7: (0.96, 1.04), 0.8: (1.1, 0.9, "quadOut"), 1: 1}
    animation.move(target, _stretched(path, duration), at=at)
    animation.scale(target, _stretched(shape, duration), at=at)


def wiggle(animation, target, angle=8, at=0, duration=0.6):
    keys = {0: 0, 0.15: -angle, 0.38: angle, 0.6: -0.6 * angle, 0.8: 0.3 * angle, 1: 0}
    animation.turn(target, _stretched(keys, duration), at=at)


def arc(animation, target, start, end=(0, 0), height=120, at=0, duration=0.6):
    """A throw between two offsets from the resting place. Leaves the target at the second."""
    def point(part):
        x, y = (a + (b - a) * part for a, b in zip(start, end))
        return x, y + 4 * height * part * (1 - part)

    animation.move(target, sampled(point, at, at + duration))


def stagger(motion, animation, targets, at=0, gap=0.08, **options):
    """The same motion on several targets, one shortly after the other."""
    for index, target in enumerate(targets):
        motion(animation, target, at=at + index * gap, **options)


def _stretched(keys, duration):
    return {part * duration: value for part, value in keys.items()}
