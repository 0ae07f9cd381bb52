"""The message boxes that the desktop draws over the game."""

from pack import Sheet

art = Sheet("dialogs.svg")


def build(pack):
    pack.pictures("desktop", {
        "panel": art["frame"],
        "button": art["pill"],
        "yes": art["yes"].scaled(1.2),
        "no": art["no"].scaled(1.2),
        **{name: art[name] for name in ("notice", "goodbye", "picture")},
    })
