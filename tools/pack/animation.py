"""Keys, written the same way for the bones of a rig and the nodes of a layout."""

from . import ease as eases
from .errors import ContentError, require_known

DEFAULT_EASE = "sineInOut"
_TIME_DIGITS = 4


def pair(value):
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value)


def rgba(color):
    """(red, green, blue, alpha), each 0 to 255, of "#RGB", "#RRGGBB" or "#RRGGBBAA"."""
    digits = color.lstrip("#")
    digits = "".join(2 * digit for digit in digits) if len(digits) == 3 else digits
    if len(digits) not in (6, 8):
        raise ContentError(f'"{color}" is no colour')
    return tuple(bytes.fromhex(digits.ljust(8, "f")))


def sampled(function, start, end, rate=30):
    """Keys that follow function(part), where the part runs from 0 at `start` to 1 at `end`."""
    steps = max(1, round((end - start) * rate))
    values = (function(step / steps) for step in range(steps + 1))
    return {start + (end - start) * step / steps: (*(value if isinstance(value, tuple) else (value,)), "linear")
            for step, value in enumerate(values)}


class Animation:
    """Keys are {seconds: value}; a value may end with the name of the ease by which it is reached.

    A target is a name or a list of names. `at` delays all the keys. Calls add up, and return the animation.
    """

    def __init__(self, name, duration):
        if duration <= 0:
            raise ContentError(f'the animation "{name}" needs a duration above 0')
        self.name = name
        self.duration = duration
        self.events = []
        self._tracks = {}

    def move(self, target, keys, ease=DEFAULT_EASE, at=0):
        """(x, y) from where the target rests; y points up."""
        return self._key("move", target, keys, ease, at, lambda _, x, y: (x, y))

    def place(self, target, keys, ease=DEFAULT_EASE, at=0):
        """(x, y) in the parent's space."""
        def offset(name, x, y):
            rest = self._rest_position(name)
            return x - rest[0], y - rest[1]

        return self._key("move", target, keys, ease, at, offset)

    def scale(self, target, keys, ease=DEFAULT_EASE, at=0):
        """A factor, or one for x and one for y, on the resting scale."""
        return self._key("scale", target, keys, ease, at, lambda _, x, y=None: (x, x if y is None else y))

    def turn(self, target, keys, ease=DEFAULT_EASE, at=0):
        """Degrees clockwise from the resting angle."""
        return self._key("turn", target, keys, ease, at, lambda _, angle: (angle,))

    def fade(self, target, keys, ease="linear", at=0):
        """The opacity, 0 to 1."""
        return self._key("fade", target, keys, ease, at, lambda _, opacity: (opacity,))

    def tint(self, target, keys, ease="linear", at=0):
        return self._key("tint", target, keys, ease, at, lambda _, color: rgba(color)[:3])

    def show(self, target, keys, at=0):
        """True or False."""
        return self._key("show", target, keys, "hold", at, lambda _, shown: bool(shown))

    def picture(self, target, keys, at=0):
        """The name of a slot's attachment (or None), or the file of a sprite."""
        return self._key("picture", target, keys, "hold", at, lambda _, name: name)

    def event(self, time, name, string=None):
        self.events.append((self._checked_time(time), name, string))
        return self

    def tracks(self):
        """{(target, property): [(time, value, ease to the next key)]}, each track keyed at time 0."""
        tracks = {}
        for track, keys in self._tracks.items():
            times = sorted(keys)
            onward = [keys[time][1] for time in times[1:]] + [eases.HOLD]
            tracks[track] = [(time, keys[time][0], ease) for time, ease in zip(times, onward)]
            if times[0] > 0:
                tracks[track].insert(0, (0, keys[times[0]][0], eases.HOLD))
        return tracks

    def _check_target(self, target, prop):
        raise NotImplementedError

    def _rest_position(self, target):
        raise NotImplementedError

    def _checked_time(self, time):
        if not 0 <= round(time, _TIME_DIGITS) <= round(self.duration, _TIME_DIGITS):
            raise ContentError(f'a key at {time:g} s lies outside "{self.name}", which lasts {self.duration:g} s')
        return round(time, _TIME_DIGITS)

    def _key(self, prop, targets, keys, default_ease, delay, convert):
        for target in [targets] if isinstance(targets, str) else targets:
            self._check_target(target, prop)
            for time, value in keys.items():
                parts, ease = _split_ease(value, default_ease)
                track = self._tracks.setdefault((target, prop), {})
                time = self._checked_time(time + delay)
                # Where one motion begins at the end of another, the way there stays the earlier motion's.
                kept = time in track and time == self._checked_time(min(keys) + delay)
                track[time] = (convert(target, *parts), track[time][1] if kept else ease)
        return self


def _split_ease(value, ease):
    parts = list(value) if isinstance(value, (tuple, list)) else [value]
    if len(parts) > 1 and isinstance(parts[-1], str):
        ease = parts.pop()
    require_known("ease", ease, eases.NUMBERS)
    return (parts[0] if isinstance(parts[0], (tuple, list)) else parts), eases.NUMBERS[ease]
