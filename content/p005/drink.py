"""Everything that the drink is made of, and the particles of making it."""

from pack import Paint, Sheet, stack
from pack.plists import FOREVER

from content.common.particles import CONFETTI, GOLD, HEARTS, TUMBLE, burst, shapes
from content.common.particles import art as sparks

art = Sheet("drink.svg")
FOLDER = "game/P005_icedrink"
GLASS_SIZE = (260, 320)
GLASS_BOX = (-130, -320, *GLASS_SIZE)
GLASSES = range(1, 7)

# The drawing of each fruit, and the paint of its juice
FRUITS = [("strawberry", "coral"), ("orange-slice", "mango"), ("banana", "sun"), ("kiwi", "leaf"),
          ("blueberries", "sky"), ("grapes", "grape")]
# The fruits of juices 1 to 21
JUICES = [(n, n) for n in range(1, 7)] + [(1, 2), (1, 3), (1, 4), (1, 5), (1, 6), (2, 3), (2, 4), (3, 5), (3, 4),
                                          (3, 6), (2, 6), (2, 5), (5, 6), (4, 6), (4, 5)]

COCOA = Paint("#C08A62", "#96603F", "#7A4529", "#542C1C")
BERRY = Paint("#F58AD0", "#DB55B0", "#BB3C96", "#7C2468")
INDIGO = Paint("#B3BCFF", "#8491F5", "#6772DD", "#3C4199")
PEACH = Paint("#FFEBDD", "#FFCDB2", "#FBAF8E", "#B8644A")
CREAMS = ["candy", "cream", "sky", "sun", "grape", "leaf", BERRY, "mango", "lagoon", "coral", INDIGO, PEACH]
# The paint of each syrup, and the picture on its bottle
SYRUPS = [("coral", "strawberry"), (COCOA, "biscuit"), ("leaf", "kiwi"), ("sky", "blueberries")]
DECORATIONS = [art["cherries"], art["parasol"], art["biscuit"], art["star"], art["strawberry"], art["lollipop"],
               art["watermelon"], art["heart"]]
STRAWS = [("bent", "coral"), ("loop", "sky"), ("heart", "candy"), ("zigzag", "leaf"), ("straight", "grape"),
          ("wave", "mango")]


def glass_file(number, suffix=""):
    return f"{FOLDER}/glass/glass{number:02}{suffix}.png"


def cream_file(color):
    return f"{FOLDER}/Ice/Ice_w/Ice{color:02}.png"


def straw(way, paint):
    tube = art["straw"].swap(course=f"way-{way}").recolor(coral=paint)
    return stack(tube, art["star"].scaled(0.9).moved(0, -100)) if way == "straight" else tube


def _glasses(pack):
    for number in GLASSES:
        for suffix, part in (("", "back"), ("_1", "front"), ("_2", "bowl")):
            pack.picture(glass_file(number, suffix), art[f"{part}{number}"].boxed(*GLASS_BOX))


def _juices(pack):
    for number, fruits in enumerate(JUICES, 1):
        lower, upper = (FRUITS[fruit - 1][1] for fruit in fruits)
        pack.picture(f"{FOLDER}/glass_s/glass_s{number:02}.png", art["juice"].reclass(lower=lower, upper=upper))
        drops = shapes("dot", lower, upper)
        pack.particles(f"particles/glass_s{number:02}.plist", drops, count=10, duration=0.1, life=0.58, x=(-5, 5),
                       angle=270, speed=(860, 920), size=(26, 34), end_size=24, fade_out=0.1)
        pack.particles(f"particles/glass_s{number:02}_{number:02}.plist", drops, count=4, duration=0.1,
                       life=(0.25, 0.35), x=(-14, 14), angle=(55, 125), speed=(120, 240), gravity=(0, -1100),
                       size=(12, 20), end_size=8)


def _syrups(pack):
    for number, (paint, _) in enumerate(SYRUPS, 1):
        for mark in (1, 2, 3):
            pack.picture(f"{FOLDER}/nozzle/nozzle_{number:02}_{mark}.png",
                         art[f"mark{mark}"].recolor(coral=paint).centered())
        pack.particles(f"particles/tx{number:02}.plist", shapes("dot", paint), count=26, duration=FOREVER,
                       life=(0.22, 0.32), angle=(260, 280), speed=(380, 480), size=(14, 22), end_size=12)


def build(pack):
    _glasses(pack)
    _juices(pack)
    _syrups(pack)
    for color, paint in enumerate(CREAMS, 1):
        pack.picture(cream_file(color), art["cream-swirl"].recolor(candy=paint))

    pack.particles("particles/oo.plist", GOLD, **burst(70, 9, 34))
    pack.particles("particles/boom.plist", [sparks["bubble"]], **burst(110, 14, 34, life=(0.3, 0.5)))
    pack.particles("particles/cream_x.plist", shapes("dot", "cream"), count=16, duration=FOREVER, life=(0.2, 0.3),
                   angle=(50, 130), speed=(60, 160), size=(16, 26), end_size=30)
    pack.particles("particles/complete03.plist", CONFETTI + HEARTS, count=110, duration=1, life=(1.4, 2),
                   x=(-420, 420), y=(-60, 120), angle=(50, 130), speed=(300, 800), drag=2, gravity=(0, -520),
                   size=(26, 48), **TUMBLE)
