"""Melodies as text, in degrees of the major scale.

Each word is one step long: `1` to `7` is a note, `'` and `,` move it an octave up and down, `#` and `b` before it a
semitone, `+` joins the notes of a chord, `-` holds and `.` rests. Bar lines `|` are for the eye.
"""

import re

MAJOR = (0, 2, 4, 5, 7, 9, 11)
KEYS = {"C": 0, "D": 2, "Eb": 3, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10}


def note_number(name):
    """The MIDI number of a name such as "Bb4"."""
    return KEYS[name[:-1]] + 12 * (int(name[-1]) + 1)


def above_tonic(index):
    """Semitones from the tonic to the note that lies `index` places up the scale."""
    return MAJOR[index % 7] + 12 * (index // 7)


def semitones(word):
    match = re.fullmatch(r"([#b]?)([1-7])([',]*)", word)
    if not match:
        raise ValueError(f'"{word}" is no note')
    sign, degree, octaves = match.groups()
    return MAJOR[int(degree) - 1] + {"#": 1, "b": -1, "": 0}[sign] + 12 * (octaves.count("'") - octaves.count(","))


def steps(text):
    """[first step, length in steps, word] of each word that sounds."""
    found = []
    for index, word in enumerate(text.replace("|", " ").split()):
        if word == "-":
            found[-1][1] += 1
        elif word != ".":
            found.append([index, 1, word])
    return found
