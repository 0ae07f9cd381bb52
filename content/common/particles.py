"""The particles that several screens play. All of them end by themselves."""

from pack import Sheet

art = Sheet("sparks.svg")
RAINBOW = ("coral", "mango", "sun", "leaf", "sky", "grape", "candy")


def shapes(name, *paints):
    """A shape of sparks.svg in each of the paints."""
    return [art[name].recolor(sun=paint) for paint in paints]


GOLD = shapes("twinkle", "sun", "sun") + shapes("little-star", "sun")
MAGIC = shapes("twinkle", "candy", "sky", "grape", "sun")
STARS = shapes("little-star", *RAINBOW)
HEARTS = shapes("little-heart", "coral", "candy")
CONFETTI = shapes("confetto", *RAINBOW) + shapes("streamer", "candy", "lagoon", "sun") + shapes("little-star", "sun")

TUMBLE = dict(rotation=(0, 360), spin=(-240, 240))


def burst(reach, count, size, **options):
    """Flies out about so far in all directions, slows down and shrinks away."""
    return dict(count=count, life=(0.55, 0.9), speed=(2 * reach, 4.5 * reach), drag=4, size=(0.7 * size, 1.2 * size),
                end_size=0.35 * size, rotation=(-30, 30), spin=(-160, 160)) | options


def shimmer(width, height, count, duration, size):
    """Lights up here and there in an area, and drifts upwards."""
    return dict(count=count, duration=duration, life=(0.6, 1), x=(-width / 2, width / 2), y=(-height / 2, height / 2),
                angle=(60, 120), speed=(20, 90), radial=60, size=(0.7 * size, 1.3 * size), end_size=0.3 * size,
                spin=(-90, 90), fade_in=0.15)


def cannon(angle):
    """Shoots confetti across half of the screen, which then flutters down."""
    return dict(count=110, duration=0.5, life=(2, 2.8), y=(-30, 30), angle=(angle - 28, angle + 28), speed=(500, 1700),
                drag=2, gravity=(0, -520), size=(26, 46), rotation=(0, 360), spin=(-420, 420), fade_out=0.2)


PARTICLES = {
    "next": (GOLD, burst(165, 20, 40)),
    "oke": (HEARTS + GOLD[:1], burst(110, 16, 36, gravity=(0, 160))),
    "change01": (MAGIC, burst(120, 20, 46, tangential=300)),
    "change02": (MAGIC + HEARTS[1:], burst(230, 36, 54, duration=0.25, tangential=420)),
    "complete02": (GOLD + MAGIC[:2], shimmer(320, 280, 54, 1, 54)),
    "correct01": (STARS + GOLD[:2] * 2, burst(290, 40, 54, gravity=(0, -260), life=(0.8, 1.2))),
    "correct02": (GOLD, burst(200, 26, 50)),
    "correct03": (HEARTS, burst(200, 20, 50, gravity=(0, 300), spin=(-40, 40))),
    "correct05": (MAGIC, shimmer(200, 200, 24, 0.5, 48)),
    "complete_step": (STARS + GOLD, shimmer(700, 420, 70, 0.8, 52)),
    "complete_end": (CONFETTI, dict(count=160, duration=1.5, life=(2.2, 3), x=(-680, 680), y=400, angle=(240, 300),
                                    speed=(100, 300), drag=1, gravity=(0, -300), size=(26, 46), **TUMBLE)),
    "boom_gift": (CONFETTI + GOLD, dict(count=64, life=(1, 1.6), angle=(25, 155), speed=(400, 1150), drag=2.5,
                                        gravity=(0, -700), size=(26, 48), **TUMBLE)),
    "beike": ([art["bubble"], art["bubble"], *GOLD[1:]], burst(80, 10, 32, life=(0.35, 0.6), gravity=(0, 200))),
    "dong_left": (CONFETTI, cannon(42)),
    "dong_right": (CONFETTI, cannon(180 - 42)),
}


def build(pack):
    for name, (pictures, options) in PARTICLES.items():
        pack.particles(f"particles/{name}.plist", pictures, **options)
