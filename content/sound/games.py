"""The effects of the six games."""

from .foley import *
from .studio.master import AMBIENCE, SOFT_EFFECT, Loop, Once, declare
from .voices import GUIDE

SALON = {
    "001": whoosh(2000, 600, seconds=0.5) * 0.7 + ratchet(6, 0.06, 1100, 0.6) * 0.4 + knock(420).at(0.45),  # a shelf
    "003": scatter(click, 40, 0.8, 2500, 6000) * 0.6 + rub(3000, 5, 0.16) * 0.7,  # a bag is shaken out
    "005": Loop(ratchet(4, 0.25, 1200).at(0.02).in_room(0.1, 0.3), 1, -22),  # the clock ticks
    "006": knock(800) + pop(500).at(0.04) * 0.6,
    "007": Once((knock(1500) + knock(1250).at(0.03) * 0.7).in_room(0.4, 0.2), SOFT_EFFECT),  # a notch of the colour wheel
    "008": chime("1 . 3 5") + mallets("1 . 5 1'", 0.07) * 0.6,  # a right guess
    "009": slide(400, 1100, seconds=0.5) * 0.5 + boing(240).at(0.45),  # the contestants hop in
    "010": boing(280, 0.4) + slide(1200, 450, seconds=0.7).at(0.2) * 0.5,  # and out
    "012": clink(1750).repeated(12, 0.055),  # the alarm
    "013": knock(700) * 0.6 + chime("1+5"),  # a judge's lamp
    "014": bubbles(5, 0.2) * 0.7 + pop(560).at(0.2),
    "015": drum_roll(0.5) + pop(400).at(0.5),
    "016": play(I.BASSOON, "5 - 3 - -", 0.13, "C3") + mallets("5 . 3", 0.13, "C4") * 0.5,  # a wrong guess
    "clean": Once(rub(1800, 2, 0.2) * 0.7 + squeak(1100, 1600).at(0.2) * 0.35, SOFT_EFFECT),
    "daub": Once(squelch(800), SOFT_EFFECT),
    "makehair": motor((140, 210, 210, 210, 150), 2, 24) * 0.5 + Noise(2200, 2, 1.4, STEADY) * 0.5
                + glitter(1.6).at(0.3),
    "pen": Once(rub(3000, 4, 0.14).fluttering(70, 0.4).cut(0.6), SOFT_EFFECT),
    "stir": Loop(squelch(600).at(0, 0.8) + squelch(800).at(0.4, 1.2) + clink(1500).at(0.3, 1.1) * 0.12
                 + bed(600, 1.6) * 0.15, 1.6, -20),
}

SPA = {
    "001": whoosh(700, 3000, seconds=0.5) * 0.6 + twinkle("1 3 5 1'", 0.1, "C5"),  # a frame flies
    "002": Once(ratchet(7, 0.025, 1500, 1.6) * 0.5 + boing(420, 0.25).at(0.15), SOFT_EFFECT),  # a tuft springs back
    "003": play(I.VIBRAPHONE, "5+1' . 3+5 - -", 0.11, ring=0.3) + hit(Drum.TRIANGLE) * 0.3,  # attention; time is up
    "004": Noise(3000, 0.12) * 0.6 + mallets("3 1'").at(0.04),  # a photo chosen
    "005": rub(3600, 2, 0.1) + knock(600).at(0.2) * 0.6,
    "006": boing(330, 0.3) * 0.7 + mallets("1 5 1'"),  # a pose
    "007": drum_roll(0.75) + (fanfare("3+1' . 5 3+1' 5+3' - - - -") + applause(2.5) * 0.6).at(0.75),  # the poster
    "foam": Once(bubbles(26, 0.7, 900, 3200) + Noise(5500, 0.75, 0.8, SWELL) * 0.3, SOFT_EFFECT),
    "hackle": Once(Noise((1800, 3400), 0.42, 0.9, SWELL).fluttering((45, 70)), SOFT_EFFECT),  # the comb
    "waterjet": Loop(bed(3600, 2) + bubbles(70, 2, 900, 3000) * 0.3, 2, -22),
}

RACE = {
    "001": thud(200) + boing(170) * 0.7 + splash(0.4) * 0.4,  # bumped
    "002": squelch(1200) + slide(500, 1300, 900, seconds=0.8).at(0.1) * 0.4,  # ink flies
    "003": squeak(500, 900, 600, seconds=0.25) + bubbles(8, 0.4, 250, 700),  # the inkfish is startled
    "004": Loop(twinkle("1 3 5 1' 5 3 2 5 7 2' 7 5", 0.1, "C5"), 1.2, -22),  # during a dash
    "collide": knock(300) + thud(150) + clink(620) * 0.5 + splash(0.5).at(0.06) * 0.5,  # a buoy
    "gainfly": whoosh(400, 4000, seconds=0.6) * 0.7 + twinkle("1 3 5 1' 3' 5'", 0.05, "C5"),
    "inkjet": splat(),
    "inktouch": splash(0.8),  # the landing
    "jump": splash(0.25) * 0.5 + slide(350, 700, 1000, seconds=0.3),
    "rush": Loop(bed(1800, 2).fluttering(9, 0.3) + bed(450, 2, 0.8) * 0.6 + bubbles(40, 2, 900, 2800) * 0.15, 2, -21),
    "surf": Loop(bed(1100, 4, 1.8).fluttering(1, 0.4) + bubbles(60, 4, 500, 2200) * 0.15, 4, -25),
}


def shells_pop(count):
    """Each further shell pops a note higher."""
    notes = "1 2 3 5 6 1' 2' 3' 5'".split()[:count]
    pops = together((0.055 * index, pop(430 * 1.1 ** index)) for index in range(count))
    run = pops + mallets(" ".join(notes), 0.055) * 0.8
    return run + glitter(count * 0.06).at(count * 0.05) if count > 5 else run


SHELLS = {
    "001": shells_pop(2),
    **{f"{count + 2:03}": shells_pop(count) for count in range(4, 10)},
    "002": boom() + whoosh(900, 4000).at(0.05) * 0.6 + scatter(pop, 6, 0.4, 400, 900) * 0.5,  # a blast
    "003": hit(Drum.BLOCK) + mallets("1'") * 0.6,  # the last seconds
    "004": Once(clink(1570) * 0.6 + pop(750), SOFT_EFFECT),  # a shell is counted
    "005": whoosh(3000, 500) * 0.7 + slide(900, 350) * 0.4 + (pop(330) + chime("1+5") * 0.7).at(0.4),  # a special forms
    "012": knock(500) * 0.7 + play(I.STEEL_DRUM, "5 1' 3' -", 0.1, "C4") + glitter(0.4),  # an order is met
    "013": Once(patter(14), SOFT_EFFECT),
    "014": scatter(knock, 22, 0.7, 700, 2200) * 0.7 + whoosh(600, 2000, 700, seconds=0.8),  # the shuffle
    "015": boing(180, 0.7) * 0.6 + bubbles(14, 0.7) * 0.7 + harp("1 3 5 1' 3' 5'", 0.08),  # the octopus
    "016": boom() + splash(0.7) * 0.7,
    "018": knock(750) * 0.6 + play(I.KALIMBA, "5 1'", 0.1, ring=0.2),  # a new order
}


def slurp(pitch):
    return Noise((pitch, pitch * 1.8), 0.7, 0.4, STEADY).fluttering(27) * 0.7 + bubbles(16, 0.7, 700, 1800) * 0.4


JUICE_BAR = {
    "002": Loop(ratchet(12, 0.1, 700) * 0.5 + bed(500, 1.2).fluttering(5) * 0.7 + squelch(700).at(0.1, 0.7), 1.2, -21),
    "004": knock(650) * 0.7 + chime("1"),  # a carousel stops
    "005": whoosh(2000, 700, seconds=0.6) * 0.6 + ratchet(9, 0.07, 1000, 0.6) * 0.5,  # the glass is lowered
    "006": thud(240) * 0.6 + bubble(330) + squelch(900).at(0.03) * 0.5,  # fruit drops in
    "007": Loop(bubbles(55, 1.5, 450, 1500) + bed(2000, 1.5) * 0.4, 1.5, -21),  # juice pours
    "008_1": knock(900) * 0.6 + squelch(1300),
    "008_2": crunch(0.08) * 0.7 + squelch(1000).at(0.04),
    "009": whoosh(700, 1600, seconds=0.3) * 0.5 + (knock(480) + clink(1900) * 0.4).at(0.25),
    "010": squeak(450, 600, 950, seconds=0.3) + clink(1700).at(0.25) * 0.4,  # the crab lifts the glass
    "011": clink(1800) * 0.5 + play(I.STEEL_DRUM, "1 3 5 1' -", 0.09),
    "012": whoosh(500, 1700, 600, seconds=0.8) + patter(10) * 0.4,
    "013": together((3 * (index / 24) ** 1.6, knock(1100 - 12 * index)) for index in range(24)),  # colours roll past
    "014": Loop(patter(16, 0.075), 1.2, -23),
    "015": Once(Noise(2400, 0.6, 1, STEADY).fluttering(25, 0.5) + squelch(700).at(0, 0.3) * 0.6, SOFT_EFFECT),  # cream
    "crab_move": Once(patter(11, 0.08), SOFT_EFFECT),
    "cup_land": knock(380) + clink(1850) * 0.7,
    "cup_move": Once(whoosh(900, 1500, seconds=0.45) + clink(2300).at(0.05, 0.3) * 0.2, SOFT_EFFECT),
    "drink_1": slurp(1100) + gulp().at(0.75, 1.05),
    "drink_2": slurp(1400) + gulp(300).at(0.75) + GUIDE("ha5>1-").at(1) * 0.6,
    "eat": crunch() + crunch(0.1).at(0.24) * 0.7 + crunch(0.08).at(0.45) * 0.5 + gulp().at(0.68) * 0.5,
    "sugerjet": Loop(hit(Drum.SHAKER).repeated(8, 0.15) + scatter(knock, 36, 1.2, 2200, 3800) * 0.5, 1.2, -21),
}

DIVE = {
    "001": Once(bubbles(3, 0.16, 450, 900).in_room(0.3), SOFT_EFFECT),  # a tap on the sea
    "005": Loop(bed(260, 10, 1.2).fluttering(0.2, 0.5) + (bubbles(22, 10, 300, 900) * 0.5).in_room(0.8, 1.5),
                10, AMBIENCE),
    "006": twinkle("1 3 5 3 5 1' 5 1' 3' 1' 3' 5'", 0.12, "C5") + bubbles(12, 1.5) * 0.3,  # the key flies
    "007": bubble(350) + knock(900).at(0.1, 0.2) * 0.5 + play(I.KALIMBA, "3 6", 0.1, ring=0.2).at(0.1) * 0.7,  # locked
    "008": (thud(130) + Noise(420, 0.45, 1.2, SWELL).fluttering(21) * 0.8).in_room(),  # a stone shifts
    "009": bubbles(20, 0.9, 300, 1200).shaped(1, 0.8, 0.3).in_room(0.3),
    **{f"010_{pearl}": clink(2600) * 0.25 + twinkle(melody, key="C5")
       for pearl, melody in enumerate(["1 5", "2 6", "3 1'", "5 2'", "6 3'", "1' 3' 5'"], 1)},
    "boxopen": knock(420) + Tone((170, 260, 230, 340), 0.4, REEDY, SWELL).fluttering(34).at(0.05) * 0.6
               + (harp("1 3 5 1' 3'") + bubbles(8, 0.5) * 0.4).at(0.35),
    "getkey": bubble(600) * 0.7 + chime("5, 1 3 5", 0.055),
    "stoneon": (thud(150) + bubbles(6, 0.35, 250, 700) * 0.5).in_room(),
    "swim": Loop(whoosh(350, 900, 400, seconds=0.9).at(0, 0.8) + bubbles(14, 1.6) * 0.4, 1.6, -24),
}


def build(pack):
    for game, sounds in enumerate([SALON, SPA, RACE, SHELLS, JUICE_BAR, DIVE], 1):
        declare(pack, {f"P{game:03}_{name}": sound for name, sound in sounds.items()})
