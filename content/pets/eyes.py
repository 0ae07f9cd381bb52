"""The layers of an eye. Each is drawn in its place on the figure; `side` is LEFT or RIGHT of the picture."""

from typing import NamedTuple

from pack import Sheet, stack

art = Sheet("makeup.svg")
body = Sheet("body.svg")

LEFT, RIGHT = -1, 1
EYE = (48, -190)
PUPIL = (45, -189)


class Frame(NamedTuple):
    number: int  # what an animation's eye event says
    lash_root: tuple
    lash_angle: float
    closed: bool = False


FRAMES = {
    "open": Frame(1, (-21, -17), 0),
    "half": Frame(2, (-23, 1), -35),
    "shut": Frame(3, (-20, 12), -85, closed=True),
    "happy": Frame(4, (-17, -2), -8, closed=True),
    "sad": Frame(5, (-21, -4), -10),
}
# The eyeliners after the pet's own: eye shadow, the colour of the lid, and lashes.
LINERS = (("rose", "#FF9CC4", "long"), ("cat", "#B896F7", "wing"), ("gold", "#FFD84A", "beads"),
          ("rainbow", "#B5E6FF", "short"), ("petals", "#FFA48F", "curl"), ("wing", "#8FD3FB", "long"))
PUPILS = [art[name] for name in art.ids("pupil-")]


def _placed(picture, side):
    picture = picture.moved(-EYE[0], EYE[1])
    return picture if side == LEFT else picture.flipped()


def white(side):
    return _placed(art["eye-white"], side)


def own_pupil(pet):
    """Round its middle."""
    return art["pupil"].change("pupil", color=pet.iris)


def lid(pet, side, frame):
    if not FRAMES[frame].closed:
        return _placed(art[f"lid-{frame}"].paint(pet.fur), side)
    return body["eye-patch"].swap(face=f"{pet.kind}-face").change("eye-place", cx=side * EYE[0]).paint(pet.fur)


def liner(pet, side, frame, style=0):
    """Style 0 is the pet's own."""
    shadow, tint, lashes = LINERS[style - 1] if style else (None, None, "short" if pet.lashes else None)
    layers = []
    if tint and frame != "open":
        layers.append(art[f"tint-{frame}"].change(f"tint-{frame}", color=tint))
    if shadow:
        layers.append(art[f"shadow-{shadow}"])
    if lashes:
        layers.append(art[f"lashes-{lashes}"].turned(FRAMES[frame].lash_angle).moved(*FRAMES[frame].lash_root))
    return _placed(stack(*layers, art[f"line-{frame}"]), side)


def whole(pet, side, frame, glance=0):
    """All the layers in one."""
    if FRAMES[frame].closed:
        return liner(pet, side, frame)
    pupil = own_pupil(pet).moved(side * PUPIL[0] + glance * (3 + 2 * side), PUPIL[1])
    return stack(white(side), pupil, lid(pet, side, frame), liner(pet, side, frame))
