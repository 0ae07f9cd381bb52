"""The particles of the map and its rooms."""

from content.common.particles import CONFETTI, GOLD, HEARTS, MAGIC, STARS, burst, shimmer
from pack.plists import FOREVER

PARTICLES = {
    "blink_gift": (GOLD, shimmer(150, 130, 10, FOREVER, 32)),
    "blink_house": (GOLD + MAGIC[:1], shimmer(260, 240, 9, FOREVER, 70)),
    "build_exp": (GOLD, dict(count=90, duration=2.4, life=(0.4, 0.8), x=(-14, 14), y=(-14, 14), speed=(10, 70),
                             gravity=(0, -120), size=(22, 42), end_size=6, spin=(-160, 160))),
    "collide": (GOLD + STARS[:3], burst(100, 18, 34)),
    "heart": (HEARTS, shimmer(90, 70, 14, 2, 30)),
    "heart_boom": (HEARTS, burst(100, 10, 34, spin=(-40, 40))),
    "levelup": (STARS + CONFETTI + GOLD, burst(240, 60, 42, duration=0.5, life=(0.9, 1.5), gravity=(0, -320))),
    "star": (GOLD + STARS, burst(130, 22, 40)),
}


def build(pack):
    for name, (pictures, options) in PARTICLES.items():
        pack.particles(f"particles/{name}.plist", pictures, **options)
