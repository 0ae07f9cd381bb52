"""The diving pet, swimming to the right round its origin."""

from pack import Rig, Sheet, motions, stack

from . import anatomy
from .eyes import LEFT
from .puppet import Puppet
from .species import PETS

art = Sheet("watersports.svg")

SIZE = 0.52
FEET = (-52, -46)
POSE = {"pet": 68, "head": -46, "armL": 20, "armR": -70, "legL": 22, "legR": -10, "tail": -25}
GEAR = {1: "lagoon", 2: "coral", 3: "sun", 4: "leaf", 5: "coral"}


def _gear(pet):
    paint = GEAR[pet.number]
    flipper = anatomy.on_leg(art["flipper"].paint(paint), LEFT)
    return {"glasses": art["mask"].paint(paint).moved(anatomy.FULL_TURN, 0),
            "dress01": stack(art["tank"], art["swimsuit"].paint(paint)),
            "shoes01": flipper, "shoes02": flipper.flipped()}


def build(pack):
    # The game measures the pet in one skin and shows it in the other.
    skins = {f"{prefix}{pet.number:02}": pet for prefix in ("pet", "animal") for pet in PETS}
    puppet = Puppet(Rig(), skins, SIZE, at=FEET, pose=POSE).add_layers(turn=1, wearing=_gear, behind=["armL"])
    with puppet.act("aniSwim", 2.4, loop=True) as act:
        motions.bob(act, "pet", (2, 4), times=2)
        motions.sway(act, "body", 3, times=2, phase=0.15)
        motions.sway(act, "head", -4, times=2, phase=0.25)
        act.swing("legL", 17, 4)
        act.swing("legR", -17, 4)
        act.swing("armL", 30, 2)
        act.swing("armR", -38, 2)
        act.swing("tail", 10, 2)
        act.blink(1.7)
    pack.rig("game/skeleton/P006/pet_d/pet_d", puppet.rig)
