"""What the child furnishes the rooms with: nine props and a music box for each house, and a trophy for each game."""

from content.common.particles import RAINBOW
from pack import Rig, Sheet, motions, stack

from .gifts import GAMES
from .tiles import on_tile

art = Sheet("props.svg")

PROPS = {
    1: ("toadstool", "log-bed", "acorn-lamp", "rainbow-picture", "rocking-horse", "book-tree", "fern", "owl-clock",
        "teepee"),
    2: ("deckchair", "ball", "lighthouse", "life-ring", "drawers", "toy-boat", "potted-palm", "helm", "hammock"),
    3: ("sofa", "cupcake-stool", "lolly-lamp", "doughnut-clock", "birthday-cake", "gumballs", "macarons", "ice-cream",
        "biscuit-bed"),
    4: ("shell-throne", "octopus", "jellyfish-lamp", "pearl-mirror", "aquarium", "coral-tree", "whale", "shell-mobile",
        "treasure"),
    5: ("teacup-chair", "tea-table", "tulip-lamp", "butterfly-picture", "sunflower", "birdhouse", "watering-can",
        "flower-barrow", "swing"),
}
# Each with the pivot of its dancing part
MUSIC_BOXES = {1: ("gramophone", (32, -124)), 2: ("radio", (0, -40)), 3: ("carousel", (0, -50)), 4: ("harp", (0, -40)),
               5: ("piano", (26, -142))}
_MUSIC_BOX_NUMBER = 10
_FOLDER = "game/P032_main/Items/Prop"
_NOTE_DRIFTS = (-70, 60, -10)


def build(pack):
    for house, names in PROPS.items():
        folder = f"House{house:03}"
        for number, name in enumerate(names, 1):
            _prop(pack, folder, number, art[name])
        name, pivot = MUSIC_BOXES[house]
        body, top = art[name], art[f"{name}-top"]
        pack.picture(f"{_FOLDER}/{folder}/Icon/{_MUSIC_BOX_NUMBER:03}.png", on_tile(stack(body, top)))
        pack.rig(f"game/skeleton/p032/soundbox1-5/soundbox{house:02}", _music_box(body, top, pivot))
    for game, (paint, emblem) in GAMES.items():
        trophy = stack(art["trophy"].recolor(grape=paint), emblem.fitted(70, 70).moved(0, -122))
        _prop(pack, "Util", game, trophy.scaled(0.72))


def _prop(pack, folder, number, picture):
    pack.picture(f"{_FOLDER}/{folder}/Prop/{number:03}.png", picture)
    pack.picture(f"{_FOLDER}/{folder}/Icon/{number:03}.png", on_tile(picture))


def _music_box(body, top, pivot):
    """Its origin is in its middle, as that of the other props is."""
    half_height = stack(body, top).size[1] / 2
    rig = Rig()
    rig.part("body", body, at=(0, -half_height))
    rig.part("top", top.moved(-pivot[0], -pivot[1]), parent="body", at=(pivot[0], -pivot[1]))

    motions.pulse(rig.animation("aniIdle", 2.4), "top", 0.03)

    run = rig.animation("aniRun", 1.8)
    motions.breathe(run, "body", 0.05, times=4)
    motions.sway(run, "top", 7, times=2)
    motions.pulse(run, "top", 0.08, times=4)
    for number, drift in enumerate(_NOTE_DRIFTS):
        note, start = f"note{number}", 0.4 * number
        # At rest the notes lie within the box, so that they add nothing to its touch area.
        rig.part(note, art["note"].recolor(sun=RAINBOW[2 * number]), at=(0, half_height - 36), opacity=0)
        run.move(note, {0: (0, 0), 1: (drift, 110, "quadOut")}, at=start)
        run.fade(note, {0: 0, 0.15: 1, 0.7: 1, 1: 0}, at=start)
    return rig
