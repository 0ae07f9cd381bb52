"""Still pictures of the pets, for any screen. README.md shows how to use them."""

from pack import stack

from . import anatomy
from .species import PETS

# The left eye, the right eye and the mouth
FACES = {
    "smile": ("open", "open", "smile"),
    "glad": ("open", "open", "open"),
    "laugh": ("open", "open", "laugh"),
    "happy": ("happy", "happy", "laugh"),
    "wink": ("open", "happy", "open"),
    "yum": ("happy", "happy", "yum"),
    "surprised": ("open", "open", "oh"),
    "asleep": ("shut", "shut", "smile"),
    "sad": ("sad", "sad", "sad"),
}
# Degrees clockwise, by joint
POSES = {
    "stand": {},
    "wave": {"armL": 78, "head": 4, "tail": 6},
    "cheer": {"armL": 80, "armR": -80, "legL": 24, "legR": -18, "pet": -4, "tail": 12},
    "shy": {"armL": -66, "armR": 66, "head": -5},
    "dance": {"armL": 85, "armR": -25, "legR": -35, "pet": -7, "head": -5},
}
HEAD_MIDDLE = (0, -203)
_SAD_BROWS = 24


def figure(pet, face="glad", pose="stand", wearing=None, turn=0, shadow=False):
    """The whole pet, about 340 high, with the origin between its feet.

    `pet` is a Pet or its number, `pose` one of POSES or a table like theirs, and `wearing` is {layer: picture}.
    """
    picture = stack(*_posed(pet, face, pose, wearing, turn).values())
    return stack(anatomy.art["shadow"], picture) if shadow else picture


def head(pet, face="glad", wearing=None, turn=0):
    """The head with ears and hair, about 290 wide, with the origin in the middle of the skull."""
    return stack(*_posed(pet, face, {}, wearing, turn, within="head").values()).moved(0, -HEAD_MIDDLE[1])


def _posed(pet, face, pose, wearing, turn, within="pet"):
    pet = PETS[pet - 1] if isinstance(pet, int) else pet
    angles = dict(POSES[pose] if isinstance(pose, str) else pose)
    if face == "sad":
        angles.update(earL=-pet.ear_droop, earR=pet.ear_droop, browL=-_SAD_BROWS, browR=_SAD_BROWS)
    chosen = dict(zip(("eyeL", "eyeR", "mouth"), FACES[face]))
    joints = anatomy.joints(pet)

    posed = {}
    for name, (joint, pictures) in anatomy.layers(pet, turn).items():
        picture = (wearing or {}).get(name) or (pictures[chosen[name]] if name in chosen else pictures)
        chain = _chain(joints, joint)
        if not picture or within not in chain:
            continue
        for link in filter(angles.get, chain):
            x, y = joints[link].pivot
            picture = picture.moved(-x, -y).turned(angles[link]).moved(x, y)
        posed[name] = picture.trimmed()
    return posed


def _chain(joints, name):
    return [name, *_chain(joints, joints[name].parent)] if name else []
