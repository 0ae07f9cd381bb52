"""The main map: the island with its houses and their rooms, the gift car and the flights of its gifts."""

from content.launch.scenery import art as scenery
from content.rooms import wallpapers
from pack import AS_DRAWN, CENTER, HEIGHT, MARGIN, ORIGIN, WIDTH, Layout, Panel, Rig, Sheet, Skeleton, Sprite, motions

from . import castle, interface
from .places import GIFT_PLACE, HOUSES, PET_PLACE, ROOM_SCALE, on_map, room_center

art = Sheet("land.svg")

_FOLDER = "game/P032_main/map"
_MIDDLE = (0.5, 0.5)
_SKY_LEFT, _SKY_WIDTH = -MARGIN, WIDTH + 2 * MARGIN
_CLOUDS = [((40, 610), 0.8), ((210, 690), 0.66), ((950, 690), 0.85), ((1330, 600), 0.8)]
_RIPPLES = [(-130, 440), (-30, 486), (1400, 470), (1500, 410), (-60, 22), (1400, 24)]
_HOUSE_PAINTS = {1: "mango", 2: "sun", 3: "candy", 4: "grape", 5: "lagoon"}
_HOUSE_DETAIL = 2  # The zoom magnifies the houses, so they have more pixels than the map shows.

_CAR_STOP = (560, 78)
_CAR_LOAD = (-60, 104)
_CAR_WHEELS = {"rearWheel": -76, "frontWheel": 74}


def build(pack):
    back_to_front = sorted(HOUSES, key=lambda house: -HOUSES[house][1])
    world = Panel("scaleLayer", _land(pack), castle.nodes(pack), [_house(pack, house) for house in back_to_front],
                  [_room(house) for house in HOUSES], _foreground(pack), Panel("lizi"), anchor=_MIDDLE, at=CENTER)
    layout = Layout(world, _car(pack), Panel("actionLayer"), interface.castle_window(pack),
                    interface.room_buttons(pack))
    _drive(layout)
    pack.layout("game/json/P032_main.json", layout)
    for house in HOUSES:
        pack.curves(f"game/P032_main/giftLine/giftline{house:02}.plist", _flight(house))


def _land(pack):
    clouds = [Sprite(f"{number:02}", pack.picture(f"{_FOLDER}/cloud{number}.png", scenery["cloud"].scaled(scale)),
                     at=(x - _SKY_LEFT, y), flip_x=number % 2 == 0)
              for number, ((x, y), scale) in enumerate(_CLOUDS, 1)]
    return [
        Sprite("sky", pack.picture(f"{_FOLDER}/sky.png", art["sky-band"]), at=AS_DRAWN),
        Skeleton("sun", pack.rig("game/skeleton/p032/sun/sun", _sun()), animation="aniIdle", at=(408, 694)),
        Panel("skyLayer", clouds, size=(_SKY_WIDTH, HEIGHT), at=(_SKY_LEFT, 0)),
        Sprite("ground", pack.picture(f"{_FOLDER}/ground.png", art["ground"]), at=AS_DRAWN),
        Skeleton("sea", pack.rig("game/skeleton/p032/sea/sea", _sea()), animation="aniIdle"),
    ]


def _sun():
    rig = Rig()
    rig.part("sun", scenery["sunshine"].scaled(0.8))
    idle = rig.animation("aniIdle", 6)
    motions.sway(idle, "sun", 6)
    motions.pulse(idle, "sun", 0.03, times=2)
    return rig


def _sea():
    rig = Rig()
    idle = rig.animation("aniIdle", 5)
    for number, place in enumerate(_RIPPLES):
        rig.part(f"ripple{number}", scenery["ripple"], at=place)
        motions.bob(idle, f"ripple{number}", (10, 0), phase=number / len(_RIPPLES))
    rig.part("boat", art["sailboat"], at=(1262, 502))
    motions.sway(idle, "boat", 5, times=2)
    return rig


def _at_house(pack, name, house, drawing):
    file = pack.picture(f"{_FOLDER}/{name}{house}.png", drawing.scaled(_HOUSE_DETAIL))
    left, top, _, height = file.picture.box
    x, y = HOUSES[house]
    return Sprite(f"{name}_{house:02}", file, anchor=(0, 0), scale=1 / _HOUSE_DETAIL,
                  at=(x + left / _HOUSE_DETAIL, y - (top + height) / _HOUSE_DETAIL))


def _house(pack, house):
    return _at_house(pack, "house", house, art[f"house-{house}"])


def _room(house):
    return Panel(
        f"roomLayer_{house:02}",
        Panel("bgLayer", wallpapers.wall_sprites()),
        Panel("propLayer"),
        Panel("ex_items"),
        Panel("posLayer", Sprite("giftPos", at=GIFT_PLACE), Sprite("rolePos", at=PET_PLACE)),
        anchor=_MIDDLE, at=room_center(house), scale=ROOM_SCALE)


def _foreground(pack):
    bush = pack.picture(f"{_FOLDER}/bush.png", scenery["bush"].scaled(0.7))
    return Panel("bg_front",
                 [_at_house(pack, "frame", house, art["window-frame"].paint(paint))
                  for house, paint in _HOUSE_PAINTS.items()],
                 [Sprite("bush", bush, anchor=ORIGIN, at=place) for place in ((236, 160), (1126, 160), (182, 392))])


def _car(pack):
    wheel = pack.picture(f"{_FOLDER}/wheel.png", art["wheel"].centered())
    return Panel(
        "carLayer",
        Sprite("carShadow", pack.picture(f"{_FOLDER}/car_shadow.png", art["truck-shadow"]), at=(0, 2)),
        Sprite("posNode", at=_CAR_LOAD),
        Sprite("carBody", pack.picture(f"{_FOLDER}/car.png", art["truck"]), anchor=ORIGIN),
        [Sprite(name, wheel, at=(x, 27)) for name, x in _CAR_WHEELS.items()],
        size=(150, 170), at=_CAR_STOP, visible=False)


def _drive(layout):
    """The road sags in the middle, so the car comes downhill and leaves uphill."""
    wheels = list(_CAR_WHEELS)
    arrive = layout.animation("carIn", 2.4, end=True, at_load=True)
    arrive.move("carLayer", {0: (-960, 74), 0.7: (-400, 18, "linear"), 1.7: (0, 0, "quadOut")})
    arrive.turn("carLayer", {0: 8, 0.7: (4, "linear"), 1.7: 0})
    arrive.turn(wheels, {0: -1730, 0.7: (-720, "linear"), 1.7: (0, "quadOut")})
    arrive.turn("carBody", {0: 0, 1.4: 0, 1.7: 3, 1.95: -1.5, 2.2: 0})
    arrive.event(0.05, "P032:car_run").event(1.5, "P032:car_stop")

    leave = layout.animation("carOut", 1.6, end=True)
    leave.move("carLayer", {0: (0, 0), 0.9: (480, 10, "quadIn"), 1.6: (1220, 74, "linear")})
    leave.turn("carLayer", {0: 0, 0.9: (-3, "quadIn"), 1.6: (-8, "linear")})
    leave.turn(wheels, {0: 0, 0.9: (860, "quadIn"), 1.6: (2160, "linear")})
    leave.turn("carBody", {0: 0, 0.3: -3, 0.9: 0})


def _flight(house):
    """A throw from the stopped car, whose top lies above both of its ends."""
    start = tuple(car + load for car, load in zip(_CAR_STOP, _CAR_LOAD))
    end = on_map(house, GIFT_PLACE)
    top = ((start[0] + end[0]) / 2, max(start[1], end[1]) + 170)
    reach = (end[0] - start[0]) / 4
    return [(start, start, (start[0], start[1] + 110)),
            (top, (top[0] - reach, top[1]), (top[0] + reach, top[1])),
            (end, (end[0], end[1] + 90), end)]
