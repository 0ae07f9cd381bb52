"""What lies on the board: the five shells, the three specials, and their effects."""

from content.common.particles import GOLD, MAGIC, STARS, burst
from pack import Rig, Sheet, motions

art = Sheet("creatures.svg")
SKELETONS = "game/skeleton/p004"
# By colour number. Each has a shape of its own, for children who cannot tell the colours apart.
KINDS = {1: ("scallop", "candy"), 2: ("snail-shell", "sky"), 3: ("starfish", "mango"), 4: ("mussel", "leaf"),
         5: ("cone-shell", "grape")}
SHELL_SIZE = 66
SPECIAL_SCALE = 0.64
# These three set the pace of the game.
POP_SECONDS = 0.3
SUCK_IN_SECONDS = 0.45
OCTOPUS_COLOR_SECONDS = 1.5


def shell_picture(color):
    shape, paint = KINDS[color]
    return art[shape].paint(paint).fitted(SHELL_SIZE, SHELL_SIZE)


def _add_pop(rig):
    """The bone "body" swells and vanishes in a bursting bubble."""
    rig.part("burst", art["burst"], hidden=True)
    pop = rig.animation("aniBoom", POP_SECONDS)
    pop.scale("body", {0: 1, 0.1: (1.25, "quadOut"), 0.24: (0, "quadIn")})
    pop.show("burst", {0: False, 0.08: True}).scale("burst", {0.08: 0.6, POP_SECONDS: (1.4, "quadOut")})
    pop.fade("burst", {0.16: 1, POP_SECONDS: 0})


def _shell():
    rig = Rig()
    rig.bone("body")
    rig.slot("shell", "body")
    for color in KINDS:
        rig.skin(f"shell{color:02}", {"shell": shell_picture(color)})
    motions.breathe(rig.animation("aniIdle", 2.4), "body", amount=0.03)
    _add_pop(rig)
    return rig


def _special():
    """Specials sit on a golden tile, so that they stand out among the shells."""
    rig = Rig()
    rig.bone("body")
    rig.part("halo", art["halo"], parent="body")
    return rig


def _puffer():
    rig = _special()
    rig.part("fish", art["puffer"].scaled(SPECIAL_SCALE), parent="body")
    rig.animation("aniIdle", 1.2).scale("fish", {0: 0.9, 0.35: (1.04, "backOut"), 0.7: 1.04, 1.2: 0.9})
    _add_pop(rig)
    return rig


def _shark():
    rig = _special()
    rig.part("fish", art["shark"].scaled(SPECIAL_SCALE), parent="body")
    idle = rig.animation("aniIdle", 1.2)
    motions.sway(idle, "fish", angle=10)
    motions.bob(idle, "fish", (0, 1.5), times=2)
    _add_pop(rig)
    return rig


def _octopus():
    rig = _special()
    for part in ("arms", "head"):
        rig.bone(part, "body")
        rig.slot(part, part)
    for color, (_, paint) in KINDS.items():
        rig.skin(f"octopus{color:02}",
                 {part: art[f"octopus-{part}"].paint(paint).scaled(SPECIAL_SCALE) for part in ("arms", "head")})
    idle = rig.animation("aniIdle", OCTOPUS_COLOR_SECONDS)
    motions.squash(idle, "head", amount=0.14)
    motions.sway(idle, "arms", angle=9, times=2)
    _add_pop(rig)
    return rig


def _blast():
    rig = Rig()
    rig.part("jet", art["jet"])
    return rig


def build(pack):
    rigs = {"shell": _shell(), "puffer": _puffer(), "shark": _shark(), "octopus": _octopus(), "blast": _blast()}
    for name, rig in rigs.items():
        pack.rig(f"{SKELETONS}/{name}/{name}", rig)
    pack.pictures("game/p004_popmatch/fraction", {f"shell{color:02}_1": shell_picture(color) for color in KINDS})
    # A whirl: the sparks fly out and are pulled back in.
    pack.particles("particles/xi.plist", MAGIC, count=26, duration=SUCK_IN_SECONDS, life=0.4, x=(-110, 110),
                   y=(-110, 110), radial=-900, tangential=500, size=(26, 40), end_size=10, fade_in=0.2)
    pack.particles("particles/bomm.plist", STARS + GOLD, **burst(170, 22, 40))
