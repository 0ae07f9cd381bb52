"""Measures the built sounds as a player hears them: decoded, and with FFmpeg's meter rather than our own."""

import os
import re
import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor
from typing import NamedTuple

import numpy as np
from support import ROOT

ASSETS = ROOT / "build/assets"
RATE = 44100
LOOPED_BY_THEIR_GAMES = {"P002_waterjet", "P003_004", "P005_007"}


class Sound(NamedTuple):
    samples: np.ndarray
    loudness: float
    loudest_moment: float
    true_peak: float

    @property
    def seconds(self):
        return len(self.samples) / RATE


def read_table():
    """{name: whether it is played in a loop}"""
    table = {}
    for row in re.findall(r'\{"\w+:\w+",([^}]*)\}', (ROOT / "src/data/tables/SoundTemplate.cpp").read_text()):
        for name in re.findall(r"sound/(\w+)\.mp3", row):
            table[name] = table.get(name, False) or "Loops" in row or name in LOOPED_BY_THEIR_GAMES
    return table


def measure(name):
    # Mono goes to both speakers at full strength. The meter needs 400 ms, so its input is padded.
    graph = "pan=stereo|FL<FL+FC|FR<FR+FC,asplit[out][in];[in]apad=pad_dur=0.5,ebur128=peak=true,anullsink"
    result = subprocess.run(["ffmpeg", "-nostdin", "-nostats", "-i", ASSETS / f"sound/{name}.mp3",
                             "-filter_complex", graph, "-map", "[out]", "-f", "f32le", "-"],
                            capture_output=True, check=True)

    def figures(label):
        return [float(figure) for figure in re.findall(rf"\b{label}: *(-?\d+\.\d)", result.stderr.decode())]

    return Sound(np.frombuffer(result.stdout, "<f4").reshape(-1, 2),
                 figures("I")[-1], max(figures("M")), figures("Peak")[-1])


def strength(samples):
    return np.sqrt(np.mean(samples ** 2))


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        subprocess.run([sys.executable, ROOT / "tools/pack", "build", "sound"], check=True)
        table = read_table()
        with ThreadPoolExecutor(int(os.environ.get("TAVRO_JOBS", 4))) as pool:
            cls.sounds = dict(zip(table, pool.map(measure, table)))
        cls.loops = {name: sound for name, sound in cls.sounds.items() if table[name]}
        cls.effects = {name: sound for name, sound in cls.sounds.items() if not table[name]}
        cls.music = {name: sound for name, sound in cls.loops.items() if name.startswith("BGM")}

    def assert_within(self, sounds, figure, low, high):
        self.assertTrue(sounds)
        figures = {name: figure(sound) for name, sound in sounds.items()}
        self.assertEqual({name: value for name, value in figures.items() if not low <= value <= high}, {})

    def test_the_pack_has_the_files_of_the_table_and_no_two_alike(self):
        self.assertEqual({path.stem for path in (ASSETS / "sound").iterdir()}, self.sounds.keys())
        self.assertEqual(len({hash(sound.samples.tobytes()) for sound in self.sounds.values()}), len(self.sounds))

    def test_nothing_clips(self):
        self.assert_within(self.sounds, lambda sound: sound.true_peak, -30, -1)

    def test_music_is_long_and_lies_under_the_effects(self):
        self.assert_within(self.music, lambda sound: sound.seconds, 30, 120)
        self.assert_within(self.music, lambda sound: sound.loudness, -21, -19)
        self.assert_within(self.effects, lambda sound: sound.loudest_moment, -20, -12)

    def test_effects_start_at_once_and_end_quietly(self):
        self.assert_within(self.effects, lambda sound: np.argmax(np.abs(sound.samples[:, 0]) > 0.01) / RATE, 0, 0.1)
        self.assert_within(self.effects, lambda sound: np.abs(sound.samples[-20:]).max(), 0, 0.01)

    def test_loops_join_without_a_gap_or_a_click(self):
        def seam(sound, count):
            return np.concatenate([sound.samples[-count:], sound.samples[:count]])

        def dip(sound):
            """The quietest 5 ms at the seam against the quietest elsewhere."""
            def quietest(samples):
                return np.sqrt((samples[:len(samples) // 220 * 220].reshape(-1, 440) ** 2).mean(axis=1).min())
            return (quietest(seam(sound, 1320)) + 1e-4) / (quietest(sound.samples[2200:-2200]) + 1e-4)

        def jump(sound):
            """The sharpest bend at the seam against the sharpest near it."""
            bends = np.abs(np.diff(seam(sound, 441), 2, axis=0))
            return bends[439:441].max() / (max(bends[:430].max(), bends[450:].max()) + 1e-4)

        self.assert_within(self.loops, dip, 0.5, np.inf)
        self.assert_within(self.loops, jump, 0, 1.5)

    def test_the_countdown_has_four_beats_a_second_apart(self):
        samples = self.sounds["count"].samples
        for beat in range(4):
            self.assertGreater(strength(samples[beat * RATE:][:RATE // 10]), 0.03)
        for beat in range(1, 4):
            self.assertLess(strength(samples[:beat * RATE][-RATE // 2:]), 0.005)

    def test_the_pen_has_ended_when_the_game_cuts_it(self):
        self.assertLessEqual(self.sounds["P001_pen"].seconds, 0.6)
