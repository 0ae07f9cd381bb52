"""The waiter, who carries the glass from the juicer to the cream."""

from pack import Rig, Sheet, motions

art = Sheet("bar.svg")
CRAB = "game/skeleton/P005/crab/crab"
LIFT_SECONDS = 0.5
CROUCH = (1.1, 0.7)


def build(pack):
    rig = Rig()
    rig.bone("crab")
    rig.bone("body", "crab", at=(0, 10))
    for side, sign in (("L", -1), ("R", 1)):
        legs, claw = (art[name] if sign > 0 else art[name].flipped() for name in ("crab-legs", "crab-claw"))
        rig.part(f"legs{side}", legs, parent="crab", at=(52 * sign, 30))
        rig.part(f"claw{side}", claw, parent="body", at=(70 * sign, 50))
    rig.slot("shell", "body", art["crab-shell"])
    rig.bone("beike", at=(0, 130))

    rig.animation("aniLift", LIFT_SECONDS).scale("crab", {0: CROUCH, 0.1: CROUCH, LIFT_SECONDS: (1, 1, "backOut")})
    walk = rig.animation("aniMove", 0.32)
    motions.sway(walk, "legsL", angle=18)
    motions.sway(walk, "legsR", angle=18, phase=0.5)
    motions.bob(walk, ["body", "beike"], (0, 3), times=2)
    rig.animation("aniDown", LIFT_SECONDS).scale("crab", {0: 1, LIFT_SECONDS: CROUCH})
    pack.rig(CRAB, rig)
