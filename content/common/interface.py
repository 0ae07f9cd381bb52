"""The pictures that several screens share."""

from pack import Sheet, blank

art = Sheet("interface.svg")


def build(pack):
    pack.picture("base/none.png", blank(4, 4))
    pack.pictures("pen", {"solid_32": art["pen-solid"], "solid_brush": art["pen-soft"]})
    pack.pictures("game/common", {
        "back": art["back"],
        "next": art["next"],
        "arrow": art["arrow"].trimmed(0),
        "arrow_cir": art["arrow-circle"],
        "arrow_duble": art["arrow-double"],
        "teachMask": art["hole"],
        "mask": art["veil"],
        "frame/tap_0": art["tab"],
        "frame/tap_1": art["tab-chosen"],
        "frame/11": art["reset"],
        "frame/12": art["reset"].recolor(mango="coral").scaled(0.94, 0.88).moved(0, 4).boxed(*art["reset"].box),
    })
