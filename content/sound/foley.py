"""The noises and jingles that the effects are put together from."""

from .studio import dsp
from .studio.recipe import together
from .studio.sampler import Drum, Instrument as I, hit, play
from .studio.synth import GLASS, REEDY, ROUND, WOOD, Noise, Tone

SWELL = (0, 0.5, 1, 0.4, 0)
STEADY = (0, 1, 1, 1, 1, 1, 1, 0)


def scatter(make, count, seconds, low, high):
    """`make(pitch)` at uneven times, pitches and strengths."""
    chance = dsp.chance(count, seconds, low, high)
    return together(((index + 0.9 * chance.random()) * seconds / count,
                     make(low * (high / low) ** chance.random()) * chance.uniform(0.35, 1)) for index in range(count))


def bed(pitch, seconds, octaves=1.5):
    """Noise that is even when it loops after `seconds`: its second half fades out over the first."""
    rise = [(step / 8) ** 0.5 for step in range(8)]
    return Noise(pitch, 2 * seconds, octaves, (*rise, 1, *reversed(rise)))


# Things


def click(pitch=3000):
    return Noise(pitch, 0.025)


def knock(pitch=600):
    return Tone(pitch, 0.11, WOOD) + click(pitch * 3) * 0.4


def thud(pitch=170):
    return Tone((pitch * 1.8, pitch, pitch * 0.7), 0.25, ROUND) + Noise(pitch * 4, 0.1, 1.5) * 0.5


def clink(pitch=2100):
    return Tone(pitch, 0.5, GLASS) + Tone(pitch * 1.006, 0.4) * 0.4 + click(6000) * 0.3


def pop(pitch=500):
    return Tone((pitch * 0.6, pitch * 1.5, pitch * 1.9), 0.1, ROUND) + click(pitch * 3) * 0.35


def boing(pitch=220, seconds=0.55):
    return Tone((pitch, pitch * 1.7, pitch * 2), seconds, REEDY, (1, 0.55, 0.25, 0.1, 0), wobble=(15, 0.16))


def squeak(*pitch, seconds=0.16):
    return Tone(pitch, seconds, ROUND, SWELL, wobble=(38, 0.03))


def slide(*pitch, seconds=0.4):
    """A slide whistle."""
    return Tone(pitch, seconds, ROUND, STEADY, wobble=(7, 0.02)) * 0.7 + Noise(pitch, seconds, 0.3, STEADY) * 0.25


def whoosh(*pitch, seconds=0.4):
    return Noise(pitch, seconds, 0.9, SWELL)


def rub(pitch, strokes, every):
    """To and fro."""
    return together((stroke * every, whoosh(pitch, pitch * (0.7 if stroke % 2 else 1.4), seconds=every * 1.1))
                    for stroke in range(strokes))


def ratchet(count, every, pitch=900, rise=1):
    return together((index * every, knock(pitch * rise ** (index / count) * (1, 0.85)[index % 2]))
                    for index in range(count))


def patter(count, every=0.07):
    """A crab's feet."""
    return scatter(knock, count, count * every, 1100, 1800)


def crunch(seconds=0.14):
    return scatter(click, round(seconds * 110), seconds, 1200, 4500) + Noise(900, seconds * 1.5) * 0.5


def boom():
    return thud(110) + Noise((1800, 400, 150), 0.8, 1.6) + pop(300) * 0.5


def motor(pitch, seconds, chug, shape=STEADY):
    return (Tone(pitch, seconds, REEDY, shape) * 0.6 + Noise(700, seconds, 1.5, shape) * 0.5).fluttering(chug)


def putter(pitch):
    """One stroke of a toy engine."""
    return Tone((pitch * 1.3, pitch), 0.13, REEDY) + Noise(pitch * 5, 0.09, 1.2) * 0.5


def horn():
    return play(I.MUTED_TRUMPET, "3+5 . 3+5 -", 0.08, "C4")


# Water


def bubble(pitch=700):
    """It rises in pitch as it nears the surface."""
    return Tone((pitch, pitch * 1.25, pitch * 2.1), 0.03 + 45 / pitch)


def bubbles(count, seconds, low=400, high=1300):
    return scatter(bubble, count, seconds, low, high)


def splash(seconds=0.7):
    return (Noise((1400, 3200, 2400), seconds, 1.6, (0.7, 1, 0.5, 0.3, 0.15, 0.06, 0)) + bubble(220) * 0.7
            + bubbles(round(seconds * 26), seconds, 600, 2600).shaped(0.6, 0.4, 0.1))


def squelch(pitch=900):
    return (Noise((pitch * 0.6, pitch * 2, pitch), 0.26, 0.6, SWELL).fluttering(42, 0.6)
            + bubbles(4, 0.22, pitch * 0.35, pitch * 0.9) * 0.6)


def splat():
    return Noise((2600, 700, 400), 0.35, 1.3) + thud(190) * 0.7 + squelch(800).at(0.03) * 0.6


def gulp(pitch=260):
    return Tone((pitch * 1.5, pitch, pitch * 2.2), 0.15, ROUND, SWELL) + click(900) * 0.3


def breaker(seconds):
    """A wave that rolls in and hisses back."""
    return (Noise((300, 700, 1100, 700, 450), seconds, 1.8, (0, 0.4, 1, 0.7, 0.35, 0.15, 0))
            + Noise((2500, 4500), seconds, 1.2, (0, 0, 0.15, 0.3, 0.2, 0.08, 0)) * 0.3)


# Music


def chime(melody, step=0.07):
    """Always high, since a glockenspiel's low notes clang."""
    return play(I.GLOCKENSPIEL, melody, step, "C6", ring=0.5).in_room()


def twinkle(melody, step=0.06, key="C6"):
    return play(I.CELESTA, melody, step, key, ring=0.3).in_room(0.3)


def mallets(melody, step=0.08, key="C5"):
    return play(I.MARIMBA, melody, step, key, ring=0.15)


def harp(melody, step=0.045, key="C5"):
    return play(I.HARP, melody, step, key, ring=0.4).in_room()


def glitter(seconds=0.6):
    return scatter(clink, round(seconds * 20), seconds, 2600, 5200).shaped(0.4, 0.3, 0.1).in_room(0.4)


def fanfare(melody, step=0.11):
    return (play(I.TRUMPET, melody, step, "C4") + play(I.CELESTA, melody, step, "C5") * 0.5).in_room()


def cymbal():
    return hit(Drum.CRASH) * 0.4


def drum_roll(seconds):
    return hit(Drum.SNARE).cut(0.2).repeated(round(seconds / 0.045), 0.045).shaped(0.15, 0.3, 0.6)


def applause(seconds):
    return play(I.APPLAUSE, "1", seconds, "C4").cut(seconds + 0.5, fade=1)
