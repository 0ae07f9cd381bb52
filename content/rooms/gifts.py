"""What stands for the six games in a room: their items in the bar, their gift boxes, and the stars inside those."""

from pack import Rig, Sheet, motions, stack

from .tiles import art

_beach = Sheet("../shell/beach.svg")

# Each game's paint and emblem
GAMES = {
    1: ("candy", art["brush"].turned(32)),
    2: ("sky", _beach["bathtub"]),
    3: ("mango", art["surfboard"].turned(40)),
    4: ("leaf", art["scallop"].paint("candy")),
    5: ("coral", art["iced-drink"]),
    6: ("grape", art["oyster"]),
}
_ITEMS = "game/P032_main/Items"
_SKELETONS = "game/skeleton/p032"


def build(pack):
    pack.picture("game/P032_main/scrollBar.png", art["bar"])
    for game, (paint, emblem) in GAMES.items():
        tile = art["game-tile"].paint(f"{paint}-box")
        pack.picture(f"{_ITEMS}/Gift/{game:03}.png", tile)
        pack.picture(f"{_ITEMS}/Star/{game:03}.png",
                     stack(tile, emblem.fitted(78, 78), art["star"].fitted(40, 40).moved(29, 29)))
    pack.rig(f"{_SKELETONS}/invitation1-6/invitation", _invitation())
    pack.rig(f"{_SKELETONS}/giftbox1-6/giftbox", _gift_box())
    pack.rig(f"{_SKELETONS}/exp/exp", _star())


def _invitation():
    rig = Rig()
    rig.part("light", art["shimmer"].scaled(0.6), opacity=0)
    rig.part("emblem")
    rig.part("gift", art["gift"].fitted(44, 46), at=(30, -26))
    for game, (_, emblem) in GAMES.items():
        rig.skin(f"invitation{game}", {"emblem": emblem.fitted(80, 80)})

    idle = rig.animation("aniIdle", 2.4)
    motions.sway(idle, "emblem", 4)
    motions.pulse(idle, "gift", 0.06, times=2)

    light = rig.animation("aniLight", 0.9)
    light.fade("light", {0: 0, 0.25: 1, 0.9: 0})
    motions.bounce(light, "emblem", height=22)
    motions.wiggle(light, "gift", 16, at=0.2)
    return rig


def _gift_box():
    rig = Rig()
    rig.part("glow", art["shimmer"], opacity=0.7)
    rig.bone("gift", at=(0, -56))
    rig.part("box", parent="gift", at=(0, 56))
    rig.part("lid", parent="gift", at=(0, 56))
    for game, (paint, emblem) in GAMES.items():
        rig.skin(f"giftbox{game}", {"box": stack(art["box"].recolor(grape=paint), emblem.fitted(42, 42).moved(0, 26)),
                                    "lid": art["lid"].recolor(grape=paint)})

    idle = rig.animation("aniIdle", 2)
    motions.pulse(idle, "glow", 0.1)
    motions.wiggle(idle, "gift", 7, at=0.6)

    opening = rig.animation("aniOpen", 1.3)
    opening.turn("gift", {0: 0, 0.1: -9, 0.2: 9, 0.3: -11, 0.4: 11, 0.5: 0})
    opening.scale("gift", {0: 1, 0.5: 1.2, 0.68: (1.45, 0.9), 0.82: (1.1, 1.45, "quadOut"), 1: 1.25, 1.1: 1.25,
                           1.3: (0, "backIn")})
    opening.move("lid", {0: (0, 0), 0.72: (0, 0), 1.15: (50, 150, "quadOut")})
    opening.turn("lid", {0: 0, 0.72: 0, 1.15: (50, "quadOut")})
    opening.fade("lid", {0: 1, 0.95: 1, 1.15: 0})
    opening.scale("glow", {0: 1, 0.7: 1, 0.9: (2.2, "quadOut"), 1.3: 0.4})
    opening.event(0.75, "open")
    return rig


def _star():
    rig = Rig()
    rig.part("star", art["happy-star"].fitted(80, 78, margin=0))
    collect = rig.animation("aniGet", 0.45)
    collect.scale("star", {0: 1, 0.08: (1.2, 0.8), 0.25: (1.35, "quadOut"), 0.45: 1})
    collect.turn("star", {0: 0, 0.08: 0, 0.45: (360, "quadOut")})
    return rig
