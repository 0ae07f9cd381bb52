"""A pet taken apart: its joints, and the layers that hang on them.

Everything is in the units of body.svg and lies in its place on the standing figure, whose origin is between the feet.
A name that ends with L or R is on that side of the picture.
"""

from typing import NamedTuple

from pack import Sheet, stack

from . import eyes
from .eyes import LEFT, RIGHT

art = Sheet("body.svg")
grooming = Sheet("grooming.svg")

SIDES = {"L": LEFT, "R": RIGHT}
HIP = (-28, -46)
SHOULDER = (-41, -99)
ARM_PIVOT = (-49, -99)  # outside the shoulder, so that a raised arm clears the cheek
TAIL = (36, -44)  # It swings about the spine, so that it may be on either side.
ARM_ANGLE = 38  # from hanging straight down
FULL_TURN = 15  # how far the features slide when the pet looks to a side
MOUTHS = [name.removeprefix("mouth-") for name in art.ids("mouth-")]


class Joint(NamedTuple):
    parent: str
    pivot: tuple


class Layer(NamedTuple):
    joint: str
    pictures: object  # a picture, {name: picture} with the usual one first, or None for a place that may be filled


def on_leg(picture, side):
    """Puts a drawing made round the left hip on a leg."""
    return _on_side(picture.moved(*HIP), side)


def on_arm(picture, side):
    """Puts a drawing made round the left shoulder, hanging straight down, on an arm."""
    return _on_side(picture.turned(ARM_ANGLE).moved(*SHOULDER), side)


def _on_side(picture, side):
    return picture if side == LEFT else picture.flipped()


def own_hair(pet):
    return grooming[f"hair-{pet.hair}"].paint(pet.hair_paint)


def joints(pet):
    """{name: Joint}, parents first. The joints named "...Lag" and "hair" are for what swings by itself."""
    found = {
        "pet": Joint(None, (0, 0)),
        "body": Joint("pet", (0, -46)),
        "tail": Joint("body", (0, TAIL[1])),
        "tailLag": Joint("tail", (0, TAIL[1])),
        "head": Joint("body", (0, -124)),
        "hair": Joint("head", (0, -262)),
        "mouth": Joint("head", (0, -146)),
    }
    for letter, side in SIDES.items():
        for name, parent, (x, y) in (("leg", "pet", HIP), ("arm", "body", ARM_PIVOT), ("brow", "head", (-52, -232)),
                                     ("ear", "head", pet.ear_pivot), ("earLag", "ear" + letter, pet.ear_pivot)):
            found[name + letter] = Joint(parent, (-side * x, y))
    return found


def layers(pet, turn=0):
    """{name: Layer}, back to front. `turn` is where the pet looks, from -1 (left) to 1 (right).

    The empty layers named like the wardrobe's slots take its garments.
    """
    def fur(name):
        return art[name].paint(pet.fur)

    def pair(name, joint, picture):
        return {name + letter: Layer(joint + letter, picture(side)) for letter, side in SIDES.items()}

    def places(joint, left, right):
        return {left: Layer(joint + "L", None), right: Layer(joint + "R", None)}

    def ears(name, shown):
        ear = fur(f"{pet.kind}-ear").moved(*pet.ear_pivot)
        return pair(name, "earLag", lambda side: _on_side(ear, side) if shown else None)

    slide = turn * FULL_TURN
    face = art[f"{pet.kind}-face"].change("marks", transform=f"translate({slide} 0)").paint(pet.fur)
    tail = fur(f"{pet.kind}-tail").moved(*TAIL)
    return {
        "hat01": Layer("hair", None),
        "tail": Layer("tailLag", tail.flipped() if turn > 0 else tail),
        **pair("leg", "leg", lambda side: on_leg(fur("leg"), side)),
        **places("leg", "shoes03", "shoes04"),
        **places("leg", "leg01", "leg02"),
        **places("leg", "shoes01", "shoes02"),
        **pair("shoulder", "arm", lambda side: on_arm(fur("shoulder"), side)),
        "body": Layer("body", fur("body")),
        "dress01": Layer("body", None),
        **ears("ear", not pet.has_hanging_ears),
        "head": Layer("head", face),
        **pair("brow", "brow", lambda side: _on_side(fur("brow"), side).moved(slide, 0)),
        **{"eye" + letter: Layer("head", {frame: eyes.whole(pet, side, frame, turn).moved(slide, 0)
                                          for frame in eyes.FRAMES}) for letter, side in SIDES.items()},
        "mouth": Layer("mouth", {name: stack(art[f"mouth-{name}"], art["nose"]).moved(1.2 * slide, 0)
                                 for name in MOUTHS}),
        **ears("hangingEar", pet.has_hanging_ears),
        "hair": Layer("hair", own_hair(pet).moved(slide / 2, 0)),
        "glasses": Layer("head", None),
        "hat": Layer("hair", None),
        **pair("arm", "arm", lambda side: on_arm(fur("arm"), side)),
        **places("arm", "dress02", "dress03"),
    }
