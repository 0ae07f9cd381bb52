"""The twenty pieces of the castle, in all their looks.

They are drawn in place on the map. The game's table fixes where a look lies inside its piece's node, so each node is
laid round its art, and each look is cut out to suit that spot.
"""

import functools
import math
from typing import NamedTuple

from content.common.particles import GOLD, MAGIC
from pack import HEIGHT, Panel, Rig, Sheet, motions, stack

art = Sheet("castle.svg")

_IDLE_SECONDS = 4
_ROOM_TO_MOVE = 8
_FINEST_SCALE = 0.5


class Part(NamedTuple):
    """A drawing of a skeleton. `pivot` is a point of the sheet, and `motion(animation, name)` keeps it moving."""

    name: str
    pivot: tuple = None
    motion: object = None


class Still(NamedTuple):
    file: str
    spot: tuple
    name: str

    def drawing(self):
        return art[self.name]

    def declare(self, pack, cut):
        pack.picture(f"game/P032_main/house_lv/{self.file}.png", cut.picture(self.drawing(), self.spot).centered())


class Moving(NamedTuple):
    file: str
    spot: tuple
    parts: list

    def drawing(self):
        return stack(*(art[part.name] for part in self.parts))

    def declare(self, pack, cut):
        rig = Rig()
        idle = rig.animation("aniIdle", _IDLE_SECONDS)
        for name, pivot, motion in self.parts:
            rig.part(name, cut.picture(art[name], self.spot), pivot=cut.point(pivot, self.spot) if pivot else (0, 0))
            if motion:
                motion(idle, name)
        pack.rig(f"game/skeleton/p032/{self.file}", rig)


class Cut:
    """A piece's node: twice as wide as its first look's spot lies from the left, and as high as its art."""

    def __init__(self, looks):
        left, top, width, height = stack(*(look.drawing() for look in looks)).box
        self.map_width, map_height = width + 2 * _ROOM_TO_MOVE, height + 2 * _ROOM_TO_MOVE
        node_width = 2 * looks[0].spot[0]
        self.scale = max(_FINEST_SCALE, math.ceil(100 * self.map_width / node_width) / 100)
        if self.scale > 1:
            self.scale, node_width = 1, self.map_width
        self.size = (node_width, math.ceil(map_height / self.scale))
        self.left = round(left + width / 2 - node_width * self.scale / 2)
        self.bottom = top + height + _ROOM_TO_MOVE

    def point(self, point, spot):
        """A point of the sheet, as seen from a spot of the node."""
        return (point[0] - self.left) / self.scale - spot[0], (point[1] - self.bottom) / self.scale + spot[1]

    def picture(self, drawing, spot):
        return drawing.scaled(1 / self.scale).moved(*self.point((0, 0), spot))


def _sway(angle, times):
    return functools.partial(motions.sway, angle=angle, times=times)


def _bob(by, times):
    return functools.partial(motions.bob, by=by, times=times)


def _twinkle(first, second):
    return lambda animation, name: animation.fade(name, {time: (first, second)[time % 2] for time in range(5)})


def _drip(animation, name):
    animation.move(name, {0: (0, 0), 2: (0, 0), 2.6: (0, -26, "quadIn"), 3: (0, 0, "hold")})
    animation.fade(name, {0: 0, 1.5: 1, 2.5: 1, 2.7: 0})


def _garland(side):
    return [Part(f"wire-{side}"), Part(f"bulbs-{side}-a", motion=_twinkle(1, 0.45)),
            Part(f"bulbs-{side}-b", motion=_twinkle(0.45, 1))]


def _mended(folder, spot, name):
    return [Still(f"{folder}/1", spot, f"{name}-old"), Still(f"{folder}/2", spot, name)]


_CRAB = Part("crab", motion=_bob((14, 0), 1))

# By number, back to front
PIECES = {
    17: [Moving("signbroke/signbroke", (289, 35), [Part("sign-post"), Part("sign-old", (681, 36), _sway(6, 1))]),
         Moving("signnew/signnew", (289, 35), [Part("rainbow"), Part("sign-star", (681, 70), _sway(7, 2))])],
    19: [Still("swimpool/1", (162, 35), "pool-old"),
         Moving("swimpool/swimpool", (159, 11), [Part("pool"), Part("duck", (562, 356), _sway(9, 2))])],
    18: _mended("slide", (114, 113), "slide"),
    13: _mended("parasol_ru", (99, 126.5), "parasol"),
    4: [Moving("flag/flagl", (24, 55), [Part("pole-left"), Part("rag-left", (549, 102), _sway(7, 3))]),
        Still("flag_l/2", (55, 34), "pennant")],
    5: [Moving("flag/flagr", (31, 23), [Part("pole-right"), Part("rag-right", (813, 102), _sway(7, 3))])],
    2: _mended("building", (431, 240), "walls"),
    3: _mended("door", (110, 84), "gate"),
    6: [Still("flower_ru/1", (94.5, 126.5), "vine")],
    11: [Moving("light/lightlu", (175, 118), _garland("left"))],
    12: [Moving("light/lightru", (143, 124), _garland("right"))],
    14: _mended("parterre_l", (158, 25), "bed-left"),
    15: _mended("parterre_r", (150, 25), "bed-right"),
    10: [Moving("lightf/lightf", (153, 0), [Part("lantern-glow", motion=_twinkle(1, 0.4)), Part("lanterns")])],
    16: [Still("rubbish01/1", (312, 45), "rubbish")],
    7: [Moving("flag/fountain", (107, 5), [Part("fountain-old"), Part("drip", motion=_drip)]),
        Moving("penquan/penquan", (107, 90),
               [Part("jet", (842, 328), functools.partial(motions.pulse, amount=0.1, times=4)), Part("fountain")])],
    8: [Still("grass_l/1", (54, 31), "grass-left")],
    9: [Still("grass_r/1", (50, 33), "grass-right")],
    20: _mended("tree_l", (99, 75), "tree"),
    1: [Moving("beach/beach01", (230, 12), [Part("beach-old"), _CRAB]),
        Moving("beach/beach02", (230, 12), [Part("beach"), Part("ball", (830, 724), _sway(40, 1)), _CRAB])],
}
_NEVER_REVEALED = (8, 9)


def nodes(pack):
    """Declares the looks and the sparkles that reveal them, and returns the pieces' empty nodes."""
    panels = []
    for number, looks in PIECES.items():
        cut = Cut(looks)
        for look in looks:
            look.declare(pack, cut)
        if number not in _NEVER_REVEALED:
            reach = cut.map_width / 2
            pack.particles(f"particles/d_{number:02}.plist", GOLD + MAGIC, count=round(40 + reach / 2), duration=2.6,
                           life=(0.5, 0.8), x=(-reach, reach), y=(-6, 6), angle=(60, 120), speed=(10, 70),
                           size=(22, 42), end_size=8, spin=(-120, 120), fade_in=0.1)
        panels.append(Panel(f"D_{number}", size=cut.size, scale=cut.scale, at=(cut.left, HEIGHT - cut.bottom)))
    return panels
