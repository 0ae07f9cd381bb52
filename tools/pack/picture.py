"""Pictures: drawings from a sheet, and the variants made from them. Every operation returns a new picture."""

import functools
import math
import re
import sys
from dataclasses import dataclass, replace
from pathlib import Path

import cairo

from . import raster, svg
from .errors import ContentError

_COLOR = re.compile(r"#(?:[0-9A-Fa-f]{6}|[0-9A-Fa-f]{3})\b")


class Sheet:
    """An SVG file, named from the folder of the calling module. sheet["id"] is the picture of that element."""

    def __init__(self, file):
        caller = Path(sys._getframe(1).f_code.co_filename).parent
        self._source = svg.load((caller / file).resolve())

    def __getitem__(self, name):
        source, name = self._source.find("#" + name)
        box = source.elements[name].get("data-box")
        return Picture(f"{source.name}#{name}", (_Layer(source, name),),
                       frame=tuple(map(float, box.replace(",", " ").split())) if box else None)

    def __contains__(self, name):
        return name in self._source.elements

    def ids(self, prefix=""):
        """The ids that begin so, in the order of the file."""
        return [name for name in self._source.elements if name.startswith(prefix)]


@dataclass(frozen=True)
class _Layer:
    source: svg.Source
    name: str
    edits: tuple = ()
    paint: str = ""
    colors: tuple = ()
    opacity: float = 1
    matrix: tuple = (1, 0, 0, 1, 0, 0)

    @functools.cached_property
    def markup(self):
        text = svg.Cutting(self.source, self.name, self.edits, self.paint).markup
        for table in map(dict, self.colors):
            text = _COLOR.sub(lambda match: table.get(match[0].upper(), table.get("*", match[0])), text)
        return f'<g opacity="{self.opacity}" transform="matrix({" ".join(f"{n:.6f}" for n in self.matrix)})">{text}</g>'


@dataclass(frozen=True)
class Picture:
    """Coordinates are the drawing's own: y points down, and a unit is a pixel."""

    name: str
    layers: tuple
    frame: tuple = None
    margin: int = 1
    symmetric: bool = False

    # Variants

    def paint(self, classes):
        """Gives the drawing a colour class to inherit, as `class` on a <use> does."""
        return self._each(lambda layer: replace(layer, paint=classes))

    def recolor(self, table=None, **paints):
        """Exchanges colours: coral="sky" or coral=Paint(...) for all four tones, {"#FF7563": "#123456"} for one."""
        changes = {**(table or {}), **paints}
        return self._each(lambda layer: replace(layer, colors=(*layer.colors, _color_table(layer.source, changes))))

    def silhouette(self, color="#FFFFFF"):
        return self._each(lambda layer: replace(layer, colors=(*layer.colors, (("*", color),))))

    def reclass(self, table=None, **classes):
        """Exchanges one class for another: fur="mango"."""
        return self._edited(svg.Edit(old, new_class=new) for old, new in {**(table or {}), **classes}.items())

    def swap(self, table=None, **drawings):
        """Shows another drawing of the sheet in place of an id or class: ear="fox-ear"."""
        source = self._only_layer().source
        return self._edited(svg.Edit(old, replacement=source.find(new))
                            for old, new in {**(table or {}), **drawings}.items())

    def hide(self, *names):
        return self._edited(svg.Edit(name, (("display", "none"),)) for name in names)

    def show(self, *names):
        """Reveals elements that the sheet has as display="none"."""
        return self._edited(svg.Edit(name, (("display", "inline"),)) for name in names)

    def change(self, name, **attributes):
        """Sets attributes of an id or class; stroke_width stands for stroke-width."""
        pairs = tuple((key.replace("_", "-"), value) for key, value in attributes.items())
        return self._edited([svg.Edit(name, pairs)])

    def faded(self, opacity):
        return self._each(lambda layer: replace(layer, opacity=layer.opacity * opacity))

    # Placement, always about the origin

    def moved(self, x, y):
        """Moves the drawing; a fixed box stays where it is."""
        return self._transformed(cairo.Matrix(x0=x, y0=y))

    def turned(self, degrees):
        """Turns the drawing clockwise; a fixed box stays as it is."""
        return self._transformed(cairo.Matrix.init_rotate(math.radians(degrees)))

    def scaled(self, x, y=None):
        """Scales the drawing, and a fixed box with it."""
        y = x if y is None else y
        picture = self._transformed(cairo.Matrix(xx=x, yy=y))
        if not self.frame:
            return picture
        left, top, width, height = self.frame
        return picture.boxed(min(left * x, (left + width) * x), min(top * y, (top + height) * y),
                             width * abs(x), height * abs(y))

    def flipped(self):
        return self.scaled(-1, 1)

    # The box: unless it is fixed, a picture is trimmed to its ink

    def boxed(self, left, top, width, height):
        return replace(self, frame=(left, top, width, height))

    def sized(self, width, height):
        """Exactly this size, with the origin in the middle."""
        return self.boxed(-width / 2, -height / 2, width, height)

    def trimmed(self, margin=1):
        return replace(self, frame=None, margin=margin, symmetric=False)

    def centered(self, margin=1):
        """Trimmed only so far that the origin stays in the middle."""
        return replace(self, frame=None, margin=margin, symmetric=True)

    def fitted(self, width, height, margin=2):
        """Exactly this size, with the ink scaled to fill it and the origin in its middle."""
        ink = self.trimmed(0)
        left, top, ink_width, ink_height = ink.box
        scale = min((width - 2 * margin) / ink_width, (height - 2 * margin) / ink_height)
        return ink.moved(-left - ink_width / 2, -top - ink_height / 2).scaled(scale).sized(width, height)

    @functools.cached_property
    def box(self):
        """(left, top, width, height) of the finished picture."""
        return raster.whole_pixels(self.frame) if self.frame else self.render().box

    @property
    def size(self):
        return self.box[2:]

    @property
    def anchor(self):
        """The origin as a node's anchor point."""
        left, top, width, height = self.box
        return -left / width, (top + height) / height

    def render(self):
        return raster.render(self.name, *self.fingerprint())

    def fingerprint(self):
        return tuple(layer.markup for layer in self.layers), self.frame, self.margin, self.symmetric

    def _each(self, change):
        return replace(self, layers=tuple(map(change, self.layers)))

    def _only_layer(self):
        if len(self.layers) != 1:
            raise ContentError(f"{self.name}: edit the elements of a picture before stacking it")
        return self.layers[0]

    def _edited(self, edits):
        layer = self._only_layer()
        return replace(self, layers=(replace(layer, edits=(*layer.edits, *edits)),))

    def _transformed(self, matrix):
        return self._each(lambda layer: replace(layer, matrix=tuple(cairo.Matrix(*layer.matrix).multiply(matrix))))


def stack(*pictures):
    """The pictures over each other, back to front, origin on origin, in the box of the first."""
    return replace(pictures[0], layers=tuple(layer for picture in pictures for layer in picture.layers))


def blank(width, height):
    """A picture that is transparent on purpose, with the origin in its middle."""
    return Picture("blank", ()).sized(width, height)


def _color_table(source, changes):
    def tones(color):
        if not isinstance(color, str):
            return color
        if color.startswith("#"):
            return (color,)
        paint = source.paint(color)
        if not paint:
            raise ContentError(f'{source.name}: unknown paint "{color}"')
        return paint

    table = {}
    for old, new in changes.items():
        if len(tones(old)) != len(tones(new)):
            raise ContentError(f"{old} and {new} must both be paints or both be single colours")
        table.update(zip(map(str.upper, tones(old)), tones(new)))
    return tuple(table.items())
