"""The face mask: the table where it is mixed, and what puts it on and takes it off."""

import math

from pack import *
from pack import motions
from pack.plists import FOREVER

from .palette import AWAY, BASES, FOLDER, INGREDIENTS

art = Sheet("mask.svg")

MASK = f"{FOLDER}/mask"
BOWL = (681, 350)
BOWL_SIZE = 400
PASTE_SIZE = 330
POURING_ANGLE = 125
STICK_REACH = 84
# Round the eyes and the mouth, from between the eyes: x, y and scale of the middle row, and of one half
_MIDDLE_DABS = ((0, 92, 1), (0, 30, 0.8), (0, -122, 0.6))
_SIDE_DABS = ((62, 90, 1), (122, 78, 0.95), (156, 26, 0.85), (164, -28, 0.9), (140, -70, 1), (86, -84, 0.95),
              (48, -116, 0.65), (34, -34, 0.55))


def _piece(ingredient, stage):
    """Whole, chopped or stirred in."""
    name, paint = INGREDIENTS[ingredient - 1]
    return (art[name].fitted(72, 72), art["chunks"].paint(paint), art["specks"].paint(paint))[stage - 1].sized(80, 80)


def _build_pictures(pack):
    for base, (_, paint) in enumerate(BASES, 1):
        pack.picture(f"{MASK}/plaster/{base:02}.png", art["paste"].paint(paint))
        pack.picture(f"{MASK}/stick/{base:02}.png", art["spoon"].paint(paint))
        for ingredient, (name, tint) in enumerate(INGREDIENTS, 1):
            specks = art["specks"].paint(tint)
            pack.picture(f"{MASK}/plasterPic/{base}{ingredient}.png",
                         stack(art["dab"].recolor(sun=paint), specks.scaled(0.7).moved(2, -2)))
            pack.picture(f"{MASK}/dish/{base}{ingredient}.png",
                         stack(art["dish-cream"].paint(paint), specks.moved(-48, -34), specks.moved(4, -62),
                               art[name].fitted(60, 60).moved(52, -42), art["dish"]).sized(220, 220))
    for ingredient in range(1, len(INGREDIENTS) + 1):
        for stage in (1, 2, 3):
            pack.picture(f"{MASK}/stock/B/items/{ingredient:02}/{stage:03}.png", _piece(ingredient, stage))


def _build_clock(pack):
    rig = Rig()
    rig.bone("clock")
    for name, angle in (("bellL", -36), ("bellR", 36)):
        rig.part(name, art["clock-bell"], parent="clock", angle=angle)
    rig.part("body", art["clock-body"], parent="clock")
    rig.part("short", art["clock-short"], parent="clock")
    rig.part("long", art["clock-long"], parent="clock")

    run = rig.animation("aniRun", 3.5)
    rings_at = run.duration - 1.3
    run.turn("long", {0: 0, rings_at: 720}, ease="linear").turn("short", {0: 0, rings_at: 120}, ease="linear")
    rattle = {rings_at + 0.07 * beat: 7 * (-1) ** beat for beat in range(1, 15)}
    run.turn(["clock", "bellL", "bellR"], {0: 0, rings_at: 0, **rattle, run.duration: 0})
    run.scale("clock", {0: 1, rings_at: 1, rings_at + 0.15: (1.15, "backOut"), run.duration - 0.25: 1.15,
                        run.duration: 1})
    pack.rig("game/skeleton/P001/clock/clock", rig)


def _ingredient_layer(stage, count):
    def place(index):
        reach, angle = 122 * math.sqrt((index + 0.4) / count), 2.4 * index + stage
        return reach * math.cos(angle), reach * math.sin(angle)

    file = f"{MASK}/stock/B/items/01/{stage:03}.png"
    return Panel(f"layer_{stage:02}", [Sprite(f"piece{index}", file, at=place(index)) for index in range(count)],
                 size=(0, 0), at=(PASTE_SIZE / 2, PASTE_SIZE / 2))


def _stocks(pack):
    saucer = pack.picture(f"{MASK}/saucer.png", art["saucer"])
    icons = {"a": [art["pouch"].swap(emblem=f"emblem-{emblem}").paint(paint).scaled(0.9) for emblem, paint in BASES],
             "b": [art[name].fitted(100, 100).sized(116, 116) for name, _ in INGREDIENTS]}
    for (kind, pictures), x in zip(icons.items(), (290, 1073)):
        for number, picture in enumerate(pictures, 1):
            file = pack.picture(f"{MASK}/stock/{kind.upper()}/{number:02}.png", picture)
            yield Panel(f"{kind}_{number:02}", Sprite("saucer", saucer), Sprite("icon", file), size=(0, 0),
                        at=(x, 690 - 148 * number))


def mixing_table(pack):
    _build_pictures(pack)
    _build_clock(pack)
    spoon = pack.picture(f"{MASK}/stick/clean.png", art["spoon"].hide("dollop"))
    drops = [art["specks"].paint(paint) for paint in ("cream", "sun", "cream")]
    pour = pack.particles("particles/pour.plist", drops, count=26, duration=FOREVER, life=(0.4, 0.55), x=(-8, 8),
                          angle=(290, 330), speed=(90, 170), gravity=(0, -1100), size=(34, 56), spin=(-200, 200))
    middle = BOWL_SIZE / 2
    return [
        Panel("bowlLayer",
              Sprite("bowl", pack.picture(f"{MASK}/bowl.png", art["bowl"]), at=BOWL, anchor=ORIGIN),
              Sprite("plaster", pack.picture(f"{MASK}/plaster/00.png", blank(PASTE_SIZE, PASTE_SIZE)),
                     _ingredient_layer(1, 7), _ingredient_layer(2, 12), _ingredient_layer(3, 18), at=BOWL),
              Panel("Layer", Sprite("stick", spoon, at=(middle + STICK_REACH, middle), anchor=ORIGIN),
                    size=(BOWL_SIZE, BOWL_SIZE), anchor=(0.5, 0.5), at=BOWL)),
        Panel("stickLayer", Sprite("spoon", spoon, anchor=ORIGIN), size=(0, 0), at=(BOWL[0] + STICK_REACH, BOWL[1])),
        Panel("stockLayer", list(_stocks(pack))),
        Panel("bagLayer", Emitter("particle", pour, at=(0, 70), angle=-POURING_ANGLE),
              Sprite("items", f"{MASK}/stock/A/01.png", scale=1.3), size=(0, 0), at=(570, 590), angle=POURING_ANGLE),
    ]


def dabs(at):
    places = [*_MIDDLE_DABS, *((side * x, y, scale) for x, y, scale in _SIDE_DABS for side in (-1, 1))]
    return Panel("face", [Sprite(f"dab{index:02}", f"{MASK}/plasterPic/11.png", at=(x, y), scale=scale,
                                 angle=47 * index % 70 - 35) for index, (x, y, scale) in enumerate(places, 1)],
                 size=(0, 0), at=at)


def dish_and_towel(pack):
    return [
        Panel("plasterLayer", Sprite("plaster", f"{MASK}/dish/11.png", at=(1020, 130))),
        Panel("towel", Sprite("cloth", pack.picture(f"{MASK}/towel.png", art["towel"])), Sprite("offset", at=(10, -20)),
              Panel("collision", size=(130, 120), at=(-65, -60)), size=(0, 0), at=(1030, 250)),
    ]


def animate(layout):
    columns = {side: [f"{kind}_{number:02}" for number in range(1, len(table) + 1)]
               for side, kind, table in ((-1, "a", BASES), (1, "b", INGREDIENTS))}
    enter, leave = layout.animation("stockIn", 0.8, at_load=True), layout.animation("stockOut", 0.65)
    for side, stocks in columns.items():
        motions.stagger(motions.slide_in, enter, stocks, offset=(side * AWAY, 0))
        motions.stagger(motions.slide_out, leave, stocks, offset=(side * AWAY, 0))

    # This spoon only makes the entrance: where it lands, the one that stirs takes over.
    stick = layout.animation("stickIn", 0.8)
    stick.move("stickLayer", {0: (260, 460), 0.2: (260, 460), 0.8: (0, 0, "backOut")})
    stick.fade("stickLayer", {0: 1, 0.8: (0, "hold")})

    role = layout.animation("roleIn", 0.8, at_load=True)
    role.move("roleLayer", {0: (-950, 0), 0.8: (0, 0, "backOut")})
    motions.slide_in(layout.animation("dishIn", 0.5, at_load=True), "plasterLayer", (0, -300))
    motions.slide_in(layout.animation("towelIn", 0.5, at_load=True), "towel", (AWAY, 0))
