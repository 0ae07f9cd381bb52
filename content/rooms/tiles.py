"""The tiles of the item bar."""

from pack import Sheet, stack

art = Sheet("bar.svg")


def on_tile(picture):
    return stack(art["tile"], picture.fitted(84, 82).moved(0, 1))
