"""The five pets as the game dresses, paints and washes them: their skeletons, and the pictures for their slots."""

from pack import Paint, Rig, Sheet, blank, stack

from . import anatomy, eyes, repertoire, wardrobe
from .anatomy import SIDES, grooming
from .puppet import Puppet
from .species import PETS

makeup = Sheet("makeup.svg")

SIZE = 1.5
PAINT_SCALE = 0.62  # The salon's canvases have this scale, so the slots that it paints on must have it too.
DETAIL = SIZE / PAINT_SCALE
FOLDER = "game/skeleton/animal"

SHARED_HAIR = ("curls", "quiff", "shag", "bob", "buns", "braids")
# Dyes multiply the lightness by up to 1.58, which would bleach the kit's paints white.
UNDYED = Paint("#E45A4E", "#D83A32", "#BC2C2C", "#70182A")
PUPIL_SIZE = (104, 120)
# Of each eye: the slots of its pupil, eyelid, eyeliner and the eyeliner's hint
EYE_SLOTS = {"L": ("eyeballl", "yanpil", "eye01", "tishiL"), "R": ("eyeballr", "yanpir", "eye02", "tishiR")}
# The joint and middle of each patch of oil, with its drawing
OIL = {"treatment01": ("head", (0, -252), grooming["oil-brow"]),
       "treatment02": ("head", (-72, -148), grooming["oil-cheek"].flipped()),
       "treatment03": ("head", (72, -148), grooming["oil-cheek"]),
       "treatment04": ("body", (0, -68), grooming["oil-tummy"])}
STAINS = {"stain01": ("head", (-70, -150)), "stain02": ("head", (58, -246)), "stain03": ("body", (4, -66))}
TUFTS = (("head", (-96, -150)), ("head", (-100, -222)), ("head", (-56, -272)), ("head", (8, -292)),
         ("head", (68, -266)), ("head", (104, -208)), ("head", (92, -144)), ("body", (0, -62)))


def _canvas(picture, middle, size):
    """A drawing of the figure as a picture for a slot that the salon paints on."""
    return picture.scaled(DETAIL).boxed(middle[0] * DETAIL - size[0] / 2, middle[1] * DETAIL - size[1] / 2, *size)


def hair_picture(drawing):
    return _canvas(drawing, (0, -252), (592, 522))


def paint_picture(drawing):
    return _canvas(drawing, (0, -190), (513, 346))


def liner_picture(drawing, side):
    # Set outwards, so that the two canvases do not overlap: a stroke reaches only the first that it is over.
    return _canvas(drawing, (side * 56, -197), (262, 212))


def lid_picture(drawing, side):
    return drawing.boxed(side * eyes.EYE[0] - 32, eyes.EYE[1] - 34, 64, 68).scaled(SIZE)


def pupil_picture(drawing):
    return drawing.scaled(DETAIL).sized(*PUPIL_SIZE)


def face_paints():
    """The six paints, each in its place on the figure."""
    halves = [makeup[name] for name in makeup.ids("paint-")]
    return [stack(half.flipped(), half).moved(0, eyes.EYE[1]) for half in halves]


def _blank_like(picture):
    return blank(1, 1).boxed(*picture.frame)


class _GamePet(Puppet):
    """A puppet whose eyes, hair and garments are slots that the game fills. Events tell it how the eyes stand."""

    def __init__(self, pet):
        super().__init__(Rig(), {f"pet{pet.number:02}": pet}, SIZE, at=(pet.shift[0], 0))
        self._skin = next(iter(self.pets))
        self._add_landmarks()
        self.rig.bone("shadow", at=(pet.shift[0], 0))
        self.rig.slot("dy", "shadow", anatomy.art["shadow"].scaled(SIZE))
        for name, layer in anatomy.layers(pet).items():
            self._add_layer(name, layer)
        for slot, (joint, middle, drawing) in OIL.items():
            self.add_joint(slot, joint, middle)
            self.rig.slot(slot, slot, _blank_like(drawing.scaled(SIZE)))
        self._add_signs()

    def add_joint(self, name, parent, pivot):
        # A pet whose face lies higher has longer legs: its hips are raised, while its feet stay on the ground.
        super().add_joint(name, parent, pivot)
        if parent == "pet":
            bone = self.rig.bones[name]
            self.rig.bones[name] = bone._replace(at=(bone.at[0], bone.at[1] + self.pet.shift[1]))
            if name.startswith("leg"):
                self.joints[name] = anatomy.Joint(parent, (pivot[0], pivot[1] - self.pet.shift[1] / SIZE))

    def key_eyes(self, animation, letter, keys):
        event = EYE_SLOTS[letter][2]
        animation.event(0, event, eyes.FRAMES["open"].number)
        for time, frame in keys.items():
            animation.event(time, event, eyes.FRAMES[frame].number)

    def _add_landmarks(self):
        self.add_joint("mian", "head", (0, eyes.EYE[1]))
        self.add_joint("kou", "mouth", self.joints["mouth"].pivot)
        self.add_joint("toufa", "hair", self.joints["hair"].pivot)
        for name, place in STAINS.items():
            self.add_joint(name, *place)
        for number, place in enumerate(TUFTS, 1):
            self.add_joint(f"hairMess{number:02}", *place)

    def _add_layer(self, name, layer):
        if name in wardrobe.BOXES:
            self._add_ready(name, layer.joint, blank(1, 1).boxed(*wardrobe.BOXES[name]).scaled(SIZE))
        elif name in ("eyeL", "eyeR"):
            self._add_eye(name[-1])
        elif name == "hair":
            self._add_ready("dress10", "toufa", hair_picture(layer.pictures), PAINT_SCALE)
        elif layer.pictures:
            self.add_slot(name, layer.joint)
            self.fill(self._skin, name, layer.pictures)
        if name == "head":
            for slot in ("paint", "paint2"):
                self._add_ready(slot, "mian", paint_picture(blank(1, 1)), PAINT_SCALE)

    def _add_ready(self, slot, joint, picture, scale=1):
        self.add_slot(slot, joint, scale)
        self.rig.skin(self._skin, {slot: picture})

    def _add_eye(self, letter):
        pupil, lid, liner, hint = EYE_SLOTS[letter]
        side = SIDES[letter]
        eye, socket = "eye" + letter, "yan" + letter
        self.add_joint(eye, "mian", (side * eyes.EYE[0], eyes.EYE[1]))
        self.add_joint(socket, eye, (side * eyes.PUPIL[0], eyes.PUPIL[1]))
        self.add_joint(pupil, socket, self.joints[socket].pivot)

        self._add_ready("white" + letter, eye, eyes.white(side).scaled(SIZE))
        self.rig.slot(pupil, pupil, scale=PAINT_SCALE)
        self.rig.skin(self._skin, {pupil: pupil_picture(eyes.own_pupil(self.pet))})
        self._add_ready(lid, eye, lid_picture(eyes.lid(self.pet, side, "open"), side))
        self._add_ready(liner, eye, liner_picture(eyes.liner(self.pet, side, "open"), side), PAINT_SCALE)
        self._add_ready(hint, eye, liner_picture(blank(1, 1), side), PAINT_SCALE)

    def _add_signs(self):
        signs = {name: anatomy.art[name].scaled(1.25 * SIZE) for name in ("love", "twinkle", "note", "drop")}
        for name in repertoire.SIGNS:
            self.add_joint(name, "head", (0, eyes.EYE[1]))
            self.rig.slot(name, name, signs, hidden=True)


def _slot_picture(pack, slot, name, picture):
    pack.picture(f"{FOLDER}/images/colthes/{slot}/{name}.png", picture)


def _build_eyes(pack, pet):
    for letter, (_, lid, liner, _) in EYE_SLOTS.items():
        side = SIDES[letter]
        for name, frame in eyes.FRAMES.items():
            _slot_picture(pack, lid, f"clothes{pet.number:02}_{frame.number}_{lid}",
                          lid_picture(eyes.lid(pet, side, name), side))
            styles = len(eyes.LINERS) + 1
            for style in range(styles):
                number = styles * (pet.number - 1) + style + 1
                _slot_picture(pack, liner, f"clothes{number:02}_{frame.number}_{liner}",
                              liner_picture(eyes.liner(pet, side, name, style), side))


def _build_bath(pack, pet):
    shapes = grooming.ids("stain-")
    for index, name in enumerate(STAINS):
        stain = grooming[shapes[(index + pet.number) % len(shapes)]].turned(8 * (pet.number - 3))
        pack.picture(f"{FOLDER}/animal{pet.number:02}/{name}.png", stain.scaled(0.9 * SIZE).centered())
    for slot, (_, _, drawing) in OIL.items():
        _slot_picture(pack, slot, f"cloth{pet.number:02}_{slot}", drawing.scaled(SIZE))


def _build_shared(pack):
    shared_hair = [grooming[f"hair-{name}"].paint("coral").recolor(coral=UNDYED) for name in SHARED_HAIR]
    for number, hair in enumerate([*map(anatomy.own_hair, PETS), *shared_hair], 1):
        _slot_picture(pack, "dress10", f"clothes{number:02}_dress10", hair_picture(hair))
    for slot, *_ in EYE_SLOTS.values():
        for number, pupil in enumerate(eyes.PUPILS, 1):
            _slot_picture(pack, slot, f"clothes{number:02}_{slot}", pupil_picture(pupil))
    for number, paint in enumerate(face_paints(), 1):
        _slot_picture(pack, "paint", f"clothes{number:02}_paint", paint_picture(paint))

    _slot_picture(pack, "paint", "clothes000", paint_picture(blank(1, 1)))
    for slot in wardrobe.BOXES:
        _slot_picture(pack, slot, "clothes000", blank(4, 4))
    for slot, (_, _, drawing) in OIL.items():
        _slot_picture(pack, slot, "cloth000", _blank_like(drawing.scaled(SIZE)))


def _build_wardrobe(pack, pet):
    for choice in wardrobe.CHOICES:
        number = len(wardrobe.CHOICES) * (pet.number - 1) + choice
        for slot, garment in wardrobe.outfit(pet, choice).items():
            _slot_picture(pack, slot, f"clothes{number:02}_{slot}", garment.boxed(*wardrobe.BOXES[slot]).scaled(SIZE))
        for kind in wardrobe.KINDS:
            pack.picture(f"game/P021_dress/icon/{pet.number:02}/{kind}/{choice:03}.png",
                         wardrobe.icon(pet, kind, choice))


def build(pack):
    _build_shared(pack)
    for pet in PETS:
        puppet = _GamePet(pet)
        repertoire.perform(puppet)
        pack.rig(f"{FOLDER}/animal{pet.number:02}", puppet.rig)
        _build_eyes(pack, pet)
        _build_bath(pack, pet)
        _build_wardrobe(pack, pet)
