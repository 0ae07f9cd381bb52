"""What lies on the sea bed: pearls, chests, stones and the key."""

from content.common.particles import GOLD
from content.common.particles import art as sparks
from pack import Panel, Rig, Sheet, Sprite, motions
from pack.plists import FOREVER

art = Sheet("seabed.svg")
FOLDER = "game/P006_seabed"
POINT = (0, 0)
STONE_PAINTS = ("sky", "coral", "leaf", "mango", "lagoon")
CHEST_MIDDLE = (0, 74)
CHEST_PEARL = 88
# Each place with the kinds of item that the arrangements put on it
PLACES = (((600, 66), (1, 2, 13)), ((870, 56), (1, 2, 9)), ((370, 50), (7, 11, 16)), ((1310, 486), (4, 6, 10)),
          ((1590, 426), (3, 16)), ((2000, 366), (2, 4, 6, 9)), ((2150, 66), (6, 8)), ((2560, 52), (3, 7, 13)),
          ((2850, 66), (11, 14, 16)), ((3130, 54), (2, 3, 13)))


def _pearl(height):
    return Sprite("pearl", f"{FOLDER}/big_pearl.png", at=(0, height))


def _chest(folder, content=None):
    return [content,
            Sprite("box", f"{FOLDER}/boxes/{folder}/00.png", at=CHEST_MIDDLE),
            Sprite("cover", f"{FOLDER}/boxes/{folder}/cover.png", at=CHEST_MIDDLE)]


def _sprites(kind):
    if 5 <= kind <= 14:
        stone = Sprite("stone", f"{FOLDER}/stone{(kind - 3) // 2}.png", at=(0, 52))
        return [_pearl(40) if kind % 2 == 0 else None, stone]
    return {1: lambda: [Sprite("clam", f"{FOLDER}/clam.png", at=(0, 54)), _pearl(52)],
            2: lambda: _chest("lock", _pearl(CHEST_PEARL)),
            3: lambda: _chest("unlock"),
            4: lambda: _chest("unlock", _pearl(CHEST_PEARL)),
            16: lambda: _chest("unlock", Sprite("key", f"{FOLDER}/boxes/lock/key.png", at=(0, 88)))}[kind]()


def places():
    return [Panel(f"place{number:02}", [Panel(f"{kind:02}", _sprites(kind), size=POINT, visible=False) for kind in kinds],
                  size=POINT, at=at) for number, (at, kinds) in enumerate(PLACES, 1)]


def _breath():
    rig = Rig()
    for number, scale in enumerate((0.36, 0.24, 0.16)):
        rig.part(f"bubble{number}", sparks["bubble"].scaled(scale))
    rise = rig.animation("aniUp", 2.2)
    for number in range(3):
        name, start = f"bubble{number}", 0.2 * number
        rise.move(name, {start: (0, 0), start + 0.6: (14, 50), start + 1.2: (-10, 130), start + 1.8: (12, 230)})
        motions.pop_in(rise, name, at=start)
        motions.fade_out(rise, name, at=start + 1.5)
    return rig


def build(pack):
    for folder, paints, lock in (("unlock", {}, "clasp"), ("lock", {"wood": "coral"}, "padlock")):
        chest = art["chest"].recolor(**paints).hide("clasp")
        pack.pictures(f"{FOLDER}/boxes/{folder}", {
            "00": art["chest"].recolor(**paints).show(lock),
            "01": chest.hide("lid-shut").show("lid-open"),
            "cover": art["chest-cover"].recolor(**paints),
        })
    pack.pictures(FOLDER, {
        "boxes/lock/key": art["key"].centered().scaled(0.9).sized(104, 100),
        "boxes/lock/window": art["key-wish"].boxed(0, -164, 164, 164),
        "big_pearl": art["pearl"].scaled(1.3).sized(100, 100),
        "clam": art["oyster"].hide("pearl").scaled(1.1),
        "pearl": art["pearl"],
        "key": art["key"].fitted(62, 62),
        "infoUi/frame": art["badge"].centered(),
        "infoUi/arrow": art["badge-arrow"],
        **{f"stone{number}": art["boulder"].swap(outline=f"outline-{number}").recolor(sky=paint).boxed(-92, -130, 184, 140)
           for number, paint in enumerate(STONE_PAINTS, 1)},
    })
    pack.rig("game/skeleton/P006/air/air", _breath())
    pack.particles("particles/tips.plist", GOLD[:2], count=6, duration=FOREVER, life=(0.7, 1.1), x=(-44, 44), y=(-20, 44),
                   angle=(70, 110), speed=(10, 40), size=(24, 40), end_size=10, spin=(-90, 90), fade_in=0.2)
    pack.particles("particles/tap_target.plist", [art["ring"]], count=3, duration=0.4, life=0.6, size=20, end_size=140,
                   fade_out=0.5)
