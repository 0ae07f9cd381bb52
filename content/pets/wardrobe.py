"""The pets' garments: three outfits for each pet, of four items each."""

from pack import Sheet, stack

from .anatomy import on_arm, on_leg
from .eyes import LEFT, RIGHT

art = Sheet("wardrobe.svg")

CHOICES = (1, 2, 3)
THEMES = {
    1: ("sport", "pirate", "wizard"),
    2: ("sailor", "fire", "cowboy"),
    3: ("summer", "ballet", "princess"),
    4: ("winter", "chef", "hero"),
    5: ("garden", "rain", "fairy"),
}
ICON_SIZE = (132, 120)

# The pieces of each kind of item, back to front; a theme draws those it needs, as THEME-PIECE.
KINDS = {"cap": ("brim", "hat"), "glasses": ("glasses",), "clothes": ("trouser", "top", "sleeve"),
         "shoes": ("sock", "shoe")}
# A piece's slot, or its slots on the left and the right limb; and the box on the figure that it must keep within.
_SINGLE = {"brim": ("hat01", (-128, -330, 256, 110)), "hat": ("hat", (-128, -388, 256, 160)),
           "glasses": ("glasses", (-118, -246, 236, 104)), "top": ("dress01", (-90, -142, 180, 132))}
_PAIRED = {"sleeve": (("dress02", "dress03"), on_arm, (-98, -126, 84, 86)),
           "trouser": (("leg01", "leg02"), on_leg, (-60, -86, 62, 78)),
           "sock": (("shoes03", "shoes04"), on_leg, (-58, -58, 58, 48)),
           "shoe": (("shoes01", "shoes02"), on_leg, (-82, -52, 88, 62))}


def _mirrored(left, top, width, height):
    return -left - width, top, width, height


BOXES = {**dict(_SINGLE.values()), **{slots[0]: box for slots, _, box in _PAIRED.values()},
         **{slots[1]: _mirrored(*box) for slots, _, box in _PAIRED.values()}}


def item(theme, kind):
    """{slot: picture}, back to front, each in its place on the figure."""
    pictures = {}
    for piece in (piece for piece in KINDS[kind] if f"{theme}-{piece}" in art):
        drawing = art[f"{theme}-{piece}"]
        if piece in _SINGLE:
            pictures[_SINGLE[piece][0]] = drawing
        else:
            slots, place, _ = _PAIRED[piece]
            pictures.update({slot: place(drawing, side) for slot, side in zip(slots, (LEFT, RIGHT))})
    return pictures


def outfit(pet, choice, kinds=KINDS):
    """The items of one of a pet's outfits together."""
    return {slot: picture for kind in kinds for slot, picture in item(THEMES[pet.number][choice - 1], kind).items()}


def icon(pet, kind, choice):
    """Glasses and shoes are wide and low, so they are set at a slant to fill their icon."""
    pieces = outfit(pet, choice, [kind])
    if kind == "shoes":
        shoe = stack(*(pieces[slot] for slot in ("shoes03", "shoes01") if slot in pieces))
        return stack(shoe.moved(50, -30), shoe).turned(8).fitted(*ICON_SIZE)
    return stack(*pieces.values()).turned(-18 if kind == "glasses" else 0).fitted(*ICON_SIZE)
