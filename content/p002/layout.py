"""The layout of the bath: the tub, the photo studio, the poster's easel and the promenade where it is shown."""

import math

from pack import *
from pack import motions

from content.pets import portraits

from .effects import SIGN, stages, tools

stickers = Sheet("stickers.svg")
island = Sheet("../launch/island.svg")

FOLDER = "game/P002_model"
TAB = "game/common/frame/tap_0.png"

PET_IN_TUB = (680, 52)
EASEL = (550, 322)
# Rows of foam: the height above the pet's feet, and the count. The shower's jet must reach the lowest and the highest.
FOAM_ROWS = ((140, 3), (192, 5), (244, 6), (296, 6), (348, 6), (400, 5), (444, 3))
FOAM_SPACING = 58

BACKGROUNDS = [stickers[f"bg-{name}"] for name in ("beach", "meadow", "reef", "night", "sweets", "circus")]
TITLES = [stickers[name] for name in stickers.ids("title-")]
ORNAMENTS = [stickers["star"], stickers["heart"], stickers["balloons"], stickers["butterfly"], stages["duck"],
             stickers["flower"], stickers["strawberry"], stickers["fish"], stickers["scallop"].paint("grape"),
             stickers["gift"], stickers["starfish"].paint("mango"), stickers["watermelon"]]
# Of each tab: its symbol, and the files of its stickers
TABS = {
    "posterbg": (stickers["landscape"], "bg", BACKGROUNDS),
    "title": (stickers["title-ribbon"], "title", TITLES),
    "orn": (stickers["butterfly"], "orn", [each.fitted(124, 124) for each in ORNAMENTS]),
}
CELL = (138, 128)
LIST_HEIGHT = 552


def picture(pack, name, drawing):
    return pack.picture(f"{FOLDER}/{name}.png", drawing)


def backdrop(pack, name, drawing):
    return Sprite(name, picture(pack, f"bg/{drawing}", stages[drawing]), at=CENTER)


def tool(pack, name, drawing, points, **options):
    """`points` names places in the drawing: "offset" goes under the finger, and "p" does the work."""
    left, top, _, height = drawing.box
    markers = [Sprite(marker, at=(x - left, top + height - y)) for marker, (x, y) in points.items()]
    return Sprite(name, picture(pack, f"prop_01/{name}", drawing), markers, visible=False, **options)


def foam(pack):
    file = picture(pack, "prop_01/foam", tools["foam"].scaled(1.15).centered())
    places = [((column - (count - 1) / 2) * FOAM_SPACING, y) for y, count in FOAM_ROWS for column in range(count)]
    return [Sprite(f"bubble{index:02}", file, at=(x + 6, y + 7 * math.sin(2.4 * index)), scale=0.6,
                   angle=50 * math.sin(1.7 * index)) for index, (x, y) in enumerate(places, 1)]


def bath(pack):
    picture(pack, "prop_01/brush01", tools["pen"])
    picture(pack, "prop_01/hair_s01", tools["pen"])
    picture(pack, "prop_01/hair_x", tools["oil"].show("mist").change("pump", transform="translate(0 10)"))
    cloud = picture(pack, "bg/cloud", island["cloud"].fitted(190, 100))
    # The second pair takes the place of the first when the drift starts again.
    clouds = [Sprite("puff", cloud, at=(x + lap * WIDTH, y), scale=scale)
              for lap in (0, 1) for x, y, scale in ((420, 690, 1), (1060, 716, 0.7))]
    return Panel(
        "game01",
        backdrop(pack, "sr_bg", "terrace"),
        Panel("loopLayer", Panel("cloud", clouds)),
        Sprite("duck", picture(pack, "bg/duck", stages["duck"]), at=(505, 104), scale=0.8, flip_x=True),
        Panel("crablayer", Sprite("crab"), Panel("bubblelayer", foam(pack), size=(0, 0)), size=(0, 0), at=PET_IN_TUB),
        Sprite("tub", picture(pack, "bg/tub", stages["tub"]), at=AS_DRAWN),
        tool(pack, "brush", tools["scrubber"], {"p": (0, 14), "offset": (34, -30)}, at=(1030, 290), angle=-12),
        # The oil lands half a pen to the right of "p".
        tool(pack, "hair_s", tools["oil"], {"p": (-54, 0), "offset": (46, 30)}, at=(1040, 290)),
        tool(pack, "xzq", tools["shampoo"], {"offset": (30, -40)}, at=(980, 250)),
        tool(pack, "shower", tools["shower"], {"offset": (0, -70)}, at=(1000, 600), anchor=(0.5, 0.16)),
        tool(pack, "comb", tools["comb"], {"offset": (56, -10)}, at=(1040, 300), angle=20),
    )


def studio(pack):
    picture(pack, "prop_02/border", tools["photo-card"])
    poses = (("happy", "cheer", "mango"), ("glad", "shy", "candy"), ("wink", "dance", "leaf"))
    buttons = []
    for index, (face, pose, paint) in enumerate(poses):
        # Each pet's own; the game swaps the first pet's for the one in the studio.
        files = [picture(pack, f"prop_02/pose{index + 1:02}/animal{pet:02}",
                         stack(tools["button"].paint(paint).scaled(1.35),
                               portraits.figure(pet, face, pose).scaled(0.38).moved(0, 62)))
                 for pet in range(1, 6)]
        buttons.append(Sprite(f"prop{index + 1:02}", files[0], at=(290, 490 - 165 * index)))
    return Panel(
        "game02",
        backdrop(pack, "kr_bg", "studio"),
        Sprite("crab", at=(660, 124)),
        Panel("cameralayer",
              Sprite("dian", None, Sprite("dian02", picture(pack, "prop_02/place", tools["photo-place"].centered())),
                     at=(1230, 150)),
              Sprite("camera", picture(pack, "prop_02/camera", tools["camera"]), at=(1230, 390)),
              Panel("buttonlayer", buttons)),
    )


def sticker_list(pack, kind):
    _, prefix, drawings = TABS[kind]
    middle = (CELL[0] / 2, CELL[1] / 2)
    cells = []
    for number, drawing in enumerate(drawings, 1):
        picture(pack, f"prop_03/{kind}/{prefix}_{number:02}", drawing)
        icon = picture(pack, f"prop_03/{kind}/icon_{number:02}",
                       drawing.fitted(*((112, 100) if kind == "title" else (92, 92))).sized(116, 116))
        cells.append(Panel(f"cell{number:02}", Sprite("bar_click", TAB, at=middle), Sprite("ico01", icon, at=middle),
                           Sprite("point", at=(middle[0], middle[1] - 24)),
                           size=CELL, at=(0, LIST_HEIGHT - number * CELL[1])))
    return Panel(f"ui02_{kind}",
                 Sprite("shelf", f"{FOLDER}/tool/shelf.png", at=(82, 296)),
                 Scroll(f"{kind}_pannel", cells, size=(CELL[0], LIST_HEIGHT), vertical=True, at=(13, 24)),
                 size=(164, 600), anchor=(1, 0.5), at=(1226, 320))


def tab(pack, kind, y):
    symbol = picture(pack, f"tool/tab_{kind}", TABS[kind][0].fitted(100, 84).sized(124, 124))
    return Panel(kind, Sprite("tap", TAB), Sprite("prop", symbol), Sprite("complete", at=(40, -40)),
                 size=(0, 0), at=(1292, y))


def workshop(pack):
    picture(pack, "prop_03/posterbg/bg_07", stickers["bg-paper"])
    picture(pack, "complete", tools["done"])
    pack.pictures(f"{FOLDER}/tool", {"dashed": tools["dashed"], "big": tools["handle"], "cx": tools["remove"],
                                     "shelf": tools["shelf"]})
    return Panel(
        "game03",
        Panel("vh_bg", backdrop(pack, "wall", "workshop"),
              Sprite("bg", picture(pack, "bg/easel", stages["easel"]), at=EASEL)),
        Panel("ui_layer",
              [sticker_list(pack, kind) for kind in TABS],
              Panel("ui", [tab(pack, kind, 540 - 134 * index) for index, kind in enumerate(TABS)],
                    Sprite("cx", "game/common/frame/11.png", at=(1292, 100)))),
    )


def promenade(pack):
    fans = [Sprite(f"fan{pet}", picture(pack, f"bg/fan{pet}", portraits.figure(pet, "happy", pose, shadow=True)
                                        .scaled(0.62)), at=at, anchor=ORIGIN)
            for pet, pose, at in ((1, "cheer", (300, 90)), (2, "wave", (460, 40)), (3, "shy", (682, 18)),
                                  (4, "dance", (904, 40)), (5, "cheer", (1064, 90)))]
    return Panel("game04", backdrop(pack, "beach", "promenade"),
                 Panel("orbLayer", Skeleton("sign", SIGN, animation="aniIdle", at=(682, 450)), fans))


def animate_bath(layout):
    for name, target in (("start", "brush"), ("hair_s", "hair_s"), ("xzq", "xzq"), ("comb", "comb")):
        entrance = layout.animation(name, 0.6, at_load=True)
        motions.slide_in(entrance, target, (860, 60), duration=0.6)
    motions.slide_in(layout.animation("shower_01", 0.6, at_load=True), "shower", (0, 280), duration=0.6)


def animate_studio(layout):
    motions.slide_in(layout.animation("camera", 0.6, at_load=True), "camera", (640, 0), duration=0.6)
    motions.wiggle(layout.animation("camera01", 0.8), "camera", angle=10, duration=0.8)
    motions.stagger(motions.pop_in, layout.animation("camera02", 0.6, at_load=True), ["prop01", "prop02", "prop03"],
                    gap=0.12)


def animate_poster(layout):
    # The game moves "ui_layer" to the screen's edge, so nothing in it has position keys, which would be moved again.
    motions.stagger(motions.pop_in, layout.animation("ui01_01", 0.6, at_load=True),
                    [*(f"ui/{kind}" for kind in TABS), "cx"])
    for kind in TABS:
        layout.animation(f"{kind}_1", 0.3, at_load=True).scale(f"ui02_{kind}", {0: (0, 0.8), 0.3: (1, 1, "backOut")})
        layout.animation(f"{kind}_2", 0.15).scale(f"ui02_{kind}", {0: 1, 0.15: (0, 0.8, "quadIn")})

    fans = [f"fan{pet}" for pet in range(1, 6)]
    arrival = layout.animation("zs", 1.4, at_load=True)
    motions.fade_in(arrival, "game04", at=0.4, duration=0.6)
    motions.stagger(motions.pop_in, arrival, fans, at=0.7)
    cheer = layout.animation("zs2", 4.6)
    for start in (0.7, 1.9, 3.1):
        motions.stagger(motions.bounce, cheer, fans, at=start, height=50)


def build(pack):
    result = Panel("p", Sprite("bg", f"{FOLDER}/bg/easel.png"), size=(0, 0), at=EASEL)
    layout = Layout(bath(pack), studio(pack), workshop(pack), promenade(pack), result)
    animate_bath(layout)
    animate_studio(layout)
    animate_poster(layout)
    pack.layout("game/json/P002_model.json", layout)
