"""The iced-drink maker's screen. The glass stays in the middle, and the bar slides past it from tool to tool."""

import math

from pack import AS_DRAWN, MARGIN, ORIGIN, Group, Layout, Panel, Scroll, Sheet, Skeleton, Sprite, blank, motions, stack

from . import drink
from .crab import CRAB, LIFT_SECONDS
from .drink import FOLDER

art = Sheet("bar.svg")
beach = Sheet("../shell/beach.svg")
island = Sheet("../launch/island.svg")

POINT = (0, 0)
MIDDLE = 681
FOOT_Y = 120
# The glass is held at the middle of this area, which takes in most of the cream.
GRIP_SIZE = (260, 400)
GRIP_HEIGHT = GRIP_SIZE[1] / 2
BAR_PERIOD = 910
LOAD = ["glass", "plate", "plate02"]
UP, LEFT, RIGHT = (0, 800), (-1300, 0), (1300, 0)

# Position, scale and opacity of the carousel's places, declared from back to front
SWINGS = {4: ((MIDDLE, 520), 0.42, 0), 3: ((440, 500), 0.46, 0.8), 5: ((922, 500), 0.46, 0.8),
          2: ((320, 300), 0.72, 1), 6: ((1042, 300), 0.72, 1), 1: ((MIDDLE, 240), 1, 1)}
BUBBLES = [(430, 590), (280, 440), (420, 290), (932, 590), (1082, 440), (942, 290)]
# From the vertical, and from the middle of the cream
BOTTLES = [(-78, 300), (-34, 260), (34, 260), (78, 300)]
SYRUP_SPOTS = [(48, 100), (98, 92), (150, 94), (200, 102), (78, 148), (126, 140), (172, 152), (128, 198)]
# Position and angle on the cream, for each decoration
DECORATION_SLOTS = [((112, 272), -8), ((56, 226), -28), ((96, 250), -14), ((124, 276), -10), ((118, 270), -12),
                    ((62, 232), -24), ((76, 226), -20), ((120, 272), -10)]
BITES = [((214, 262), 1.1), ((70, 290), 1.3), ((216, 126), 1.05), ((70, 140), 1.15)]
LIST_SIZE = (168, 570)
LIST_AWAY = (520, 0)
# From the middle to each post of the cream cards' line
CARD_LINE_HALF = 334


def _picture(pack, name, drawing=None):
    return pack.picture(f"{FOLDER}/{name}.png", drawing or art[name])


def _backdrop(pack):
    palms = [island["palm"].scaled(1.5).moved(40, 540), island["palm"].scaled(1.3).flipped().moved(1330, 530)]
    return _picture(pack, "beach", stack(beach["shore"], *palms).boxed(*beach["shore"].box))


def _bar(pack, backdrop):
    awning, counter = _picture(pack, "awning"), _picture(pack, "counter")
    props = [(_picture(pack, name, art[name].scaled(0.85)), x) for name, x in (("fruit-bowl", 480), ("pot-plant", 370))]
    bays = [Group(f"bay{n}",
                  Sprite("awning", awning, at=(0, 768), anchor=(0, 1)),
                  Sprite("counter", counter, anchor=(0, 0)),
                  [Sprite("prop", file, at=(x, 176), anchor=ORIGIN) for file, x in props],
                  at=(-MARGIN + n * BAR_PERIOD, 0)) for n in range(3)]
    return Panel("bg01", Sprite("beach", backdrop, at=AS_DRAWN), Group("bar", bays))


def _carousel(pack, rope):
    seat = _picture(pack, "swing-seat")

    def swing(number, at, scale, opacity):
        spots = [Group("spot", at=(x, y)) for x in (20, 288) for y in (30, 200, 370)]
        load = Panel("glass_toooo",
                     [Sprite("line", rope, at=(x, -6), anchor=(0.5, 0)) for x in (-134, 134)],
                     Sprite("rope_w", seat, spots, anchor=ORIGIN),
                     [Sprite("cup", drink.glass_file(number, part), anchor=(0.5, 0)) for part in ("", "_1")],
                     size=POINT)
        return Panel(f"clip_layer{number:02}", load, size=POINT, at=at, scale=scale, opacity=opacity)

    return Panel("01_layer", [swing(number, *place) for number, place in SWINGS.items()],
                 Sprite("swipe", "game/common/arrow_duble.png", at=(MIDDLE, 130)))


def _glass(pack):
    return Sprite("glass", _picture(pack, "grip", blank(*GRIP_SIZE)),
                  Sprite("glass01", drink.glass_file(1), anchor=(0, 0)),
                  Sprite("glass01_1", drink.glass_file(1, "_1"), anchor=(0, 0)),
                  at=(MIDDLE, FOOT_Y + GRIP_HEIGHT))


def _juicing(pack, rope):
    bubble = _picture(pack, "fruit-bubble")
    fruits = [Panel(f"fruit{number}",
                    Sprite("puu", bubble),
                    Sprite("fruits", _picture(pack, f"fruit/fruit{number:02}", drink.art[name].fitted(120, 120))),
                    size=POINT, at=at) for number, ((name, _), at) in enumerate(zip(drink.FRUITS, BUBBLES), 1)]
    juicer = Panel("02_Juicer_layer",
                   [Sprite("line", rope, at=(x, 190), anchor=(0.5, 0)) for x in (-116, 116)],
                   Sprite("Juicer02", _picture(pack, "hopper"), anchor=ORIGIN),
                   Sprite("Juicer01", _picture(pack, "juicer"), anchor=ORIGIN),
                   Sprite("rocker", _picture(pack, "crank"), anchor=ORIGIN),
                   Group("g", at=(-48, 142)), Group("w", at=(48, 142)), Group("q", at=(0, 200)),
                   size=POINT, at=(MIDDLE, 500))
    return Panel("02_layer", Panel("02_layer", fruits), juicer)


def _cream_colors(pack):
    """The cards roll along a line between two posts, which hide them before they reach the buttons of a 4:3 screen."""
    cards = [Sprite(f"oard{color:02}", _picture(pack, f"oard/oard{color:02}", drink.art["card"].recolor(candy=paint)),
                    at=(0, 186), anchor=ORIGIN) for color, paint in enumerate(drink.CREAMS, 1)]
    rope = _picture(pack, "card-line", art["rope"].boxed(-8, -CARD_LINE_HALF, 16, CARD_LINE_HALF))
    post = _picture(pack, "post")
    line = Group("rope",
                 [Sprite("line", rope, anchor=(0.5, 0), angle=angle) for angle in (-90, 90)],
                 [Sprite("post", post, at=(x, 0), anchor=ORIGIN) for x in (-CARD_LINE_HALF, CARD_LINE_HALF)],
                 at=(MIDDLE, 1200))
    window = Panel("oard_panle", cards, size=(2 * CARD_LINE_HALF, 420), clip=True, at=(MIDDLE - CARD_LINE_HALF, 910))
    return Panel("04_layer", window, line, at=(0, 226))


def _syrups(pack):
    def bottle(number, paint, label, angle, distance):
        drawing = stack(art["bottle"].recolor(coral=paint), drink.art[label].scaled(0.52).moved(0, -24))
        at = (MIDDLE + distance * math.sin(math.radians(angle)), 440 + distance * math.cos(math.radians(angle)))
        return Sprite(f"nozzle{number:02}", _picture(pack, f"nozzle/bottle{number:02}", drawing),
                      Group("n", at=(64, 6)), at=at, angle=angle)

    bottles = [bottle(number, *syrup, *place) for number, (syrup, place) in enumerate(zip(drink.SYRUPS, BOTTLES), 1)]
    return Panel("05_layer", Panel("z", bottles))


def _list(name, tile, shelf, icons, **icon_options):
    width, height = LIST_SIZE
    items = [Sprite(f"item{number:02}", tile, Sprite("icon", icon, at=(78, 80), **icon_options),
                    Group("offset", at=(78, 70)), at=(width / 2, height + 80 - 160 * number))
             for number, icon in enumerate(icons, 1)]
    return Panel(name, Sprite("shelf", shelf, at=(width / 2, height / 2)),
                 Scroll("decorate", items, size=LIST_SIZE, vertical=True), size=LIST_SIZE, at=(1363 - width - 22, 26))


def _lists(pack):
    tile, shelf = _picture(pack, "tile"), _picture(pack, "shelf")
    decorations = [_picture(pack, f"decorate/decorate{number:02}", drawing.fitted(116, 116))
                   for number, drawing in enumerate(drink.DECORATIONS, 1)]
    straws = [_picture(pack, f"straw/straw{number:02}", drink.straw(*look))
              for number, look in enumerate(drink.STRAWS, 1)]
    slots = [Group(name, [Group(f"straw{number:02}", at=at, angle=14) for number in range(1, len(straws) + 1)])
             for name, at in (("glass01", (204, 364)), ("glass02", (204, 350)))]
    return [Panel("06_layer", _list("decorateLayer", tile, shelf, decorations)),
            Panel("07_layer", _list("strawLayer", tile, shelf, straws, scale=0.36, angle=14),
                  Group("glass_layer", slots, visible=False))]


def _creams(pack):
    bite = _picture(pack, "bite", drink.art["bite"])

    def cream(color):
        return Sprite(f"Ice{color:02}", drink.cream_file(color),
                      Group("tx", [Group("spot", at=at) for at in SYRUP_SPOTS]),
                      Group("zs", [Group(f"zs{number:02}", at=at, angle=angle)
                                   for number, (at, angle) in enumerate(DECORATION_SLOTS, 1)]),
                      Group("c", [Sprite("bite", bite, at=at, scale=scale) for at, scale in BITES]),
                      Panel("cj", size=(300, 360), at=(-30, 0)))

    return Panel("Ice", [cream(color) for color in range(1, len(drink.CREAMS) + 1)], visible=False)


def _serving(pack, backdrop):
    balloons = stack(*(art["balloon"].recolor(coral=paint).turned(angle).moved(x, 0)
                       for paint, angle, x in (("sun", -9, -136), ("grape", 17, 136))))
    tray = Panel("layer",
                 Sprite("balloons", _picture(pack, "balloons", balloons), anchor=ORIGIN),
                 Sprite("tray", f"{FOLDER}/tray.png", at=(0, -5)),
                 Group("Node", at=(0, GRIP_HEIGHT - 4)),
                 Sprite("arrow", "game/common/arrow.png", at=(250, 170), angle=180),
                 size=POINT, at=(400, 150))
    return Panel("02",
                 Sprite("beach", backdrop, at=AS_DRAWN),
                 Sprite("mat", _picture(pack, "beach-mat"), at=(930, 104)),
                 Group("rote", at=(972, 132)),
                 Sprite("stool", _picture(pack, "stool"), at=(872, 96), anchor=ORIGIN),
                 tray,
                 Panel("collision", Group("Node", at=(72, 36)), size=(280, 340), at=(800, 160)))


def _travel(layout, name, seconds):
    """The bar slides by one bay, and so ends looking as it began."""
    return layout.animation(name, seconds).move("bar", {0: (0, 0), seconds: (-BAR_PERIOD, 0)})


def _animate_glass_and_juice(layout):
    opening = layout.animation("aniglass01", 2, at_load=True)
    opening.move("01_layer", {0: UP, 1: (0, 0, "backOut")})
    motions.pop_in(opening, "swipe", at=1.6)
    away = layout.animation("anisling01", 0.6).move("01_layer", {0: (0, 0), 0.6: (*UP, "quadIn")})
    motions.pop_out(away, "swipe")
    drop = layout.animation("d", 0.7, at_load=True)
    drop.move("glass", {0: (0, 120), 0.25: (0, 150, "quadOut"), 0.7: (0, 0, "quadIn")})
    motions.pop_in(drop, ["plate", "plate02", "shadow01"])

    fruits = [f"fruit{number}" for number in range(1, len(BUBBLES) + 1)]
    arrive = layout.animation("anifruits01", 1.2, at_load=True)
    arrive.move("02_Juicer_layer", {0: (0, 420), 0.7: (0, 0, "backOut")})
    motions.stagger(motions.pop_in, arrive, fruits, at=0.4)
    motions.stagger(motions.pop_out, layout.animation("puu", 0.7), fruits)
    motions.slide_out(layout.animation("anifruits02", 0.9), "02_Juicer_layer", (0, 460), at=0.3, duration=0.6)

    layout.animation("crabcccccc", 1, at_load=True).move("03_layer/crab", {0: (950, 0), 1: (0, 0, "sineOut")})
    lifted = (0, 104)
    layout.animation("shadpw01", LIFT_SECONDS).move(LOAD, {0.1: (0, 0), LIFT_SECONDS: (*lifted, "backOut")})
    _travel(layout, "bg02", 2)
    down = layout.animation("shadpw02", 1.3).move(LOAD, {0: lifted, LIFT_SECONDS: (0, 0)})
    down.move("03_layer/crab", {LIFT_SECONDS: (0, 0), 1.3: (-1050, 0, "sineIn")})


def _animate_toppings(layout):
    motions.slide_in(layout.animation("cream", 0.7, at_load=True), "cream", (700, 0), duration=0.7)
    _travel(layout, "bg03", 1)

    bottles = [f"nozzle{number:02}" for number in range(1, len(BOTTLES) + 1)]
    motions.stagger(motions.slide_in, layout.animation("nozzle01", 0.8, at_load=True), bottles, offset=(0, 420))
    motions.stagger(motions.slide_out, layout.animation("nozzle02", 0.7), bottles, offset=(0, 420))
    change = _travel(layout, "bg05", 1.2)
    change.move(["plate", "plate02"], {0.2: (0, 0), 1: LEFT}).move("plate03", {0: RIGHT, 0.2: RIGHT, 1: (0, 0)})
    change.move("glass", {0: (0, 0), 0.5: (0, 130, "quadOut"), 0.7: (0, 130), 1.2: (0, 0, "bounceOut")})

    for name, panel, travel in (("qwe", "decorateLayer", "bg06"), ("asd", "strawLayer", "bg07")):
        motions.slide_in(layout.animation(f"{name}01", 0.6, at_load=True), panel, LIST_AWAY, duration=0.6)
        motions.slide_out(layout.animation(f"{name}02", 0.5), panel, LIST_AWAY, duration=0.5)
        motions.squash(_travel(layout, travel, 1), "glass", amount=0.05, at=0.6)

    serve = layout.animation("t", 1.3, at_load=True).move("02/layer", {0: UP, 1: (0, 0, "sineOut")})
    motions.pop_in(serve, "layer/arrow", at=1)


def build(pack):
    backdrop, rope = _backdrop(pack), _picture(pack, "rope")
    kitchen = Panel("01",
                    _bar(pack, backdrop),
                    Sprite("shadow01", _picture(pack, "stand-shadow"), at=(MIDDLE, FOOT_Y - 26)),
                    _carousel(pack, rope),
                    _cream_colors(pack),
                    Panel("03_layer", Skeleton("crab", CRAB, at=(MIDDLE, 62))),
                    Sprite("plate02", _picture(pack, "tray"), at=(MIDDLE, FOOT_Y - 4), anchor=ORIGIN),
                    Sprite("plate", _picture(pack, "saucer"), at=(MIDDLE, FOOT_Y + 6)),
                    Sprite("plate03", _picture(pack, "doily"), at=(MIDDLE, FOOT_Y + 2)),
                    _glass(pack),
                    _juicing(pack, rope),
                    Sprite("cream", _picture(pack, "bag"), Group("xifu", at=(90, 110)), Group("pz", at=(90, 266)),
                           at=(1050, 390), angle=215),
                    _syrups(pack),
                    _lists(pack))
    layout = Layout(kitchen, _serving(pack, backdrop), _creams(pack))
    _animate_glass_and_juice(layout)
    _animate_toppings(layout)
    pack.layout("game/json/P005_icedrink.json", layout)
