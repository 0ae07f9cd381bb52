"""The pearl hunt's level: open water on both sides of a stepped reef, which has a cave at its right."""

from content.p004.layout import FOLDER as POP_MATCH
from pack import AS_DRAWN, CENTER, HEIGHT, ORIGIN, Layout, Panel, Skeleton, Sprite, Text, motions

from .items import FOLDER, POINT, art, places

LEVEL = (3400, HEIGHT)
START = (560, 380)
# The band round the reef, clockwise, as (left, bottom, right, top). The game's table of walls is in this order.
REGIONS = ((1000, 120, 1110, 570), (1000, 550, 1130, 680), (1110, 550, 1470, 680), (1450, 550, 1600, 680),
           (1490, 490, 1740, 600), (1720, 490, 1850, 600), (1750, 430, 1880, 530), (1860, 430, 2290, 550),
           (2270, 430, 2420, 550), (2310, 230, 2420, 450), (2280, 130, 2420, 250), (2160, 160, 2300, 235),
           (2070, 165, 2180, 235), (2070, 120, 2180, 185))
FISH_PATHS = (((150, 560), (450, 610), (900, 540), (1250, 590)), ((120, 330), (420, 400), (850, 350), (1220, 440)))


def _row(name, file, spots):
    """Spots are (x, y, scale); a negative scale mirrors."""
    return [Sprite(f"{name}{number}", file, at=(x, y), anchor=ORIGIN, scale=(scale, abs(scale)))
            for number, (x, y, scale) in enumerate(spots, 1)]


def _sea_bed(files):
    return Panel("roll_back",
                 _row("floor", files["floor"], [(x, 0, 1) for x in range(-300, LEVEL[0] + 300, 1000)]),
                 Sprite("reef", files["reef"], anchor=ORIGIN),
                 _row("coral", files["coral"], [(150, 90, 1), (2720, 96, -0.8), (3340, 86, 1.1)]),
                 _row("sponges", files["sponges"], [(1030, 92, 0.8), (2400, 96, 0.7), (-90, 90, 1)]),
                 Panel("items", places(), size=LEVEL),
                 Panel("move_limit", size=(LEVEL[0] - 300, 540), at=(190, 130)),
                 Panel("rangeLayer", [Panel(f"range{number:02}", size=(right - left, top - bottom), at=(left, bottom))
                                      for number, (left, bottom, right, top) in enumerate(REGIONS, 1)], size=LEVEL),
                 Panel("bob", size=LEVEL),
                 size=LEVEL)


def _interface(files):
    slots = [Sprite(f"{number:02}", f"{FOLDER}/big_pearl.png", at=(52, 84 * number - 26), scale=0.92)
             for number in range(1, 6)]
    clock = Panel("jd_bar",
                  Panel("bar00", Sprite("back", files["clock"]), Sprite("front", files["time"]),
                        Sprite("front_red", files["time_red"]), size=POINT),
                  [Sprite(f"{number:02}", f"{POP_MATCH}/xxy.png") for number in (1, 2, 3)],
                  Text("time_w", "180", at=(258, -3), font_size=30, color="#5B3DA3"),
                  Text("time_r", "29", at=(258, -3), font_size=40, color="#E8404F"),
                  size=POINT, at=(CENTER[0], HEIGHT - 50))
    return Panel("UILayer", Sprite("bar", files["rack"], slots, at=(67, 380)), clock,
                 Sprite("alarm", f"{POP_MATCH}/alarm.png", at=CENTER, visible=False))


def build(pack):
    drawings = {"water": "water", "ridge": "ridge", "kelp": "kelp", "wreck": "wreck", "floor": "floor", "reef": "reef",
                "coral": "coral-branch", "sponges": "sponges", "grass": "sea-grass", "rack": "pearl-rack",
                "clock": "clock-track", "time": "clock-fill"}
    pictures = {name: art[drawing] for name, drawing in drawings.items()}
    pictures.update(time_red=art["clock-fill"].recolor(leaf="coral"), fish=art["fish"].scaled(0.6))
    files = {name: pack.picture(f"{FOLDER}/{name}.png", picture) for name, picture in pictures.items()}

    layout = Layout(
        Sprite("water", files["water"], at=AS_DRAWN),
        Panel("touchLayer", size=(2400, HEIGHT), at=(-520, 0)),
        Panel("roll_far", _row("ridge", files["ridge"], [(100, 90, 0.9), (1000, 90, -1), (2000, 90, 1.1)])),
        Panel("fishLayer", [Panel(f"path{number}", [Sprite(f"{n:02}", at=point) for n, point in enumerate(path, 1)])
                            for number, path in enumerate(FISH_PATHS, 1)]),
        Panel("roll_mid",
              Panel("sinkship", _row("wreck", files["wreck"], [(2500, 100, 1)])),
              _row("kelp", files["kelp"], [(-60, 90, 1), (260, 90, -1.1), (740, 90, 0.8), (1000, 90, 1.2),
                                           (2130, 90, -0.9), (2900, 90, 1.2)])),
        _sea_bed(files),
        Panel("roleLayer", Skeleton("role", "game/skeleton/P006/pet_d/pet_d", skin="pet01", at=START, scale=0.92)),
        Panel("roll_front", _row("grass", files["grass"], [(x, -8, 0.8) for x in (40, 740, 1080, 1760, 2330, 2990)])),
        _interface(files))

    dive = layout.animation("intro", 1.8, end=True, at_load=True)
    dive.move("role", {0: (-420, 480), 1.2: (-60, -50, "sineOut"), 1.8: (0, 0)}).turn("role", {0: 55, 1.3: -10, 1.8: 0})
    dive.event(0.1, "P006:swim")

    motions.ring(layout.animation("timesup", 1.8, end=True), "alarm")
    pack.layout("game/json/P006_seabed.json", layout)
