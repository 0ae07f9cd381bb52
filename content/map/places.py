"""Where the houses stand on the map. Places are (x, y) with y up."""

from pack import CENTER

ROOM_SCALE = 0.15
# The middle of each house's foot
HOUSES = {1: (318, 400), 2: (371, 168), 3: (681, 158), 4: (991, 168), 5: (1045, 400)}
_ROOM_HEIGHT_ABOVE_FOOT = 70

# Inside a room. Five stars fit in a row to the right of the gift, even on a 4:3 screen.
GIFT_PLACE = (680, 226)
PET_PLACE = (460, 150)


def room_center(house):
    x, y = HOUSES[house]
    return x, y + _ROOM_HEIGHT_ABOVE_FOOT


def on_map(house, place):
    """Where a place of a room lies while the map is zoomed out."""
    return tuple(middle + ROOM_SCALE * (part - half) for middle, part, half in zip(room_center(house), place, CENTER))
