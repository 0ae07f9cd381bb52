"""The makeup salon's layout. Each stage is a child of the root, which the game shows when its turn comes."""

from pack import *

from . import face_mask, hairdresser, makeup, vote_show
from .palette import FOLDER

rooms = Sheet("rooms.svg")
island = Sheet("../launch/island.svg")

PET_AT = (664, 48)
PET_SCALE = 1.15
EYE_HEIGHT = 285


def _backdrops(pack):
    cloud = pack.picture(f"{FOLDER}/bg/cloud.png", island["cloud"].fitted(130, 80))
    clouds = [Sprite(f"puff{index}", cloud, at=(250 + 341 * index, 530 + 60 * (index % 2))) for index in range(8)]
    # Only the band with the windows has to be blended.
    left, _, width, _ = rooms["parlour"].box
    bands = {name: rooms["parlour"].boxed(left, top, width, bottom - top)
             for name, top, bottom in (("awning", 0, 108), ("windows", 108, 408), ("floor", 408, HEIGHT))}
    return [
        Sprite("bgLayer01", pack.picture(f"{FOLDER}/bg/table.png", rooms["table"]), at=CENTER),
        Panel("loopLayer", Sprite("sky", pack.picture(f"{FOLDER}/bg/outside.png", rooms["outside"]), at=AS_DRAWN),
              Group("cloud", clouds)),
        Panel("bgLayer02", [Sprite(name, pack.picture(f"{FOLDER}/bg/{name}.png", band), at=AS_DRAWN)
                            for name, band in bands.items()]),
    ]


def _pet_stand(pack):
    return Panel("roleLayer", Sprite("pouf", pack.picture(f"{FOLDER}/bg/pouf.png", rooms["pouf"]), anchor=ORIGIN),
                 Sprite("role", scale=PET_SCALE), face_mask.dabs(at=(0, EYE_HEIGHT * PET_SCALE)),
                 size=(0, 0), at=PET_AT)


def build(pack):
    layout = Layout(_backdrops(pack), face_mask.mixing_table(pack), _pet_stand(pack), face_mask.dish_and_towel(pack),
                    hairdresser.styling(pack, PET_AT[0]), hairdresser.dyeing(pack), makeup.racks(pack),
                    vote_show.stage(pack), vote_show.jury(pack))
    for part in (face_mask, hairdresser, makeup, vote_show):
        part.animate(layout)
    pack.layout("game/json/P001_makeup.json", layout)
