"""The backdrops of the rooms: the one that each house starts with, and its two wallpapers."""

from typing import NamedTuple

from pack import HEIGHT, Paint, Sheet, Sprite, backdrop_strips, stack

from .tiles import on_tile

art = Sheet("walls.svg")


def _tones(light, base, shade):
    return Paint(light, base, shade, shade)


MINT = _tones("#D6F7EE", "#BCEEE0", "#86D8C6")
BLUE = _tones("#D9F1FF", "#BEE4FD", "#86C4F2")
BUTTER = _tones("#FFF5C8", "#FFEBA4", "#F5CD68")
PEACH = _tones("#FFE6CE", "#FFD5B2", "#F7AE80")
ROSE = _tones("#FFE4EE", "#FFCEE1", "#F7A2C4")
LILAC = _tones("#EBE0FF", "#DCCBFD", "#B79BEA")
MEADOW = _tones("#E6F8C8", "#D2F0A8", "#9ED476")
DUSK = _tones("#8E86D8", "#8078CE", "#655CB4")
OCEAN = _tones("#8ADCF2", "#76D0EE", "#4CB0DE")
OAK = _tones("#F8D5A2", "#ECBE84", "#D99A60")
SAND = _tones("#FFEDC2", "#F5D698", "#E0B470")
MILK = _tones("#FFF8EE", "#FFDCE4", "#F7A2C4")
FROST = _tones("#F4FAFF", "#D2E8FB", "#86C4F2")
GRASS = _tones("#BCE890", "#92D06C", "#6CC070")


class Paper(NamedTuple):
    wall: Paint
    motif: str
    top: str
    window: str
    view: str
    floor: str
    floor_tones: Paint


# A woodland cottage, a beach hut, a sweet shop, a mermaid's shell and a tea garden
PAPERS = {
    1: (Paper(MINT, "leaf", "bunting", "round", "hills", "boards", OAK),
        Paper(BUTTER, "tree", "vine", "wide", "hills", "lawn", GRASS),
        Paper(DUSK, "moon", "stars", "arch", "night", "boards", OAK)),
    2: (Paper(BLUE, "wave", "bunting", "porthole", "sea", "boards", OAK),
        Paper(PEACH, "shell", "bunting", "wide", "sea", "sand", SAND),
        Paper(OCEAN, "anchor", "stars", "porthole", "reef", "tiles", FROST)),
    3: (Paper(BUTTER, "dot", "icing", "heart", "sea", "tiles", MILK),
        Paper(MINT, "berry", "icing", "round", "hills", "boards", OAK),
        Paper(LILAC, "heart", "pearls", "heart", "night", "tiles", FROST)),
    4: (Paper(MEADOW, "bubbles", "pearls", "arch", "sea", "sand", SAND),
        Paper(OCEAN, "fish", "pearls", "porthole", "reef", "sand", SAND),
        Paper(ROSE, "star", "stars", "round", "night", "tiles", FROST)),
    5: (Paper(ROSE, "daisy", "vine", "wide", "hills", "boards", OAK),
        Paper(BLUE, "cloud", "bunting", "arch", "hills", "lawn", GRASS),
        Paper(PEACH, "butterfly", "vine", "heart", "sea", "tiles", MILK)),
}
# The backdrop reaches MARGIN past each side of the design, so that a wide screen sees wall and floor to its edges.
# Only the design's own part goes into the house picture.
_STRIPS = backdrop_strips()


def _folder(house):
    return f"game/P032_main/Items/Paper/House{house:03}"


def _piece_file(house, number, piece):
    return f"{_folder(house)}/Prop/{number:03}/{piece:03}.png"


def wall_sprites():
    """Empty: the room hangs its wallpaper, the first one or one from the bar, only while the wall is seen, since the
    house picture stands for it on the map."""
    return [Sprite(f"bg_{piece:02}", anchor=(0, 0), at=(left, 0)) for piece, left, _ in _STRIPS]


def backdrop(paper):
    motif = art[f"motif-{paper.motif}"]
    pattern = [motif.moved(61 + 124 * column, 110 + 96 * row)
               for row in range(3) for column in range(1, 10) if (row + column) % 2]
    window = art[f"window-{paper.window}"].swap(view=f"view-{paper.view}").scaled(0.86).moved(940, 226)
    return stack(art["wall"], art["stripes"], *pattern, art["room"], art[f"floor-{paper.floor}"], art["corners"],
                 art["rug"], art[f"top-{paper.top}"], window).recolor(sky=paper.wall, wood=paper.floor_tones)


def _icon(paper):
    _, base, shade, _ = paper.wall
    roll = stack(art["roll"], art[f"motif-{paper.motif}"].scaled(0.8).moved(9, 0))
    return on_tile(roll.recolor(sky=Paint(base, shade, shade, "#5B3DA3")))


def build(pack):
    for house, papers in PAPERS.items():
        for number, paper in enumerate(papers):
            whole = backdrop(paper)
            for piece, left, width in _STRIPS:
                pack.picture(_piece_file(house, number, piece), whole.boxed(left, 0, width, HEIGHT))
            if number:
                pack.picture(f"{_folder(house)}/Icon/{number:03}.png", _icon(paper))
