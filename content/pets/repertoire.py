"""The animations of the pets. All begin and end standing at rest, except those of being sad and of being carried."""

import math

from pack import motions

SIGNS = ("sign1", "sign2", "sign3", "sign4")
_PUPILS = ["yanL", "yanR"]
_BROWS = ["browL", "browR"]

# Angles of an arm
UP, OUT, DOWN, ON_TUMMY, CLASPED, AT_CHEEK = 82, 50, -16, -74, -104, -228
CARRIED = 26  # how high a carried pet hangs

_ANIMATIONS = []


def _animation(name, duration, loop=False):
    def register(function):
        _ANIMATIONS.append((name, duration, loop, function))
        return function

    return register


def perform(puppet):
    for name, duration, loop, function in _ANIMATIONS:
        with puppet.act(name, duration, loop) as act:
            function(act)


def _hop(act, at, height, duration=0.7):
    motions.bounce(act, "pet", height, at, duration)
    small = max(0.6, 1 - height / 260)
    act.scale("shadow", {0.15 * duration: 1, 0.45 * duration: (small, "quadOut"), 0.72 * duration: (1, "quadIn")},
              at=at)
    spread = min(26, height / 3)
    act.legs({at + 0.15 * duration: 0, at + 0.45 * duration: spread, at + 0.72 * duration: 0})


def _hold(value, start, end, rise=0.3, fall=0.35, wind_up=0.15):
    """Keys that wind up the other way, snap past a value, hold it and go back to rest."""
    def times(factor):
        return tuple(factor * part for part in value) if isinstance(value, tuple) else factor * value

    return {start: times(0), start + 0.35 * rise: times(-wind_up), start + rise: times(1.08),
            start + rise + 0.15: value, end - fall: value, end: times(0)}


def _sign(act, index, picture, at, start, end, duration=0.8, ease="quadOut"):
    """Lets a heart, star, note or drop fly between two points, given from between the eyes."""
    name = SIGNS[index]
    act.picture(name, {-at: None, 0: picture, duration: None}, at=at)
    act.move(name, {0: start, duration: (*end, ease)}, at=at)
    act.scale(name, {0: 0, 0.25 * duration: (1.15, "quadOut"), 0.7 * duration: 1, duration: (0, "quadIn")}, at=at)


def _burst(act, picture, at, duration=0.8):
    for index, degrees in enumerate((160, 55, 125, 15)):
        x, y = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        _sign(act, index, picture, at + 0.08 * index, (165 * x, 150 * y), (240 * x, 235 * y + 20), duration)


def _tuck_arms(act, start, end):
    """Keeps the shoulders on the body while the arms are turned right up."""
    for arm, inwards in (("armL", 36), ("armR", -36)):
        act.move(arm, {start + 0.15: (0, 0), start + 0.45: (inwards, -14), end - 0.4: (inwards, -14), end: (0, 0)})


def _wag(act, times, angle=10):
    act.swing("tail", angle, times)


# Standing


@_animation("aniIdle01", 4, loop=True)
def _breathe(act):
    """Calm enough for the child to paint on the face."""
    motions.breathe(act, "body", 0.016, times=2)
    act.swing("head", 1.2, 1)
    act.arms({0: 0, 1.1: 5, 2: 0, 3.1: 5, 4: 0})
    _wag(act, 2, 5)
    act.droop({0: 0, 2.6: 0, 2.7: 0.25, 2.82: -0.08, 2.94: 0.15, 3.15: 0}, "R")
    act.blink(1.5)


@_animation("aniIdle02", 3.6)
def _look_around(act):
    motions.breathe(act, "body", times=2)
    act.move(_PUPILS, {0.15: (0, 0), 0.3: (-6, 1), 1.3: (-6, 1), 1.5: (6, 1), 2.6: (6, 1), 2.8: (0, 0)})
    act.turn("head", {0.2: 0, 0.7: (-8, "backOut"), 1.4: -8, 2: (8, "backOut"), 2.7: 8, 3.3: 0})
    act.turn("body", {0.3: 0, 0.8: -2, 1.5: -2, 2.1: 2, 2.8: 2, 3.4: 0})
    act.mouth({0: "smile", 0.6: "oh", 1.4: "smile", 2: "open", 3: "smile"})
    act.blink(1.35)
    act.blink(2.8)
    _wag(act, 2, 9)


# Joy


@_animation("aniHappy01", 1.8)
def _jump_for_joy(act):
    _hop(act, 0, 55, 0.75)
    _hop(act, 0.75, 85, 0.85)
    act.arms({0: 0, 0.12: DOWN, 0.34: (UP, "backOut"), 0.75: 20, 0.88: DOWN, 1.12: (UP + 8, "backOut"),
              1.4: UP - 10, 1.8: 0})
    act.turn("head", {0: 0, 0.35: -5, 0.75: 0, 1.15: 6, 1.7: 0})
    act.eyes({0.12: "happy", 1.55: "open"})
    act.mouth({0: "open", 0.15: "laugh", 1.5: "open", 1.75: "smile"})
    _wag(act, 4)


@_animation("aniHappy02", 2)
def _clap(act):
    claps = {time + offset: angle for time in (0.4, 0.72, 1.04, 1.36)
             for offset, angle in ((0, (CLASPED, "quadIn")), (0.16, -35))}
    act.arms({0: 0, 0.2: OUT, **claps, 1.8: 8, 2: 0})
    for at in (0.25, 0.9):
        _hop(act, at, 22, 0.62)
    act.swing("head", 7, 2, 0.2, 1.8)
    act.eyes({0.35: "happy", 1.65: "open"})
    act.mouth({0: "open", 0.35: "laugh", 1.65: "open", 1.95: "smile"})
    _burst(act, "twinkle", 0.5)
    _wag(act, 5)


@_animation("aniHappy03", 2.1)
def _giggle(act):
    act.arms({0: 0, 0.12: 14, 0.4: (ON_TUMMY, "backOut"), 1.65: ON_TUMMY, 1.95: 6, 2.1: 0})
    shakes = {0.4 + 0.1 * step: (1.035, 0.955) if step % 2 else (0.99, 1.02) for step in range(13)}
    act.scale("pet", {0: 1, 0.18: (1.06, 0.93), **shakes, 1.9: 1})
    act.swing("body", 5, 2, 0.25, 1.9)
    act.swing("head", 6, 2, 0.35, 2)
    act.eyes({0.2: "happy", 1.8: "open"})
    act.mouth({0: "smile", **{0.25 + 0.2 * step: "open" if step % 2 else "laugh" for step in range(8)}, 2: "smile"})
    _wag(act, 5)


@_animation("aniOk", 1.8)
def _hooray(act):
    """Nods, then throws a paw up and winks."""
    act.move("head", {0: (0, 0), 0.18: (0, -12), 0.4: (0, 4), 0.55: (0, 0)})
    _hop(act, 0.15, 40, 0.65)
    act.arms({0: 0, 0.25: -40, 0.5: (UP + 12, "backOut"), 0.8: UP - 8, 1: UP + 8, 1.35: UP, 1.8: 0}, "L")
    act.arms(_hold(ON_TUMMY + 14, 0.1, 1.75), "R")
    act.turn("head", _hold(8, 0.2, 1.75))
    act.turn("body", _hold(4, 0.15, 1.7))
    act.eyes({0.5: "happy", 1.35: "open"}, "R")
    act.mouth({0: "smile", 0.4: "laugh", 1.4: "open", 1.7: "smile"})
    _sign(act, 0, "twinkle", 0.5, (150, 40), (220, 120))
    _wag(act, 3)


@_animation("aniDance", 3.2)
def _dance(act):
    beats = [0.45 + 0.45 * beat for beat in range(6)]
    act.scale("pet", {0: 1, 0.15: (1.07, 0.92), 3.2: 1})
    for index, time in enumerate(beats):
        side, (raised, lowered) = (1, "LR") if index % 2 else (-1, "RL")
        act.turn("pet", {time: 7 * side}).turn("head", {time + 0.06: 6 * side})
        act.move("pet", {time - 0.22: (0, 26, "quadOut"), time: (20 * side, 4, "quadIn")})
        act.move("shadow", {time: (20 * side, 0)})
        act.scale("pet", {time - 0.18: (0.97, 1.04), time + 0.04: (1.05, 0.95)})
        act.arms({time: UP}, raised)
        act.arms({time: -45}, lowered)
        act.legs({time: 32}, raised)
        act.legs({time: 7}, lowered)
        if index < len(SIGNS):
            _sign(act, index, "note", time, (180 * side, -40), (235 * side, 150), 1)
    act.move(["pet", "shadow"], {0: (0, 0), 0.1: (0, 0), 3.1: (0, 0)})
    act.turn(["pet", "head", "armL", "armR", "legL", "legR"], {0: 0, 3.2: 0})
    act.eyes({0.3: "happy", 1.3: "open", 2.1: "happy", 2.95: "open"})
    act.mouth({0: "open", 0.4: "laugh", 1.3: "oh", 1.7: "open", 2.1: "laugh", 3: "smile"})


@_animation("aniComfort", 2.3)
def _bliss(act):
    """Paws on its cheeks, it sways with pleasure."""
    act.arms({0: 0, 0.12: 12, 0.5: AT_CHEEK - 8, 0.7: AT_CHEEK, 1.8: AT_CHEEK, 2.3: 0})
    _tuck_arms(act, 0, 2.2)
    act.scale("pet", {0: 1, 0.2: (0.98, 1.04), 0.55: (1.04, 0.95), 1.7: (1.02, 0.98), 2.05: (0.99, 1.02), 2.3: 1})
    act.swing("body", 6, 2, 0.3, 2.1)
    act.droop(_hold(0.35, 0.1, 2.2))
    act.eyes({0.2: "half", 0.3: "shut", 1: "happy", 1.95: "open"})
    act.mouth({0: "smile", 1: "open", 2.1: "smile"})
    _burst(act, "love", 0.7, 1.1)
    _wag(act, 3)


@_animation("aniComplete", 2)
def _ta_da(act):
    _hop(act, 0, 100, 1)
    act.arms({0: 0, 0.16: ON_TUMMY, 0.45: (UP + 10, "backOut"), 0.75: UP, 0.85: OUT,
              1.05: (UP - 12, "backOut"), 1.6: UP - 16, 2: 0})
    act.turn("pet", {0.15: 0, 0.45: -8, 0.72: 0})
    act.turn("head", _hold(7, 0.7, 1.95))
    act.move(_BROWS, _hold((0, 6), 0.7, 1.9))
    act.eyes({0.08: "shut", 0.25: "happy", 0.95: "open"})
    act.mouth({0: "smile", 0.25: "laugh", 1.6: "open", 1.9: "smile"})
    _burst(act, "twinkle", 0.8)
    _wag(act, 4)


# Things to do in the room


@_animation("aniIAct01", 3)
def _yawn(act):
    act.scale("pet", {0: 1, 0.35: (1.05, 0.94), 1.1: (0.95, 1.08), 1.7: (0.94, 1.09), 2.05: (1.06, 0.93),
                      2.4: (0.99, 1.01), 2.7: 1})
    act.arms({0: 0, 0.35: ON_TUMMY, 1.1: UP + 8, 1.7: UP + 16, 2.1: DOWN, 2.5: 4, 2.8: 0})
    act.turn("head", {0.4: 0, 1.2: -7, 1.7: -9, 2.1: 3, 2.3: -4, 2.5: 3, 2.8: 0})
    act.scale("mouth", {0.6: 1, 1.3: 1.15, 1.8: 1})
    act.droop({0.3: 0, 1.3: 0.5, 1.9: 0.5, 2.4: -0.1, 2.8: 0})
    act.eyes({0.25: "half", 0.55: "shut", 2.1: "half", 2.4: "open"})
    act.blink(2.6)
    act.mouth({0: "smile", 0.45: "oh", 0.75: "wide", 1.8: "oh", 2: "chew", 2.3: "smile"})


@_animation("aniIAct02", 2.2)
def _wave(act):
    act.arms({0: 0, 0.12: DOWN, 0.4: (UP - 8, "backOut"), 1.75: UP - 8, 2.2: 0}, "L")
    act.swing("armL", 20, 3, 0.4, 1.75, around=UP - 8)
    act.turn("body", _hold(4, 0, 2.1)).turn("head", _hold(7, 0.08, 2.2))
    act.move(_BROWS, _hold((0, 6), 0.1, 2))
    motions.squash(act, "pet", 0.05)
    act.mouth({0: "smile", 0.3: "open", 0.7: "laugh", 1.6: "open", 2: "smile"})
    act.blink(1.1)
    _wag(act, 4)


@_animation("aniIAct03", 2.6)
def _blow_a_kiss(act):
    act.arms({0: 0, 0.12: 14, 0.55: -155, 1: -165, 1.35: (OUT + 15, "backOut"), 2.1: OUT, 2.6: 0}, "R")
    act.arms(_hold(ON_TUMMY, 0.1, 2.5), "L")
    act.turn("body", {0: 0, 0.6: -4, 1: -5, 1.3: (5, "backOut"), 2.1: 4, 2.55: 0})
    act.turn("head", {0: 0, 0.65: -4, 1.05: -5, 1.4: (7, "backOut"), 2.1: 6, 2.6: 0})
    act.legs({1: 0, 1.35: (28, "backOut"), 2: 24, 2.4: 0}, "L")
    act.eyes({0.5: "half", 0.58: "shut"})
    act.eyes({1.2: "open"}, "L")
    act.eyes({1.2: "happy", 2.1: "open"}, "R")
    act.mouth({0: "smile", 0.45: "oh", 1.35: "open", 2.3: "smile"})
    for index, end in enumerate(((205, 60), (215, -20), (180, 135))):
        _sign(act, index, "love", 1.15 + 0.12 * index, (90, -70), end, 1)
    _wag(act, 3)


# Poses for the camera, held long enough to be photographed

POSE_END = 3


@_animation("aniPose1", POSE_END)
def _star_pose(act):
    _hop(act, 0, 36, 0.55)
    act.legs({0.55: 14, POSE_END - 0.4: 14, POSE_END: 0})
    act.arms(_hold(UP - 6, 0, POSE_END))
    act.turn("head", _hold(-6, 0.1, POSE_END))
    act.eyes({0.25: "happy", POSE_END - 0.3: "open"})
    act.mouth({0: "open", 0.25: "laugh", POSE_END - 0.2: "smile"})
    _burst(act, "twinkle", 0.35, 2)
    _wag(act, 4)


@_animation("aniPose2", POSE_END)
def _sweet_pose(act):
    motions.squash(act, "pet", 0.07)
    act.arms(_hold(AT_CHEEK, 0, POSE_END, rise=0.45, wind_up=0.06))
    _tuck_arms(act, 0, POSE_END)
    act.turn("body", _hold(6, 0, POSE_END)).turn("head", _hold(5, 0.1, POSE_END))
    act.droop(_hold(0.5, 0.2, POSE_END), "R")
    act.mouth({0: "smile", 0.35: "open", POSE_END - 0.2: "smile"})
    _burst(act, "love", 0.4, 2)
    _wag(act, 3)


@_animation("aniPose3", POSE_END)
def _cheeky_pose(act):
    motions.squash(act, "pet", 0.08)
    act.turn("pet", _hold(-9, 0.05, POSE_END)).turn("head", _hold(-5, 0.15, POSE_END))
    act.move("pet", _hold((0, 6), 0.05, POSE_END, wind_up=0))
    act.legs(_hold(46, 0.05, POSE_END), "R")
    act.legs(_hold(9, 0.05, POSE_END), "L")
    act.arms(_hold(UP, 0.05, POSE_END), "R")
    act.arms(_hold(OUT, 0.1, POSE_END), "L")
    act.eyes({0.35: "happy", POSE_END - 0.3: "open"}, "L")
    act.mouth({0: "smile", 0.3: "yum", POSE_END - 0.2: "smile"})
    _sign(act, 0, "twinkle", 0.4, (-150, 40), (-215, 110), 2)
    _wag(act, 4)


# Being carried


@_animation("aniJump01", 0.45)
def _picked_up(act):
    act.scale("pet", {0: 1, 0.08: (1.1, 0.9), 0.22: (0.93, 1.09), 0.45: 1})
    act.move("pet", {0.08: (0, 0), 0.3: (0, CARRIED + 12, "quadOut"), 0.45: (0, CARRIED)})
    act.scale("shadow", {0.08: 1, 0.45: 0.85})
    act.arms({0: 0, 0.08: DOWN, 0.3: UP, 0.45: OUT + 10})
    act.legs({0.08: 0, 0.3: 22, 0.45: 12})
    act.move(_BROWS, {0: (0, 0), 0.15: (0, 8), 0.45: (0, 0)})
    act.mouth({0: "oh", 0.35: "laugh"})


@_animation("aniJump02", 1.2, loop=True)
def _dangle(act):
    act.move("pet", {0.3 * step: (0, CARRIED + 10 * (step % 2)) for step in range(5)})
    act.scale("shadow", {0: 0.85})
    act.swing("body", 3, 1)
    act.swing("head", -5, 1)
    for letter, sign in (("L", 1), ("R", -1)):
        act.swing("leg" + letter, 18, 2, around=12 * sign)
        act.swing("arm" + letter, 24 * sign, 2, around=(OUT + 10) * sign)
    act.eyes({0.3: "happy", 0.95: "open"})
    act.mouth({0: "laugh"})
    _wag(act, 3)


# Sadness


def _sink(act, start, end):
    """Goes into the pose of sulking."""
    act.move("head", {start: (0, 0), end: (0, -12, "backOut")})
    act.turn("head", {start: 0, end: -5})
    act.scale("pet", {start: 1, end: (1.02, 0.97)})
    act.droop({start: 0, end: (1, "bounceOut")})
    act.worry({start: 0, end: 1})
    act.arms({end: ON_TUMMY + 8})
    act.turn("tail", {start: 0, end: 14})
    act.move(_PUPILS, {start: (0, 0), end: (0, -3)})


def _tear(act, index, side, at):
    _sign(act, index, "drop", at, (side * 96, -34), (side * 104, -100), 0.9, "quadIn")


@_animation("aniLose", 1.8)
def _sigh(act):
    act.scale("pet", {0: 1, 0.45: (0.97, 1.05)})
    act.arms({0: 0, 0.45: 16})
    _sink(act, 0.7, 1.7)
    act.eyes({0.35: "half", 0.5: "shut", 1.2: "sad"})
    act.mouth({0: "smile", 0.3: "oh", 0.95: "sad"})


@_animation("aniFail", 1.9)
def _dismay(act):
    _hop(act, 0, 26, 0.5)
    act.arms({0: 0, 0.2: (UP - 20, "backOut"), 0.6: OUT})
    act.move(_BROWS, {0: (0, 0), 0.15: (0, 9), 0.6: (0, 9), 0.9: (0, 0)})
    act.scale(_PUPILS, {0: 1, 0.15: 0.78, 0.6: 0.78, 0.8: 1})
    _sink(act, 0.65, 1.8)
    act.eyes({0.7: "shut", 1.5: "sad"})
    act.mouth({0: "oh", 0.7: "wail", 1.55: "sad"})
    _tear(act, 0, -1, 0.8)
    _tear(act, 1, 1, 0.95)


@_animation("aniFailing", 3, loop=True)
def _sulk(act):
    _sink(act, 0, 0)
    act.swing("head", 3, 1, around=-5)
    sniffs = {1.3: (1.02, 0.97), 1.42: (1, 1), 1.58: (1.02, 0.975), 1.7: (0.99, 1.01),
              2.3: (1.03, 0.96), 3: (1.02, 0.97)}
    act.scale("pet", sniffs)
    act.arms({0: ON_TUMMY + 8, 0.6: ON_TUMMY, 1.2: ON_TUMMY + 8, 2.2: ON_TUMMY, 3: ON_TUMMY + 8})
    act.eyes({0: "sad", 1.35: "shut", 1.95: "sad"})
    act.mouth({0: "sad", 1.35: "wail", 1.9: "sad"})
    _tear(act, 0, -1, 0.2)
    _tear(act, 1, 1, 1.8)


# Bath and table


@_animation("aniThrowwater", 1.4)
def _shake_dry(act):
    act.scale("pet", {0: 1, 0.15: (1.08, 0.91), 0.3: 1, 0.95: 1, 1.1: (0.96, 1.05), 1.4: 1})
    act.swing("body", 7, 4, 0.15, 1)
    act.swing("head", -13, 4, 0.19, 1.08)
    act.swing("tail", 16, 4, 0.15, 1.2)
    act.arms(_hold(OUT - 10, 0, 1.4))
    act.eyes({0.1: "shut", 1.1: "open"})
    act.mouth({0: "chew", 1.1: "open", 1.35: "smile"})
    _burst(act, "drop", 0.2, 0.34)
    _burst(act, "drop", 0.6, 0.34)


@_animation("aniEat", 1.4)
def _bite(act):
    chews = {0.55 + 0.12 * step: (1.045, 0.965) if step % 2 else (1, 1) for step in range(5)}
    act.scale("head", {0: 1, 0.2: (0.98, 1.05), 0.36: (1.06, 0.94, "quadIn"), **chews, 1.3: 1})
    act.move("head", {0: (0, 0), 0.2: (0, 6), 0.36: (0, -14, "quadIn"), 0.65: (0, 0)})
    act.arms({0: 0, 0.2: 20, 0.45: (ON_TUMMY, "backOut"), 1.05: ON_TUMMY, 1.4: 0})
    act.eyes({0.33: "happy", 1.25: "open"})
    act.mouth({0: "open", 0.08: "wide", 0.35: "chew", 0.6: "smile", 0.72: "chew", 0.95: "yum", 1.35: "smile"})
    _wag(act, 3)
