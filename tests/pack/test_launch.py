"""Checks the view of the island that the start picture shows against the screens that show it."""

import sys
import unittest

from support import ROOT

sys.path[:0] = [str(ROOT), str(ROOT / "tools")]
from content.launch import scenery  # noqa: E402
from pack import HEIGHT, WIDTH  # noqa: E402

# The picture fills the window's height, so a 4:3 window shows the middle of the design and cuts its sides.
FOUR_THIRDS = ((WIDTH - HEIGHT * 4 / 3) / 2, (WIDTH + HEIGHT * 4 / 3) / 2)


class StartPictureTest(unittest.TestCase):
    def test_a_4_3_window_shows_the_whole_sun_and_title(self):
        parts = {"sun": scenery.put(scenery.sunshine(), scenery.SUN)}
        parts.update({f"letter {index}": scenery.put(picture.turned(angle), place)
                      for index, (picture, place, angle) in enumerate(scenery.title(), 1)})
        for name, part in parts.items():
            with self.subTest(name):
                left, top, width, height = part.box
                self.assertGreaterEqual(left, FOUR_THIRDS[0])
                self.assertLessEqual(left + width, FOUR_THIRDS[1])
                self.assertGreaterEqual(top, 0)
                self.assertLessEqual(top + height, HEIGHT)
