"""The layout of the surf race: four layers that the game scrolls at different speeds, and the progress bar."""

from itertools import cycle

from content.launch.scenery import art as island
from content.pets import portraits
from content.pets.species import PETS
from pack import ORIGIN, WIDTH, Layout, Panel, Sheet, Skeleton, Sprite

from . import course, creatures

art = Sheet("sea.svg")

FOLDER = "game/P003_surf"
LENGTH = 41500
START_X, FIRST_LANE_Y = 548, 319
HORIZON = 498
TILE = 1024
# What a layer covers besides the way that it scrolls: the widest screen, and the shifts of the view
LEFT_MARGIN, RIGHT_MARGIN = 256, 2400
BAR_SIZE = (720, 60)


def _along(ratio, step, start=-LEFT_MARGIN):
    return range(start, round(ratio * LENGTH) + RIGHT_MARGIN, step)


def _tiles(file, ratio, bottom):
    return [Sprite("tile", file, at=(x, bottom), anchor=(0, 0)) for x in _along(ratio, TILE)]


def _scatter(files, things, ratio, step, start):
    """Repeats the (name, y, scale) of `things` along a layer."""
    return [Sprite(name, files[name], at=(x, y), anchor=ORIGIN, scale=scale)
            for x, (name, y, scale) in zip(_along(ratio, step, start), cycle(things))]


def _sky(files, ratio=0.05):
    clouds = [("cloud", 610, 0.9), ("cloud", 650, 0.6), ("cloud", 570, 0.7), ("cloud", 630, 1.1), ("cloud", 580, 0.55)]
    return Panel("scene04",
                 _tiles(files["sky-tile"], ratio, HORIZON - 2),
                 Sprite("sun", files["sun"], at=(1250, 640)),
                 _scatter(files, [("hills", HORIZON - 2, 1), ("hills", HORIZON - 2, (-0.7, 0.7))], ratio, 760, 120),
                 _scatter(files, clouds, ratio, 430, 180),
                 _scatter(files, [("hot-air-balloon", 620, 0.9)], ratio, 1720, 1690))


def _offing(files, ratio=0.15):
    sights = [("village-isle", 482, 1), ("sailing-boat", 470, 0.8), ("palm-isle", 480, 0.9),
              ("lighthouse-isle", 484, 1), ("sailing-boat", 476, 0.6), ("palm-isle", 486, (-0.7, 0.7))]
    return Panel("scene03",
                 _tiles(files["offing-tile"], ratio, HORIZON - 76),
                 _scatter(files, sights, ratio, 680, 1000))


def _swell(files, ratio=0.25):
    whales = [Skeleton(f"whale{number}", creatures.WHALE, animation="aniIdle", at=(x, 428), scale=(0.8 * facing, 0.8))
              for number, (x, facing) in enumerate(zip(range(1900, 11000, 1450), cycle((1, -1))), 1)]
    return Panel("scene02", Panel("bg_middle", Panel("whaleLayer", whales), _tiles(files["swell-tile"], ratio, 370)))


def _lanes(files):
    finish = START_X + LENGTH
    return Panel("scene01",
                 _tiles(files["water-tile"], 1, 0),
                 Sprite("startLine", files["start-line"], at=(START_X + 150, FIRST_LANE_Y), anchor=ORIGIN),
                 Sprite("finishLine", files["finish-line"], at=(finish, FIRST_LANE_Y), anchor=ORIGIN),
                 Sprite("finishGate", files["finish-gate"], at=(finish + 16, 376), anchor=ORIGIN),
                 Panel("roleLayer", list(course.marker_groups())))


def _progress_bar(files, heads):
    """The child's pet rides on a medal, above its rivals."""
    width, height = BAR_SIZE

    def sign(number, y, scale, *backing):
        picture = Sprite("pic", heads[number], scale=scale)
        return Panel(f"sign_{number:02}", *backing, picture, size=(0, 0), at=(49, height / 2 + y))

    return Panel("barLayer",
                 Panel("progreesLength",
                       Sprite("track", files["track"], anchor=(0, 0)),
                       Sprite("flag", files["flag"], at=(width + 12, height / 2 + 4), anchor=ORIGIN),
                       sign(2, -34, 0.66), sign(3, -52, 0.66),
                       sign(1, 4, 0.78, Sprite("medal", files["medal"], scale=0.86)),
                       size=BAR_SIZE, at=((WIDTH - width) / 2, 684)))


def build(pack):
    pictures = {name: art[name] for name in (
        "sky-tile", "offing-tile", "swell-tile", "water-tile", "hills", "hot-air-balloon", "palm-isle", "village-isle",
        "lighthouse-isle", "sailing-boat", "start-line", "finish-line", "finish-gate", "track", "flag", "medal")}
    pictures.update(sun=island["sunshine"], cloud=island["cloud"])
    files = {name: pack.picture(f"{FOLDER}/{name}.png", picture) for name, picture in pictures.items()}
    heads = {pet.number: pack.picture(f"{FOLDER}/progressbar/pet{pet.number:02}.png",
                                      portraits.head(pet, "glad").fitted(84, 84)) for pet in PETS}
    pack.layout("game/json/P003_surf.json",
                Layout(_sky(files), _offing(files), _swell(files), _lanes(files), _progress_bar(files, heads)))
