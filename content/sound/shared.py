"""The effects of the interface, the rewards and the island."""

from .foley import *
from .studio.master import AMBIENCE, SOFT_EFFECT, Loop, Once, declare
from .voices import cheer

INTERFACE = {
    "button": Once(pop(520) + mallets("5") * 0.5, SOFT_EFFECT),
    "popup": pop(380) + mallets("1 5 1'", 0.05) + whoosh(700, 2400, seconds=0.2) * 0.3,
    "close": mallets("1' 5 1", 0.05) + whoosh(2400, 700, seconds=0.2) * 0.3,
    "camera": click(3500) * 0.6 + knock(1300) + (click(2200) * 0.6 + knock(850)).at(0.09)
              + motor(420, 0.3, 60).at(0.16) * 0.3,
    "count": (mallets("5,+5") + hit(Drum.BLOCK) * 0.5).repeated(3, 1) + fanfare("5+1'+3' - - -").at(3),
    # Something opens for the child: a latch clicks, and a sparkle rises out of it.
    "getfree": click(2800) * 0.5 + knock(1500) * 0.3 + (whoosh(1200, 4200, seconds=0.25) * 0.3
                                                        + twinkle("5, 1 3 5 1'", 0.05) + glitter(0.5)).at(0.06),
    "common_ui_slide": Once(whoosh(500, 1500, 2600, seconds=0.45) + harp("1 3 5").at(0.1) * 0.25, SOFT_EFFECT),
    "common_001": pop(420) + harp("5, 1 3 5") * 0.7,
    "common_002": whoosh(800, 2200, seconds=0.2) * 0.4 + play(I.KALIMBA, "3 5 1'", 0.07, ring=0.2),  # an item chosen
    "common_003": Once(pop(600) + mallets("1'") * 0.6, SOFT_EFFECT),  # picked up
    "common_004": Once(bubble(560) + mallets("3 6", 0.05) * 0.6, SOFT_EFFECT),  # a tool taken
    "common_005": pop(700) * 0.6 + chime("5, 1 3"),  # a star touched
    "common_008": boing(260, 0.35) * 0.6 + play(I.STEEL_DRUM, "1 3 5 1'", 0.07, ring=0.2),  # off to a game
    "common_009": rub(3200, 3, 0.09) * 0.5 + (pop(320) + twinkle("1 3 5 1' 3'", key="C5") + glitter()).at(0.3),  # gift
    "common_011": Once(twinkle("5 1'", 0.04).cut(0.5, 0.3), SOFT_EFFECT),  # a star arrives
    "common_012": fanfare("5 5 5 1' - 5 1' 3' 3+1'+5' - - - -") + cymbal().at(0.88),  # won
    "common_013": play(I.CLARINET, "5 - 3 - 4 2 1 - - -", 0.15, "C4") + mallets("1 . . . 5, . 1", 0.15, "C4") * 0.6,
    "common_014": thud(220) * 0.5 + chime("1 5 1'", 0.06),  # a heart lights
    "common_015": cheer() + applause(2) * 0.8,
    "common_016": pop(450) * 0.7 + twinkle("5, 1 5", 0.08),  # the next button appears
    "common_017": pop(800) * 0.5 + chime("1+5 3+1'", 0.09) + glitter(0.4),  # a star lands
    "common_018": Once(mallets("1 2 3 4 5 6 7 1' 2' 3' 4' 5' 6' 7' 1''", 0.07), SOFT_EFFECT),  # the bar fills
    "common_019": ratchet(5, 0.05, rise=1.5) * 0.4 + harp("1 3 5 1' 3'").at(0.15),
}

MAGIC = {
    "effect_001": twinkle("1 3 5") + glitter(0.3),
    "effect_002": whoosh(1500, 5000, seconds=0.25) * 0.3 + twinkle("1 2 3 5 1'", 0.045) + glitter(0.5),  # a change
    "effect_003": pop(260) + Noise(2400, 0.3, 1.5) + scatter(pop, 9, 0.9, 400, 1100).at(0.1) * 0.6 + glitter(1),
    "effect_004": fanfare("1 3 5 1' - 5 3+1' - - -", 0.1) + cymbal().at(0.6),
    "effect_005": pop(480) * 0.6 + chime("1 3 5") + glitter(0.3),
    "effect_006": harp("1 2 3 5 6 1' 2' 3' 5'") + chime("1+5").at(0.4) * 0.7,
    "effect_007": play(I.VIBRAPHONE, "1 3 5 3+1'", 0.09, ring=0.4).in_room() + glitter().at(0.2),  # a step done
    "effect_008": bubble(450) + twinkle("3 6 1'", 0.05).at(0.04),
    "effect_009": harp("1 3 5 2 4 6 3 5 7 4 6 1' 5 7 2' 1' 3' 5'", 0.1, "C4") + glitter(2) * 0.8,  # growing
    "effect_010": whoosh(900, 3500) * 0.6 + harp("5, 1 3 5 1'").at(0.1),
    "effect_011": whoosh(4000, 600, seconds=0.5) * 0.5 + twinkle("1' 6 5 3 2 1", key="C5"),  # undone
    "effect_012": boom() * 0.7 + chime("1 3 5 1'+3", 0.05) + glitter(1),
}


def gull(pitch):
    return squeak(pitch, pitch * 1.35, pitch * 1.2, pitch * 0.9, seconds=0.3).repeated(3, 0.34).shaped(1, 0.5).in_room()


ISLAND = {
    "P007_001": whoosh(400, 1800, seconds=0.6) * 0.5 + harp("1 3 5 1' 3' 5' 1''", 0.07, "F4") + glitter().at(0.4),
    "P032_blink_tail": twinkle("1 5 3 6 5 1' 6 2' 1' 3' 2' 5'", 0.11, "C5") + glitter(1.6),
    "P032_car_run": Loop((putter(105) + putter(120).at(0.1) * 0.7).repeated(10, 0.2) + bed(400, 2) * 0.3, 2, -22),
    "P032_car_stop": motor((130, 70), 0.5, (12, 6), (1, 0.7, 0)) + squeak(1500, 1250, seconds=0.3).at(0.1) * 0.3
                     + horn().at(0.55),
    "P032_wave": Loop(breaker(7) + breaker(6).at(4.5) * 0.7 + breaker(7.5).at(9) * 0.9 + bed(500, 14) * 0.15
                      + gull(1500).at(7.5) * 0.03, 14, AMBIENCE),
    "P033_loading1": Once(horn() + motor((90, 130, 120, 135, 125), 3.5, (9, 13, 12)).at(0.1) * 0.6, SOFT_EFFECT),
}


def build(pack):
    declare(pack, INTERFACE | MAGIC | ISLAND)
