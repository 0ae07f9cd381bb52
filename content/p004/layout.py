"""The pop-match's screen: a pool in a cove, with the clock at its left and the pet at its right."""

from pack import AS_DRAWN, CENTER, ORIGIN, Group, Layout, Panel, Sheet, Skeleton, Sprite, Text, motions

from .crabs import CLAM, CLAM_PLACE, CRAB

art = Sheet("cove.svg")
FOLDER = "game/p004_popmatch"
POINT = (0, 0)
CRAB_Y = 624
# Where each crab stands, and where it waits beyond the edge of the widest screen
CRAB_X = {1: (410, -480), 2: (780, 1680)}
WALK_SECONDS = 1.1


def _crab(number):
    wish = Panel("bn",
                 Sprite("ico", f"{FOLDER}/fraction/shell01_1.png", at=(-38, 0)),
                 Text("target", "0", font_size=56, color="#5B3DA3", at=(34, 2)),
                 size=POINT, at=(0, 47))
    return Panel(f"crab{number:02}",
                 Skeleton("crab", CRAB, animation="aniMove"),
                 Skeleton("crabx", CLAM, wish, animation="aniIdle02", at=CLAM_PLACE),
                 size=POINT, at=(CRAB_X[number][1], CRAB_Y))


def _clock(pack):
    lit = pack.picture(f"{FOLDER}/xxy.png", art["star"].fitted(66, 66))
    pack.picture(f"{FOLDER}/xxt.png", art["star-empty"].fitted(66, 66))
    return Panel("star",
                 Sprite("case", pack.picture(f"{FOLDER}/clock.png", art["clock-case"]), anchor=ORIGIN),
                 Sprite("ti", pack.picture(f"{FOLDER}/clock_bar.png", art["clock-bar"]), at=(0, 175)),
                 Text("sz", "180", font_size=40, at=(0, 409)),
                 [Sprite(f"star{n:02}", lit, at=(0, 70 * n - 35)) for n in (1, 2, 3)],
                 size=POINT, at=(76, 140))


def build(pack):
    layout = Layout(
        Sprite("bg", pack.picture(f"{FOLDER}/bg.png", art["cove"]), at=AS_DRAWN),
        _clock(pack),
        Group("crabs", _crab(1), _crab(2)),
        # The shells fly over the first three children, and under the fifth.
        # Narrow enough for the strip between the pool and the edge of a 4:3 screen
        Panel("happy01", size=POINT, at=(1116, 200), scale=0.32),
        Sprite("alarm", pack.picture(f"{FOLDER}/alarm.png", art["alarm-clock"]), at=CENTER, visible=False),
    )
    for number, (stand, away) in CRAB_X.items():
        crab, places = f"crab{number:02}", [(away, CRAB_Y), (stand, CRAB_Y)]
        layout.animation(f"anicrab{2 * number - 1:02}", WALK_SECONDS).place(
            crab, {0: places[0], WALK_SECONDS: (*places[1], "sineOut")})
        layout.animation(f"anicrab{2 * number:02}", WALK_SECONDS).place(
            crab, {0: places[1], WALK_SECONDS: (*places[0], "sineIn")})

    ring = layout.animation("timesup", 1.8)
    motions.ring(ring, "alarm")
    ring.show("alarm", {1.8: False}).scale("alarm", {1.5: 1.3, 1.8: (0, "backIn")})
    pack.layout("game/json/p004_popmatch.json", layout)
