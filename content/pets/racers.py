"""The pets on their surfboards, racing to the right. The origin lies on the water."""

from pack import Rig, Sheet, motions

from . import anatomy
from .puppet import Puppet
from .species import PETS

art = Sheet("watersports.svg")

SIZE = 0.56
# The paints of board and vest, by pet
GEAR = {1: ("lagoon", "sky"), 2: ("coral", "coral"), 3: ("sun", "lagoon"), 4: ("leaf", "mango"), 5: ("grape", "sun")}
STANCE = {"legL": 16, "legR": -16, "body": 7, "head": -4, "armL": 42, "armR": -52, "tail": 8}
HIT_BOX_CORNER = (-50, 0)
_SPRAY = ("spray1", "spray2", "spray3")
_STREAKS = ("streak1", "streak2", "streak3")
_STARS = ("star1", "star2", "star3")


def _racer(pet):
    board, vest = GEAR[pet.number]
    rig = Rig()
    rig.part("wake", art["wake"], at=(0, -10))
    # The hit box rises with a jump, but takes no part in the tilting of the board.
    rig.bone("lift")
    rig.bone("clb", "lift", at=HIT_BOX_CORNER)
    for index, name in enumerate(_STREAKS):
        rig.part(name, art["streak"], parent="lift", at=(-70 - 14 * (index % 2), 46 + 44 * index), opacity=0)
    rig.part("board", art["board"].paint(board), parent="lift")
    puppet = Puppet(rig, {"pifu": pet}, SIZE, parent="board", at=(0, 1), pose=STANCE)
    puppet.add_layers(turn=1, wearing=lambda _: {"dress01": art["vest"].paint(vest)})
    rig.part("foam", art["foam"], at=(-84, -12))
    for name in _SPRAY:
        rig.part(name, art["spray"], at=(-104, 0), opacity=0)
    for name in _STARS:
        rig.part(name, anatomy.art["twinkle"].scaled(0.7), parent="head", at=(0, 112), hidden=True)
    return puppet


def _spray(act, force):
    """Drops fly off the tail of the board, one after the other."""
    share = act.duration / len(_SPRAY)
    for index, name in enumerate(_SPRAY):
        flight = min(2 * share, act.duration - index * share)
        motions.arc(act, name, (0, 0), (-70 * force, -6), (20 + 9 * index) * force, index * share, flight)
        act.fade(name, {0: 0, 0.15 * flight: 1, 0.7 * flight: 1, flight: 0}, at=index * share)
    motions.pulse(act, "foam", 0.12 * force, times=2)
    motions.pulse(act, "wake", 0.04, phase=0.25)


def _see_stars(act):
    for index, name in enumerate(_STARS):
        act.show(name, {0: True})
        motions.bob(act, name, (52, 0), phase=index / 3)
        motions.pulse(act, name, 0.3, phase=index / 3 + 0.25)


def _ride(puppet):
    with puppet.act("aniRun", 1.2, loop=True) as act:
        motions.bob(act, "board", (0, 4))
        motions.sway(act, "board", 3, phase=0.25)
        motions.sway(act, "body", -4, phase=0.35)
        motions.sway(act, ["armL", "armR"], 14, phase=0.45)
        motions.sway(act, "tail", 6, times=2)
        act.mouth({0: "open"})
        _spray(act, 1)

    with puppet.act("aniDash", 0.5, loop=True) as act:
        motions.bob(act, "board", (3, 2))
        act.turn("board", {0: -7}).turn("body", {0: 12}).turn("head", {0: -5}).scale("pet", {0: (1.05, 0.93)})
        act.swing("armL", 8, 2, around=25)
        act.swing("armR", 5, 2, around=-25)
        for ear in ("earL", "earR"):
            act.swing(ear, 7, 2, around=-22 if not puppet.pet.has_hanging_ears else 24)
        act.mouth({0: "laugh"})
        _spray(act, 1.7)
        for index, name in enumerate(_STREAKS):
            act.move(name, {0: (10, 0), 0.3: (-70, 0)}, ease="linear", at=0.1 * index)
            act.fade(name, {0: 0, 0.08: 1, 0.3: 0}, at=0.1 * index)


def _jump(puppet):
    with puppet.act("aniJump", 0.9) as act:
        # High enough to clear an obstacle from 0.2 s until after 0.7 s.
        act.move("lift", {0: (0, 0), 0.36: (0, 165, "quadOut"), 0.5: (0, 165), 0.88: (0, 0, "quadIn")})
        act.turn("board", {0: 0, 0.18: -22, 0.5: -4, 0.75: 12, 0.9: 0})
        act.scale("pet", {0: 1, 0.05: (1.08, 0.9), 0.2: (0.95, 1.07), 0.5: 1, 0.78: (0.97, 1.04), 0.9: (1.08, 0.9)})
        act.arms({0: 0, 0.25: (48, "backOut"), 0.65: 40, 0.9: 0})
        act.droop({0: 0, 0.2: 0.45, 0.6: -0.15, 0.9: 0})
        act.eyes({0.15: "happy", 0.75: "open"})
        act.mouth({0: "laugh"})
        act.scale(["foam", "wake"], {0: 1, 0.08: 1.3, 0.3: 0.5, 0.8: 0.5, 0.9: 1.4})
        act.fade(["foam", "wake"], {0.08: 1, 0.3: 0, 0.8: 0, 0.86: 1})


def _stumble(puppet):
    with puppet.act("aniHurt", 0.6) as act:
        act.move("board", {0: (0, 0), 0.12: (-22, 14, "quadOut"), 0.3: (-12, -4), 0.6: (0, 0)})
        act.turn("board", {0: 0, 0.1: 14, 0.28: -12, 0.45: 6, 0.6: 0})
        act.turn("body", {0: 0, 0.14: 20, 0.34: -18, 0.6: -6})
        act.swing("armL", 45, 2)
        act.swing("armR", 45, 2)
        act.worry({0: 0, 0.1: 1})
        act.eyes({0: "shut"})
        act.mouth({0: "wail"})
        _spray(act, 1.5)

    with puppet.act("aniHurtrun", 1, loop=True) as act:
        motions.sway(act, "board", 6)
        motions.sway(act, "body", 9, phase=0.15)
        motions.sway(act, "head", 7, phase=0.3)
        motions.sway(act, ["armL", "armR"], 26, phase=0.3)
        act.droop({0: 0.7})
        act.worry({0: 1})
        act.eyes({0: "sad"})
        act.mouth({0: "oh"})
        _see_stars(act)
        _spray(act, 0.5)


def _fall(puppet):
    """Sits on its board in a daze, and gets up again."""
    def sit(act):
        act.move("pet", {0: (0, -15)})
        act.legs({0: 62})
        act.arms({0: -40})
        act.droop({0: 1})
        act.worry({0: 1})

    with puppet.act("aniDown", 1, loop=True) as act:
        sit(act)
        motions.bob(act, "board", (0, 3))
        motions.sway(act, "head", 8)
        act.eyes({0: "shut"})
        act.mouth({0: "wail"})
        _see_stars(act)

    with puppet.act("aniUp", 0.6) as act:
        sit(act)
        act.move("pet", {0.1: (0, -15), 0.3: (0, 26, "quadOut"), 0.46: (0, 0, "quadIn")})
        act.scale("pet", {0: 1, 0.1: (1.08, 0.9), 0.25: (0.95, 1.06), 0.5: (1.06, 0.93), 0.6: 1})
        act.legs({0.1: 62, 0.35: 0})
        act.arms({0.3: 40, 0.6: 0})
        act.droop({0.35: (0, "backOut")})
        act.worry({0.25: 0})
        act.mouth({0: "oh", 0.3: "open"})


def build(pack):
    for pet in PETS:
        puppet = _racer(pet)
        for animate in (_ride, _jump, _stumble, _fall):
            animate(puppet)
        pack.rig(f"game/skeleton/P003/petcemian/pet{pet.number:02}", puppet.rig)
