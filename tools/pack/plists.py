"""The resources that are property lists: particles and curves."""

import math
import plistlib

from .animation import pair, rgba
from .errors import ContentError

FOREVER = -1
BURST_SECONDS = 0.1


def particles(texture, picture_count, *, count, duration=BURST_SECONDS, life=1, x=0, y=0, angle=(0, 360), speed=0,
              gravity=(0, 0), radial=0, tangential=0, drag=0, size=32, end_size=None, rotation=0, spin=0, color="#FFF",
              end_color=None, fade_in=0, fade_out=0.3, additive=False):
    """`count` particles are emitted over `duration`; for FOREVER, so many are alive at a time.

    A (low, high) range may stand for any number but the gravity, the drag and the fades.
    """
    lifetime = pair(life)
    if count < 1 or min(lifetime) <= 0 or (duration <= 0 and duration != FOREVER):
        raise ContentError("particles need a count, a life and a duration above 0")
    rate = count / (sum(lifetime) / 2 if duration == FOREVER else duration)
    data = {
        "texture": texture, "pictureCount": picture_count, "additive": additive, "duration": duration,
        "maxParticles": math.ceil(rate * max(lifetime)) if duration == FOREVER else count, "emissionRate": rate,
        "gravityX": gravity[0], "gravityY": gravity[1], "drag": drag, "fadeIn": fade_in, "fadeOut": fade_out,
        "startColor": bytes(rgba(color)).hex(), "endColor": bytes(rgba(end_color or color)).hex(),
    }
    ranges = {"life": life, "x": x, "y": y, "angle": angle, "speed": speed, "radialAcceleration": radial,
              "tangentialAcceleration": tangential, "startSize": size,
              "endSize": size if end_size is None else end_size, "rotation": rotation, "spin": spin}
    for key, value in ranges.items():
        low, high = pair(value)
        data[key], data[key + "Variance"] = (low + high) / 2, abs(high - low) / 2
    return plistlib.dumps(data)


def curves(paths):
    """Each path is a list of points: (x, y) to pass through smoothly, or (anchor, incoming, outgoing) in full."""
    entries, indices = [], []
    for path in paths:
        if len(path) < 2:
            raise ContentError("a curve needs two points")
        anchors = [each if len(each) == 2 else each[0] for each in path]
        indices.append(",".join(str(len(entries) + index) for index in range(len(path))))
        for index, each in enumerate(path):
            if len(each) == 2:
                before, after = anchors[max(index - 1, 0)], anchors[min(index + 1, len(path) - 1)]
                dx, dy = (after[0] - before[0]) / 6, (after[1] - before[1]) / 6
                each = (each, (each[0] - dx, each[1] - dy), (each[0] + dx, each[1] + dy))
            entries.append("|".join(f"{{{round(x, 2):g},{round(y, 2):g}}}" for x, y in each))
    return plistlib.dumps({"points": entries, "curves": indices})
