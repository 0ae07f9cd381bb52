"""The eases, by the numbers of tavro::Ease."""

import math

HOLD = -1
LINEAR = 0


def _bounce(t):
    x = (1 - t) * 2.75
    middle, half = (0, 1) if x < 1 else (1.5, 0.5) if x < 2 else (2.25, 0.25) if x < 2.5 else (2.625, 0.125)
    return half * half - (x - middle) ** 2


_IN_CURVES = {
    "sine": lambda t: 1 - math.cos(t * math.pi / 2),
    "quad": lambda t: t**2,
    "cubic": lambda t: t**3,
    "quart": lambda t: t**4,
    "quint": lambda t: t**5,
    "expo": lambda t: 2 ** (10 * (t - 1)),
    "circ": lambda t: 1 - math.sqrt(1 - t * t),
    "elastic": lambda t: 2 ** (10 * (t - 1)) * math.cos((t - 1) * 2 * math.pi / 0.3),
    "back": lambda t: t * t * (2.70158 * t - 1.70158),
    "bounce": _bounce,
}
_FORMS = ("In", "Out", "InOut")
_NAMES = ["hold", "linear", *(family + form for family in _IN_CURVES for form in _FORMS)]
NUMBERS = {name: number for number, name in enumerate(_NAMES, HOLD)}


def progress(ease, t):
    if ease == HOLD or t <= 0:
        return 0
    if ease == LINEAR or t >= 1:
        return min(t, 1)
    family, form = divmod(ease - 1, len(_FORMS))
    curve = list(_IN_CURVES.values())[family]
    if _FORMS[form] == "In":
        return curve(t)
    if _FORMS[form] == "Out":
        return 1 - curve(1 - t)
    return curve(2 * t) / 2 if t < 0.5 else 1 - curve(2 - 2 * t) / 2


def value_at(keys, time):
    """The value of a track of (time, value, ease to the next key). Values that tween are tuples of numbers."""
    index = max((index for index, key in enumerate(keys) if key[0] <= time), default=0)
    start, value, ease = keys[index]
    if index + 1 == len(keys) or ease == HOLD or time <= start:
        return value
    end, goal, _ = keys[index + 1]
    part = progress(ease, (time - start) / (end - start))
    return tuple(a + (b - a) * part for a, b in zip(value, goal))
