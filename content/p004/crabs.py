"""The crab, and the clam in which it shows the shells that it wants."""

from pack import Rig, motions

from .shells import SKELETONS, art

CRAB = f"{SKELETONS}/crab/crab"
CLAM = f"{SKELETONS}/clam/clam"
CLAM_PLACE = (152, 22)


def _crab():
    rig = Rig()
    rig.part("shadow", art["crab-shadow"])
    rig.bone("body", at=(0, 36))
    for side, sign in (("L", -1), ("R", 1)):
        legs, claw = (art[name] if sign > 0 else art[name].flipped() for name in ("legs", "claw"))
        rig.part(f"legs{side}", legs, at=(36 * sign, 30))
        rig.part(f"claw{side}", claw, parent="body", at=(46 * sign, 0), angle=0 if sign < 0 else 62)
    rig.slot("shell", "body", art["crab-shell"], in_place=False)
    rig.bone("eyes", "body", at=(0, 50))
    rig.slot("eyes", "eyes", {"open": art["eyes-open"], "glad": art["eyes-glad"]})
    rig.slot("mouth", "body", {name: art[name] for name in ("smile", "laugh", "gasp")})
    rig.bone("beike", at=CLAM_PLACE)

    walk = rig.animation("aniMove", 0.3)
    motions.sway(walk, "legsL", angle=18)
    motions.sway(walk, "legsR", angle=18, phase=0.5)
    motions.sway(walk, ["body", "beike"], angle=3)
    motions.bob(walk, ["body", "beike"], (0, 2), times=2)

    idle = rig.animation("aniIdle", 3)
    motions.breathe(idle, "body", amount=0.04, times=2)
    motions.sway(idle, "clawL", angle=9, times=2)
    motions.sway(idle, "beike", angle=1.5)
    idle.picture("eyes", {0: "open", 2.2: "glad", 2.36: "open"})

    happy = rig.animation("aniHappy", 1)
    hops = {0: (0, 0), 0.2: (0, 16, "quadOut"), 0.4: (0, 0, "quadIn"), 0.6: (0, 16, "quadOut"), 0.8: (0, 0, "quadIn")}
    happy.move(["body", "legsL", "legsR"], hops).picture("eyes", {0: "glad"}).picture("mouth", {0: "laugh"})
    motions.sway(happy, "clawL", angle=24, times=3)
    motions.wiggle(happy, "beike", angle=5, duration=1)

    surprise = rig.animation("aniISurprise", 0.45)
    surprise.move(["body", "legsL", "legsR"], {0: (0, 0), 0.18: (0, 20, "quadOut"), 0.45: (0, 0, "bounceOut")})
    surprise.scale("eyes", {0: 1, 0.15: (1.25, "backOut"), 0.45: 1}).turn("clawL", {0: 0, 0.15: 26, 0.45: 0})
    surprise.picture("mouth", {0: "gasp", 0.3: "laugh"})
    return rig


def _clam():
    rig = Rig()
    rig.part("lid", art["clam-lid"])
    rig.part("shut", art["clam-shut"])
    rig.part("bowl", art["clam-bowl"])
    flat = (0.8, 0)

    rig.animation("aniIdle02", 1).scale("lid", {0: flat})
    opening = rig.animation("aniKk", 0.35)
    opening.scale("shut", {0: 1, 0.08: (1, 0)}).scale("lid", {0: flat, 0.35: (1, 1, "backOut")})
    opened = rig.animation("aniIdle01", 2)
    opened.scale("shut", {0: (1, 0)})
    motions.breathe(opened, "lid")
    closing = rig.animation("aniGg", 0.25)
    closing.scale("lid", {0: 1, 0.14: (*flat, "quadIn")}).scale("shut", {0.1: (1, 0), 0.25: (1, 1, "backOut")})
    return rig


def build(pack):
    pack.rig(CRAB, _crab())
    pack.rig(CLAM, _clam())
