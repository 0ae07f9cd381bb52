"""The bath's particles, its tangled tuft and the sign that shows the finished poster."""

from pack import Rig, Sheet, blank, motions
from pack.plists import FOREVER

from content.common.particles import GOLD, HEARTS, MAGIC, STARS, TUMBLE, art as sparks, burst, shimmer
from content.pets.species import PETS

stages = Sheet("stages.svg")
tools = Sheet("tools.svg")

SIGN = "game/skeleton/p002/sign/sign"
SIGN_PICTURE = (280, 254)
STRAYS = {"strayL": -85, "strayM": -25, "strayR": 50}

PARTICLES = {
    "wz": ([tools["dust"], tools["dust"], sparks["bubble"]], burst(70, 7, 34, gravity=(0, -300))),
    "paopao": ([sparks["bubble"]], dict(count=16, duration=FOREVER, life=(0.6, 1.1), x=(-40, 10), y=(-40, 10),
                                        speed=(40, 150), gravity=(0, 160), size=(16, 30), end_size=44, fade_in=0.1)),
    "pengtou": ([sparks["drop"]], dict(count=70, duration=FOREVER, life=(0.5, 0.62), x=(-64, 46), angle=(265, 275),
                                       speed=(380, 480), gravity=(0, -700), size=(16, 28), fade_out=0.2)),
    "correct04": (GOLD + MAGIC, shimmer(90, 90, 30, 0.5, 44)),
    "st01": (GOLD + HEARTS, burst(130, 16, 38)),
    "st02": (STARS + GOLD, shimmer(560, 500, 40, 0.4, 48)),
    "st03": ([tools["foam"], *MAGIC[:2]], burst(90, 14, 48, life=(0.35, 0.55))),
}


def tuft():
    rig = Rig()
    rig.bone("tuft")
    for name, angle in STRAYS.items():
        rig.bone(name, "tuft", angle=angle)
        rig.slot(name, name, at=(0, 22))
    rig.slot("tangle", "tuft")
    for pet in PETS:
        rig.skin(f"animal{pet.number:02}", {"tangle": tools["tangle"].paint(pet.hair_paint),
                                            **dict.fromkeys(STRAYS, tools["stray"].paint(pet.hair_paint))})

    idle = rig.animation("aniIdle", 1.6)
    motions.pulse(idle, "tuft", amount=0.06)
    for index, name in enumerate(STRAYS):
        motions.sway(idle, name, angle=12, phase=index / 3)
    # Pulled straight, and springing back. Together they are over by the time the comb is home.
    rig.animation("aniIdle01", 0.4).scale("tuft", {0: 1, 0.4: (1.5, 0.6, "quadOut")})
    rig.animation("aniIdle03", 0.36).scale("tuft", {0: (1.5, 0.6), 0.2: (0.85, 1.15), 0.36: 1})
    # Under the comb, on a track of its own
    motions.sway(rig.animation("aniIdle02", 0.25, overlay=True), "tuft", angle=12)
    return rig


def sign():
    rig = Rig()
    rig.part("board", stages["billboard"])
    rig.bone("photo", "board")
    rig.slot("pic", "photo", blank(*SIGN_PICTURE))
    rig.slot("bulbs", "board", stages["bulbs"])
    rig.slot("other-bulbs", "board", stages["bulbs"].change("bulbs", **{"stroke-dashoffset": 39.5}))
    glow = rig.animation("aniIdle", 1.6)
    glow.fade("bulbs", {0: 1, 0.8: 0.45, 1.6: 1}).fade("other-bulbs", {0: 0.45, 0.8: 1, 1.6: 0.45})
    return rig


def build(pack):
    for name, (pictures, options) in PARTICLES.items():
        pack.particles(f"particles/{name}.plist", pictures, **options)
    for pet in PETS:
        pack.particles(f"particles/hair_drop_{pet.number:02}.plist", [tools["lock"].paint(pet.hair_paint)], count=6,
                       life=(0.6, 0.9), speed=(60, 200), gravity=(0, -600), size=(24, 38), **TUMBLE)
    pack.rig("game/skeleton/p002/roan/roan", tuft())
    pack.rig(SIGN, sign())
