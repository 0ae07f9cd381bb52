"""What the child chooses between in the salon."""

import colorsys

FOLDER = "game/P001_makeup"
# How far a tool slides away to wait: out of sight beyond the rooms, which reach 220 past each side.
AWAY = 720

# The mask's bases, each with the emblem on its pouch, and its ingredients, each with its drawing
BASES = (("milk", "cream"), ("honey", "sun"), ("rose", "candy"), ("mint", "lagoon"))
INGREDIENTS = (("strawberry", "coral"), ("cucumber", "leaf"), ("orange-slice", "mango"), ("blueberries", "grape"))

HAIR_KEYS = (("heart", "coral"), ("star", "mango"), ("drop", "sky"), ("moon", "leaf"))
# These two follow src/games/p001/Hair.cpp: the hairstyle of each pair of keys, and the dyes' hue, saturation and gain.
HAIRSTYLES = {(1, 2): 11, (1, 3): 6, (1, 4): 10, (2, 3): 9, (2, 4): 7, (3, 4): 8}
DYES = ((0, 0.53, 0.62), (349.2, 0.88, 0.92), (21.6, 0.74, 0.98), (36, 0.41, 1.58), (40, 0.83, 1.36),
        (57.6, 0.59, 0.98), (100.8, 0.51, 1.28), (172.8, 0.68, 1.02), (190.8, 0.92, 0.82), (213, 0.57, 1.42),
        (277.2, 0.81, 1.26), (324, 0.64, 1.1))
_HAIR_LIGHTNESS = 0.54

PENCILS = ("candy", "grape", "sun", "leaf", "coral", "sky")
CRAYONS = ("mango", "coral", "grape", "sky", "sun", "candy")


def dye_color(number):
    hue, saturation, gain = DYES[number - 1]
    channels = colorsys.hls_to_rgb(hue / 360, min(1, _HAIR_LIGHTNESS * gain), saturation)
    return "#" + bytes(round(255 * channel) for channel in channels).hex()
