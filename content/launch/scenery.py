"""The view of the island that the start picture shows and the movie ends on. Places are (x, y) with y up."""

from pack import HEIGHT, Sheet

art = Sheet("island.svg")

PET_SIZE = 0.7
PET_PLACES = [(272, 66), (478, 54), (682, 48), (880, 54), (1100, 66)]
# Upper left, where the light comes from. The sun and the title keep inside the part of the view that a 4:3 screen
# shows (x from 170 to 1193).
SUN, SUN_SCALE = (232, 702), 0.69
# Each with its scale
CLOUDS = [((-1020, 640), 1.2), ((-640, 540), 0.8), ((-300, 670), 1), ((60, 600), 1.1), ((1300, 490), 0.8),
          ((1300, 690), 0.7)]
PALMS = [((168, 250), (-1.15, 1.15)), ((1236, 256), (1.2, 1.2))]

_TITLE = (("T", 290, "coral"), ("a", 370, "mango"), ("v", 468, "sun"), ("r", 552, "leaf"), ("o", 638, "lagoon"),
          ("G", 790, "sky"), ("a", 908, "grape"), ("m", 1024, "candy"), ("e", 1140, "coral"))
_TITLE_MIDDLE = 712
# Where the title's middle stands, and how much of the spacing and size of its letters it keeps, so as to leave the
# sun its corner
_TITLE_PLACE = 700
_TITLE_SPREAD = 0.89
_LETTER_SCALE = 0.86


def sunshine():
    """The sun, to be put at SUN."""
    return art["sunshine"].scaled(SUN_SCALE)


def title():
    """The (picture, place, angle) of each letter, on an arch."""
    for letter, x, paint in _TITLE:
        off_centre = (x - _TITLE_MIDDLE) / 425
        picture = art["letter"].swap(pen=f"pen-{letter}").recolor(coral=paint).scaled(_LETTER_SCALE)
        place = (_TITLE_PLACE + _TITLE_SPREAD * (x - _TITLE_MIDDLE), 588 - 44 * off_centre**2)
        yield picture, place, 11 * off_centre


def put(picture, place):
    """The picture at a place of the view, in the coordinates of a drawing."""
    return picture.moved(place[0], HEIGHT - place[1])
