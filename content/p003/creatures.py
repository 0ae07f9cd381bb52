"""The obstacles, the whale and the ink. An obstacle's origin lies on the water."""

from pack import Rig, Sheet, motions

art = Sheet("creatures.svg")

FOLDER = "game/skeleton/P003"
WHALE = f"{FOLDER}/whale/whale"
_DROPS = {"drop1": -80, "drop2": -35, "drop3": 40, "drop4": 85}


def _afloat(add_parts):
    """A rig whose parts stand between a ripple and its foam."""
    rig = Rig()
    rig.part("ring", art["ring"])
    add_parts(rig)
    rig.part("foam", art["foam"], at=(0, -4))
    for name in _DROPS:
        rig.part(name, art["drop"], opacity=0)
    return rig


def _lap(animation):
    motions.pulse(animation, "ring", 0.1)
    motions.pulse(animation, "foam", 0.06, phase=0.3)


def _splash(animation, at=0):
    for name, reach in _DROPS.items():
        motions.arc(animation, name, (0, 0), (reach, 0), 150 - abs(reach), at, 0.5)
        animation.fade(name, {0: 0, 0.05: 1, 0.4: 1, 0.5: 0}, at=at)


def _buoy():
    rig = _afloat(lambda rig: rig.part("buoy", art["buoy"]))
    idle = rig.animation("aniIdle", 1.8)
    motions.sway(idle, "buoy", 8)
    motions.bob(idle, "buoy", (0, 3), phase=0.25)
    _lap(idle)

    boom = rig.animation("aniBoom", 0.7)
    boom.scale("buoy", {0: 1, 0.06: (1.25, 0.75), 0.2: (0.9, 1.1), 0.7: 0.6})
    boom.move("buoy", {0.05: (0, 0), 0.7: (330, 260, "quadOut")}).turn("buoy", {0.05: 0, 0.7: (400, "linear")})
    boom.fade("buoy", {0.5: 1, 0.7: 0}).fade(["ring", "foam"], {0.1: 1, 0.5: 0}).scale("ring", {0: 1, 0.5: 1.8})
    _splash(boom)
    return rig


def _shark():
    def parts(rig):
        rig.bone("fish")
        rig.part("tail", art["shark-tail"], parent="fish", pivot=(46, -18))
        rig.part("body", art["shark"], parent="fish")
        rig.slot("face", "body", {"grin": art["shark-grin"], "gasp": art["shark-gasp"]})

    rig = _afloat(parts)
    idle = rig.animation("aniIdle", 1.2)
    motions.sway(idle, "tail", 14, times=2)
    motions.sway(idle, "fish", 4)
    motions.bob(idle, "fish", (0, 3), phase=0.25)
    _lap(idle)

    start = rig.animation("aniRun01", 0.5)
    start.picture("face", {0: "gasp"}).turn("fish", {0: 0, 0.2: 28, 0.5: 0})
    motions.arc(start, "fish", (0, 0), (0, 0), 90, 0, 0.5)
    motions.sway(start, "tail", 24, times=3)
    _splash(start)

    flee = rig.animation("aniRun02", 0.5)
    flee.picture("face", {0: "gasp"})
    motions.sway(flee, "tail", 24, times=3)
    motions.bob(flee, "fish", (0, 4), times=2)
    _splash(flee)
    return rig


def _inkfish():
    def parts(rig):
        rig.bone("squid")
        rig.part("armR", art["inkfish-arm"], parent="squid", pivot=(14, -12))
        rig.part("armL", art["inkfish-arm"].flipped(), parent="squid", pivot=(-14, -12))
        rig.part("body", art["inkfish"], parent="squid")
        rig.slot("eyes", "body", {"open": art["inkfish-eyes"], "squint": art["inkfish-squint"]})
        rig.part("mouth", art["inkfish-mouth"], parent="body", at=(-2, 28))

    def wave_arms(animation, angle, times):
        motions.sway(animation, "armR", angle, times=times)
        motions.sway(animation, "armL", -angle, times=times)

    rig = _afloat(parts)
    idle = rig.animation("aniIdle", 1.4)
    motions.breathe(idle, "body", 0.05)
    motions.bob(idle, "squid", (0, 4))
    wave_arms(idle, 16, 2)
    _lap(idle)

    # The game lets the ink fly half way through.
    spit = rig.animation("aniRun", 0.7)
    spit.move("squid", {0: (0, 0), 0.3: (90, 130, "quadOut"), 0.42: (110, 130), 0.7: (130, 0, "quadIn")})
    spit.move(["ring", "foam"], {0: (0, 0), 0.7: (130, 0)})
    spit.scale("body", {0: 1, 0.3: (1.35, 1.15), 0.38: (0.85, 1.1, "quadOut"), 0.6: 1})
    spit.scale("mouth", {0.28: 0.7, 0.36: 1.9, 0.6: 1}).picture("eyes", {0: "squint", 0.5: "open"})
    wave_arms(spit, 30, 3)
    _splash(spit)
    return rig


def _rush():
    rig = Rig()
    rig.part("ring", art["ring"])
    chevrons = [f"chevron{number}" for number in (1, 2, 3)]
    for index, name in enumerate(chevrons):
        rig.part(name, art["chevron"], at=(34 * (index - 1), -8))
    rig.bone("prize", at=(0, 58))
    rig.part("halo", art["rush-halo"], parent="prize")
    rig.part("bolt", art["rush"], parent="prize")
    for name, place in (("sparkle1", (-46, 36)), ("sparkle2", (50, 18))):
        rig.part(name, art["sparkle"].fitted(32, 32), parent="prize", at=place)

    idle = rig.animation("aniIdle", 1)
    motions.bob(idle, "prize", (0, 6))
    motions.sway(idle, "bolt", 7, phase=0.25)
    motions.pulse(idle, ["halo", "ring"], 0.1)
    for index, name in enumerate(chevrons):
        motions.pulse(idle, name, 0.2, times=2, phase=index / 4)
    motions.pulse(idle, "sparkle1", 0.5)
    motions.pulse(idle, "sparkle2", 0.5, phase=0.5)
    return rig


def _whale():
    """Swims behind the swell, which hides it when it dives."""
    rig = Rig()
    rig.bone("whale")
    rig.part("spout", art["spout"], parent="whale", at=(20, 88), opacity=0)
    rig.part("tail", art["whale-tail"], parent="whale", pivot=(-66, -10))
    rig.part("body", art["whale"], parent="whale")

    def swim(animation):
        motions.bob(animation, "whale", (0, 4))
        motions.sway(animation, "tail", 9, phase=0.2)
        return animation

    swim(rig.animation("aniIdle", 2.4))
    jet = swim(rig.animation("aniJet", 1.6))
    jet.scale("body", {0: 1, 0.15: (1.05, 0.92), 0.35: (0.98, 1.04), 0.6: 1})
    jet.scale("spout", {0.15: 0.1, 0.5: (1, "backOut"), 0.8: (1.08, 0.94), 1.1: 1.05, 1.5: (1.25, 0.6), 1.6: 0.1})
    jet.fade("spout", {0.15: 0, 0.25: 1, 1.15: 1, 1.5: 0})

    dive = rig.animation("aniDown", 2)
    dive.move("whale", {0: (0, 0), 0.4: (10, 12), 1.3: (50, -80), 2: (70, -250, "sineIn")})
    dive.turn("whale", {0: 0, 0.4: -6, 1.3: 50, 2: 70}).turn("tail", {0.8: 0, 1.1: -24, 1.4: 16, 1.7: -16})
    return rig


def build(pack):
    for name, rig in {"buoy": _buoy, "shark": _shark, "inkfish": _inkfish, "rush": _rush, "whale": _whale}.items():
        pack.rig(f"{FOLDER}/{name}/{name}", rig())
    pack.pictures("game/P003_surf", {"blot_f": art["ink-ball"], "blot": art["ink-splat"]})
