"""What tells the five pets apart."""

from typing import NamedTuple


class Pet(NamedTuple):
    number: int
    kind: str  # the prefix of its drawings in body.svg
    fur: str
    hair: str
    hair_paint: str
    iris: str
    lashes: bool
    ear_pivot: tuple
    ear_droop: float  # degrees by which the ears sink when it is sad
    ear_swing: float  # how loosely they follow the head
    shift: tuple  # pixels, right and up, by which the salon expects its face away from the first pet's

    @property
    def has_hanging_ears(self):
        return self.kind == "puppy"


ZIRED = Pet(1, "fox", "mango", "flame", "coral", "#4FC46A", False, (-64, -262), 42, 0.8, (0, 0))
TOBY = Pet(2, "puppy", "sun", "wave", "sky", "#4298E8", False, (-72, -272), 10, 1.2, (11.5, 11))
BEKA = Pet(3, "bunny", "candy", "fringe", "grape", "#A77DF5", True, (-46, -274), 92, 1.3, (15, 24.5))
LOKI = Pet(4, "bear", "grape", "spikes", "sun", "#F2A03A", False, (-74, -258), 44, 0.9, (0, 12.5))
AUDRA = Pet(5, "fawn", "lagoon", "sweep", "candy", "#F67FB0", True, (-84, -246), 48, 1.1, (0, 12.5))
PETS = (ZIRED, TOBY, BEKA, LOKI, AUDRA)
