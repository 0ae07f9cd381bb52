"""The dress-up screen, and the message that a locked item shows."""

from content.launch.scenery import art as scenery
from content.pets.wardrobe import ICON_SIZE, KINDS
from content.shell.widgets import board, round_button
from pack import (AS_DRAWN, HEIGHT, ORIGIN, Group, Layout, Panel, Sheet, Skeleton, Sprite, Text, backdrop_strips,
                  motions, stack)

art = Sheet("boutique.svg")

_FOLDER = "game/P021_dress"
_MIDDLE = (0.5, 0.5)
_BROWN = "#7A4529"
_BATHROOM = {"#EBE0FF": "#D9F1FF", "#DCCBFD": "#BEE4FD", "#B79BEA": "#86C4F2", "#F8D5A2": "#D6F7EE",
             "#ECBE84": "#A5E2D2", "#8CC8FA": "#FFFFFF", "#5A9FE6": "#A5D2F5", "#6FB2F0": "#D2E8FB"}

_PET = (490, 92)
_WARDROBE = (1116, 322)
_SHELF_STEP = 140
_CELL = (138, 126)
# The height of each zone's middle above the pet's feet, and its size
_ZONES = {"head": (460, (320, 190)), "body": (285, (330, 130)), "leg": (115, (260, 140)), "foot": (25, (260, 90))}


def build(pack):
    layout = Layout(_outdoors(pack), _backdrop(pack), _stage(), _wardrobe(pack))

    intro = layout.animation("Intro", 1.1, end=True, at_load=True)
    intro.move("roleLayer", {0: (0, 760), 0.5: (0, 0, "quadIn"), 0.72: (0, 46, "quadOut"), 0.94: (0, 0, "quadIn")})
    intro.scale("roleLayer", {0: (0.94, 1.06), 0.48: (0.94, 1.06), 0.56: (1.08, 0.9), 0.72: 1, 0.94: 1, 1: (1.03, 0.97),
                              1.1: 1})
    motions.slide_in(layout.animation("barIn", 0.6, end=True, at_load=True), "UILayer", (900, 0), duration=0.6)

    pack.layout("game/json/P021_dress.json", layout)
    pack.layout("game/json/P037_popup.json", _message(pack))


def _outdoors(pack):
    """The clouds start behind the wall to the right of the window, and end behind it to the left."""
    cloud = pack.picture(f"{_FOLDER}/bg/cloud.png", scenery["cloud"].scaled(0.8))
    return Panel("loopLayer",
                 Sprite("sky", pack.picture(f"{_FOLDER}/bg/sky.png", art["daylight"]), at=AS_DRAWN),
                 Group("cloud", Sprite("near", cloud), Sprite("far", cloud, at=(300, -110), scale=0.7), at=(790, 560)))


def _backdrop(pack):
    """The game puts in the second set of pictures when the pet comes from its bath."""
    sprites = []
    for piece, left, width in backdrop_strips():
        picture = art["boutique"].boxed(left, 0, width, HEIGHT)
        pack.picture(f"{_FOLDER}/bg/bg2_{piece:03}.png", picture.recolor(_BATHROOM))
        sprites.append(Sprite(f"{piece:02}", pack.picture(f"{_FOLDER}/bg/bg1_{piece:03}.png", picture), anchor=(0, 0),
                              at=(left, 0)))
    return Panel("bgLayer", sprites)


def _stage():
    """The arrows come from the left, since on a 4:3 screen the wardrobe stands close by on the right."""
    size = (400, 600)
    feet = size[0] / 2
    zones = [Panel(name, Sprite("pos", at=(-60, height / 2), angle=180), size=(width, height),
                   at=(feet - width / 2, middle - height / 2)) for name, (middle, (width, height)) in _ZONES.items()]
    pet = Skeleton("role", "game/skeleton/animal/animal01", skin="pet01", at=(feet, 0))
    return Panel("roleLayer", pet, zones, size=size, anchor=(0.5, 0), at=_PET)


def _wardrobe(pack):
    pack.picture(f"{_FOLDER}/bg/gzi.png", art["wardrobe"].recolor(lagoon="candy"))
    pack.pictures(_FOLDER, {"lock": art["padlock"], "lock_veil": art["veil"]})
    cabinet = Sprite("back", pack.picture(f"{_FOLDER}/bg/wardrobe.png", art["wardrobe"]), anchor=ORIGIN, at=_WARDROBE)
    return Panel("UILayer", cabinet, [_item(column, shelf, kind) for column in range(3)
                                      for shelf, kind in enumerate(KINDS)])


def _item(column, shelf, kind):
    middle = (_CELL[0] / 2, _CELL[1] / 2)
    icon = Sprite("icon", f"{_FOLDER}/icon/01/{kind}/{column + 1:03}.png",
                  Sprite("offset", at=(ICON_SIZE[0] / 2, ICON_SIZE[1] / 2)), at=middle)
    lock = Panel("_lock",
                 Sprite("veil", f"{_FOLDER}/lock_veil.png", at=middle),
                 Sprite("lock_icon", f"{_FOLDER}/lock.png", at=(104, 38)),
                 Text("Num", "1", font_size=34, color=_BROWN, at=(104, 27)),
                 size=_CELL, anchor=_MIDDLE, at=middle)
    return Panel(f"{column * len(KINDS) + shelf + 1:02}", icon, lock, size=_CELL, anchor=_MIDDLE,
                 at=(_WARDROBE[0] + (column - 1) * _CELL[0], _WARDROBE[1] + 213 - shelf * _SHELF_STEP))


def _message(pack):
    size = (560, 440)
    hint = stack(board(540, 320), art["padlock"].scaled(2).moved(-158, 4),
                 art["heart"].paint("coral").scaled(0.5).moved(-158, 16)).sized(560, 352)
    back = Sprite("back", pack.picture("game/P037_popup/back.png", hint),
                  Panel("text_limited", size=(270, 160), at=(218, 104)), at=(280, 250))
    text = Text("Text", "", font="fonts/wqy-microhei.ttc", font_size=44, color=_BROWN, size=(250, 160), at=(353, 258))
    button = Sprite("button", pack.picture("game/P037_popup/ok.png", round_button("ok", "leaf")), at=(280, 92))
    return Layout(back, text, button, size=size)
