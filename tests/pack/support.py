"""A small content tree in a temporary folder, and the real command run on it."""

import json
import re
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

import cairo

ROOT = Path(__file__).resolve().parents[2]
SHEET = """<svg xmlns="http://www.w3.org/2000/svg">
<rect id="slab" fill="#FF0000" x="10" y="-30" width="40" height="20"/>
<rect id="wall" data-box="0 0 8 8" fill="#0000FF" width="8" height="8"/>
<g id="toy" class="coral"><circle r="20"/><circle id="bow" display="none" class="sun" cx="40" r="10"/></g>
<g id="prize"><use href="../kit.svg#star"/></g>
<g id="void"/>
<use id="dangling" href="#gone"/>
</svg>"""


class PackTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.checkout = self.home / "first"
        self.write("screen/art.svg", SHEET)
        for name in ("kit.svg", "kit.css"):
            shutil.copy(ROOT / "content" / name, self.checkout / "content")

    @property
    def assets(self):
        return self.checkout / "assets"

    def write(self, path, text):
        file = self.checkout / "content" / path
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(text)

    def declare(self, body, module="screen/main.py", head=""):
        """The body's first line is line 4 of the module, when there is no head."""
        self.write(module, f"from pack import *\nart = Sheet('../screen/art.svg')\n{head}def build(pack):\n"
                   + textwrap.indent(textwrap.dedent(body).strip(), "    "))

    def run_pack(self, *arguments):
        places = ["--content", self.checkout / "content", "--output", self.assets, "--cache", self.home / "cache"]
        return subprocess.run([sys.executable, ROOT / "tools/pack", *arguments, *places, "--jobs", "2"],
                              capture_output=True, text=True)

    def build(self, *folders):
        """Returns (files written, tasks run)."""
        result = self.run_pack("build", *folders)
        self.assertEqual(result.returncode, 0, result.stderr)
        return tuple(map(int, re.search(r"(\d+) written, (\d+) tasks", result.stdout).groups()))

    def files(self):
        return sorted(str(path.relative_to(self.assets)) for path in self.assets.rglob("*") if path.is_file())

    def json(self, path):
        return json.loads((self.assets / path).read_text())

    def size(self, path):
        surface = cairo.ImageSurface.create_from_png(str(self.assets / path))
        return surface.get_width(), surface.get_height()

    def pixel(self, path, x, y):
        """As "#RRGGBB"."""
        surface = cairo.ImageSurface.create_from_png(str(self.assets / path))
        start = y * surface.get_stride() + 4 * x
        return "#" + bytes(surface.get_data()[start:start + 3])[::-1].hex().upper()
