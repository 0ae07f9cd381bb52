"""The ten background tunes, and the one of the movie."""

from .studio.band import Band, Groove, Tune
from .studio.master import MUSIC, Loop, Once, declare
from .studio.sampler import Drum, Instrument as I, hit, play

CALYPSO = Groove("1 - - 3 - - 5 -", ". x . x x . x .",
                 {Drum.KICK: "X...x...", Drum.SHAKER: "XxXxXxXx", Drum.CONGA: "...x..X.", Drum.LOW_CONGA: ".......x"})
STROLL = Groove("1 - . . 5 - . .", "x - x x - x x x", {Drum.KICK: "x...x...", Drum.RIM: "..X...X.",
                                                       Drum.SHAKER: "XxXxXxXx"}, swing=0.28)
SURF = Groove("1 1 3 3 5 5 3 5", "x . x x . x x .", {Drum.KICK: "X...Xx..", Drum.SNARE: "..xx..x.",
                                                     Drum.HAT: "XxXxXxXx"})
POLKA = Groove("1 - . . 5 - . .", ". . x . . . x .", {Drum.KICK: "x...x...", Drum.BLOCK: "..x...xx",
                                                      Drum.SHAKER: "X.XxX.Xx"})
BOSSA = Groove("1 - - 5 5 - - 1", "x - . x - . x -", {Drum.RIM: "X..x..x.", Drum.SHAKER: "XxxxXxxx"})
WALTZ = Groove("1 - - - . .", ". . x - x .", {Drum.TRIANGLE: "x.....", Drum.SHAKER: "..X.Xx"})
RIPPLE = Groove("1 - - - - - 5 -", "1 2 3 4 3 2 3 2", {Drum.SHAKER: "..X...Xx", Drum.LOW_CONGA: "x......."})

ISLAND = Tune("F4", 112, CALYPSO, Band((I.STEEL_DRUM, I.MARIMBA), I.NYLON_GUITAR, I.UPRIGHT_BASS),
              "1 1 4 5  1 6 5 1  4 1 2 5  4 1 5 1", """
    3 5 . 1' . 5 3 -  | 5 - 6 5 - 3 . .  | 4 6 . 1' . 6 4 -  | 5 - 7 2' - - . .  |
    3 5 . 1' . 5 3 -  | 6 - 1' 3' - 1' 6 . | 2' 2' . 7 . 5 6 7 | 1' - - - . . . .  |
    6 - - 1' - - 4' - | 3' - 2' 1' - 5 . . | 4 - - 6 - - 2' -  | 2' - 1' 7 - 5 . . |
    6 6 . 1' . 4' 3' 2' | 3' - 1' 5 - 3 4 5 | 7 5 . 2' . 7 6 7 | 1' - 5 1' - - . .""")

TUNES = {
    "BGM_01": Tune("G4", 108, STROLL, Band((I.MARIMBA, I.FLUTE), I.NYLON_GUITAR, I.UPRIGHT_BASS),  # salon, spa, bar
                   "1 6 2 5  1 4 5 1  4 5 3 6  2 1 5 1", """
        5 - 3 5 1' - 5 . | 6 - 3 6 1' - . . | 2' 1' 6 4 6 - 4 2 | 5 - - - . . 3 4 |
        5 - 3 5 1' - 3' . | 2' 1' 6 - 4 - 6 . | 5 6 7 - 2' - 7 . | 1' - - - . . . . |
        . 4 6 1' 1' - 6 - | . 5 7 2' 2' - 7 - | 3' - 2' 7 5 - 7 - | 6 - - - . . 6 5 |
        4 - 6 - 2' - 1' 6 | 5 - 1' - 3' - 2' 1' | 7 - 5 6 7 - 2' - | 1' - - - . . . ."""),
    "BGM_02": Tune("E4", 148, SURF, Band((I.CLEAN_GUITAR, I.STEEL_DRUM), I.ORGAN, I.ELECTRIC_BASS),  # the race
                   "1 1 4 1  6 4 5 5  4 5 1 6  4 5 1 1", """
        1 1 . 3 5 - 6 5 | 1' - - 5 - - . . | 4 4 . 6 1' - 2' 1' | 5 - - 3 - - . . |
        6 6 . 1' 3' - 2' 1' | 6 - 1' 6 - 4 . 6 | 5 5 7 7 2' 2' 7 6 | 5 - - - . 5 5 5 |
        6 - - 1' - - 6 - | 7 - - 2' - - 7 - | 3' 3' 2' 1' - 5 1' 2' | 3' - 1' 6 - - . . |
        4' 4' 3' 1' - 6 1' - | 2' 2' 1' 7 - 5 7 - | 1' - 5 6 1' - 5 6 | 1' - - - . . . ."""),
    "BGM_03": Tune("D5", 104, BOSSA, Band((I.KALIMBA, I.VIBRAPHONE), I.HARP, I.UPRIGHT_BASS),  # shells and pearls
                   "1 3 4 1  2 6 4 5  6 3 4 1  2 4 5 1", """
        1 . 3 5 . 3 5 6 | 5 - - 3 - - . . | 1 . 4 6 . 4 6 1' | 5 - - - - - . . |
        6 . 4 2 . 4 6 5 | 3 - - 1 - - 6, . | 1 2 4 6 - 5 4 3 | 2 - - - - - . . |
        3 6 . 6 1' - 7 6 | 7 - 5 3 - - . . | 1 4 . 4 6 - 5 4 | 5 - 3 1 - - . . |
        2 . 4 6 . 4 2 . | 4 . 6 1' . 6 4 . | 5 - 4 2 - 7, - 2 | 1 - - - - - . ."""),
    "BGM_04": ISLAND,
    "BGM_05": Tune("C5", 120, CALYPSO, Band((I.XYLOPHONE, I.PAN_FLUTE), I.STEEL_GUITAR, I.ELECTRIC_BASS),  # opening
                   "1 5 6 4  1 5 4 1  2 6 4 5  1 4 5 1", """
        1 - 1 3 - 5 - 3 | 2 - - 5, - - . . | 6, - 6, 1 - 3 - 6 | 6 - 5 4 - - . . |
        5 - 5 3 - 5 1' - | 7 - 6 5 - 2 . . | 4 6 . 4 . 1 4 2 | 1 - - - . . . . |
        . 2 4 6 - 4 2 - | . 1 3 6 - 3 1 - | . 1 4 6 - 1' - 6 | 5 - - - . 5 6 7 |
        1' - 5 3 - 5 . . | 6 - 4 1 - 4 . . | 2 5 . 4 . 2 7, 2 | 1 - - - . . . ."""),
    # What the sound boxes in the houses play.
    "BGM_06_1": Tune("C5", 126, WALTZ, Band((I.MUSIC_BOX, I.FLUTE), I.HARP, I.UPRIGHT_BASS),
                     "1 1 4 1  2 5 1 5  6 3 4 1  2 1 5 1", """
        3 - - 4 5 - | 1' - 5 - 3 - | 4 - - 5 6 - | 5 - - - . . | 4 - 2 4 6 - | 5 - 2 - 4 - | 3 - 1 3 5 - | 2 - - - . . |
        1 - 3 - 6 - | 7 - - 6 5 - | 6 - 1' - 6 - | 5 - - 4 3 - | 2 - 4 - 6 - | 5 - 3 - 1 - | 2 - - 1 7, - | 1 - - - . .
        """),
    "BGM_06_2": Tune("Bb4", 124, POLKA, Band((I.CLARINET, I.XYLOPHONE), I.ACCORDION, I.TUBA),
                     "1 1 5 5  2 5 5 1  4 4 1 6  2 5 5 1", """
        5, . 1 2 3 . 1 . | 3 4 5 . 3 - . . | 2 . 5, . 7, 1 2 . | 4 3 2 . 5, - . . |
        6, . 2 3 4 . 2 . | 5 6 5 . 2 - . . | 5 . 4 . 2 3 2 7, | 1 . 3 . 1 - . . |
        6 - - - 4 . 1 . | 4 5 6 . 6 . . . | 5 - - - 3 . 1 . | 1 2 3 . 3 . . . |
        4 3 2 . 6 . 4 . | 2 1 7, . 5 . 2 . | 5, 6, 7, 1 2 . 5 . | 1 - - - . . . ."""),
    "BGM_06_3": Tune("Eb5", 100, BOSSA, Band((I.VIBRAPHONE, I.OCARINA), I.JAZZ_GUITAR, I.UPRIGHT_BASS),
                     "1 6 2 5  3 6 2 5  4 3 2 1  4 2 5 1", """
        . 3 - 5 - 3 2 1 | 3 - - - - . . . | . 2 - 4 - 2 1 6, | 2 - - - - . . . |
        . 3 - 5 - 7 6 5 | 6 - - 3 - - 1 - | 2 - 4 6 - 4 - 3 | 2 - - - - . . . |
        6 - - 6 - 5 4 - | 5 - - 5 - 4 3 - | 4 - - 4 - 3 2 - | 3 - - 5, - - . . |
        6, 1 - 4 - 6 - 5 | 4 - - 2 - - 6, - | 7, - 2 5 - 4 - 2 | 1 - - - - . . ."""),
    "BGM_06_4": Tune("G4", 116, STROLL, Band((I.RECORDER, I.MARIMBA), I.BANJO, I.UPRIGHT_BASS),
                     "1 4 1 5  1 4 5 1  6 6 4 1  6 2 5 1", """
        1' . 1' 6 5 - 3 5 | 6 . 1' . 6 - . . | 5 . 5 3 1 - 3 5 | 2' . 7 . 5 - . . |
        1' . 1' 2' 3' - 2' 1' | 6 . 1' . 4' - . . | 2' 3' 2' 7 5 - 6 7 | 1' . 5 . 1' - . . |
        3' - - 1' 6 - . 6 | 1' 2' 3' . 3' - . . | 1' - - 6 4 - . 4 | 5 6 5 . 3 - . . |
        3 - 6 - 1' - 3' - | 4' - 3' 2' 6 - . . | 5 6 7 . 2' . 7 . | 1' - - - . . . ."""),
    "BGM_06_5": Tune("F4", 92, RIPPLE, Band((I.CELESTA, I.PAN_FLUTE), I.NYLON_GUITAR, I.UPRIGHT_BASS),
                     "1 4 6 5  1 4 5 1  6 4 1 5  6 4 5 1", """
        5 - 1' - 3' - - 2' | 1' - 6 - - - . . | 6 - 1' - 3' - 2' 1' | 2' - - - - - . . |
        5 - 1' - 3' - - 5' | 4' - 3' 1' 6 - . . | 5 - 7 - 2' - 3' 2' | 1' - - - - - . . |
        3' - 3' 2' 1' - 6 - | 1' - 2' 1' 6 - . . | 5 - 5 6 1' - 3' - | 2' - - - 5 - . . |
        3' - 3' 5' 3' - 1' - | 4' - 3' 1' 6 - 1' - | 2' - 5 - 7 - 2' - | 1' - - - - - . ."""),
}


def intro_tune(seconds=8):
    """The island's tune in brief, from 6 to 10 seconds long. Its last chord falls at 80 % of that.

    Hand it to a task, which writes it with `studio.master.write_mp3(file, tune)`.
    """
    call = ISLAND._replace(tempo=4 * 240 / (0.8 * seconds), band=ISLAND.band._replace(leads=(I.STEEL_DRUM,)),
                           chords="1 1 4 5",
                           melody="3 5 . 1' . 5 3 - | 5 - 6 5 - 3 . . | 4 6 . 1' . 6 4 - | 2' 2' . 7 . 5 6 7")
    chord = (play(I.STEEL_DRUM, "3+5+1'", 1, "F4") * 2 + play(I.UPRIGHT_BASS, "1", 1, "F2")
             + play(I.STRINGS, "1+3+5", 0.2 * seconds, "F4") * 0.6
             + play(I.CELESTA, "1 3 5 1'", 0.07, "F5", ring=1) * 0.7 + hit(Drum.CRASH) * 0.4)
    return Once((call.arranged() + chord.in_room().at(call.seconds)).cut(seconds, fade=0.6))


def build(pack):
    declare(pack, {name: Loop(tune.arranged(), tune.seconds, MUSIC) for name, tune in TUNES.items()})
