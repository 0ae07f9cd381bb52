"""The start picture, the app's icon in the sizes that desktops look for, and the movie's skip button."""

from content.pets import portraits
from content.pets.species import PETS, ZIRED
from pack import HEIGHT, MARGIN, WIDTH, stack

from . import scenery
from .scenery import art, put

# The sizes in which desktops look for an app's icon in their theme.
_THEME_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)

_GREETINGS = (("glad", "wave"), ("laugh", "stand"), ("happy", "cheer"), ("smile", "shy"), ("wink", "dance"))


def _start_picture():
    pets = [portraits.figure(pet, *greeting, shadow=True).scaled(scenery.PET_SIZE)
            for pet, greeting in zip(PETS, _GREETINGS)]
    return stack(art["seascape"].boxed(-MARGIN, 0, WIDTH + 2 * MARGIN, HEIGHT),
                 put(scenery.sunshine(), scenery.SUN),
                 *(put(art["cloud"].scaled(scale), place) for place, scale in scenery.CLOUDS),
                 art["island"],
                 *(put(art["palm"].scaled(*scale), place) for place, scale in scenery.PALMS),
                 *map(put, pets, scenery.PET_PLACES),
                 *(put(letter.turned(angle), place) for letter, place, angle in scenery.title()))


def app_icon():
    mascot = portraits.figure(ZIRED, "glad", "wave", shadow=True)
    return stack(art["icon-tile"], mascot.scaled(1.3).moved(0, 226))


def build(pack):
    pack.picture("launch/start.png", _start_picture())
    pack.picture("launch/icon.png", app_icon())
    for size in _THEME_SIZES:
        pack.picture(f"launch/hicolor/{size}x{size}/apps/tavro.png", app_icon().fitted(size, size, margin=0))
    pack.picture("button/next.png", art["skip"])
