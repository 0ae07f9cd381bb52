"""The racks of eyeliners, pupils and face paints."""

from pack import *
from pack import motions

from content.pets import eyes, skeletons
from content.pets.species import BEKA

from .hairdresser import art, tool
from .palette import CRAYONS, FOLDER, PENCILS

RACK = (1171, 14)
WINDOW = (176, 572)
CELL = (176, 128)  # The last cell in the window is cut, which shows that the list goes on.
CELL_MIDDLE = (88, 64)
OFF_SCREEN = (400, 0)
PENCIL_SCALE = 0.52
PENCIL_AT = (126, 66)
PENCIL_TIP = (-62, -98)  # in its picture, from the middle
HELD_SCALE = 1.1
TIP_FROM_FINGER = (-30, 50)


def _rack(board, name, cells):
    entries = [Panel(f"cell{number:02}", nodes, size=CELL, at=(0, WINDOW[1] - CELL[1] * number))
               for number, nodes in enumerate(cells, 1)]
    return Panel(name, Sprite("rack", board, anchor=ORIGIN, at=(0, 600)),
                 Scroll("roll", entries, size=WINDOW, vertical=True, at=(12, 14)), size=(200, 600), at=RACK)


def _eyeliner_cell(pack, style):
    eye = stack(eyes.white(eyes.LEFT), eyes.own_pupil(BEKA).moved(-eyes.PUPIL[0], eyes.PUPIL[1]),
                eyes.liner(BEKA, eyes.LEFT, "open", style))
    tile = stack(art["tile"], eye.fitted(96, 96).moved(-30, 6))
    pencil = art["pencil"].paint(PENCILS[style - 1]).moved(*PENCIL_TIP).sized(190, 250)
    held = PENCIL_SCALE * HELD_SCALE
    finger = (PENCIL_AT[0] + PENCIL_TIP[0] * held - TIP_FROM_FINGER[0],
              PENCIL_AT[1] - PENCIL_TIP[1] * held - TIP_FROM_FINGER[1])
    return [Sprite("tile", pack.picture(f"{FOLDER}/eyelash/tile_{style:02}.png", tile), at=CELL_MIDDLE),
            Sprite("icon", pack.picture(f"{FOLDER}/eyelash/pencil_{style:02}.png", pencil), at=PENCIL_AT,
                   scale=PENCIL_SCALE),
            Sprite("offset", at=finger)]


def _pupil_cell(tile, number):
    file = f"{skeletons.FOLDER}/images/colthes/eyeballl/clothes{number:02}_eyeballl.png"
    return [Sprite("tile", tile, at=CELL_MIDDLE), Sprite("icon", file, at=CELL_MIDDLE, scale=0.88),
            Sprite("offset", at=CELL_MIDDLE)]


def _paint_cell(pack, number, paint):
    face = stack(art["model"], paint.moved(0, -eyes.EYE[1]), art["model-eyes"]).fitted(116, 116)
    return [Sprite("back", "game/common/frame/tap_0.png", at=CELL_MIDDLE, scale=(1.3, 1.02)),
            Sprite("sample", pack.picture(f"{FOLDER}/drawface/sample_{number:02}.png", face), at=CELL_MIDDLE)]


def racks(pack):
    board = pack.picture(f"{FOLDER}/UI/rack.png", art["rack"])
    pupil_tile = pack.picture(f"{FOLDER}/UI/pupil_tile.png", stack(art["tile"], art["eyeball"]))
    pens = [pack.picture(f"{FOLDER}/drawface/pen/pen_{number:02}.png", art["crayon"].paint(paint))
            for number, paint in enumerate(CRAYONS, 1)]
    return [
        _rack(board, "eyelashLayer", [_eyeliner_cell(pack, style) for style in range(1, len(PENCILS) + 1)]),
        _rack(board, "cooleyesLayer",
              [_pupil_cell(pupil_tile, number) for number in range(1, len(eyes.PUPILS) + 1)]),
        _rack(board, "faceLayer", [_paint_cell(pack, *each) for each in enumerate(skeletons.face_paints(), 1)]),
        tool("penLayer", pens[0], at=(1050, 200)),
    ]


def animate(layout):
    layout.animation("roleMove", 0.5).move("roleLayer", {0: (0, 0), 0.5: (-70, 0)})
    for name, rack in (("eyelash", "eyelashLayer"), ("glass", "cooleyesLayer"), ("faceui", "faceLayer")):
        enter = layout.animation(f"{name}In", 0.6, at_load=True)
        enter.move(rack, {0: OFF_SCREEN, 0.5: (0, 0, "cubicOut")})
        if rack == "faceLayer":
            motions.slide_in(enter, "penLayer", (0, -380), at=0.1)
        # Long enough for the paint to fade in, or a pupil to land, before the step ends.
        motions.slide_out(layout.animation(f"{name}Out", 0.8), rack, OFF_SCREEN, at=0.2, duration=0.6)
