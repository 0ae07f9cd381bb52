"""Draws SVG into pixels, trims them and saves them."""

import math
from typing import NamedTuple

import cairo
import gi
import numpy

from .errors import ContentError

gi.require_version("Rsvg", "2.0")
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, GLib, Rsvg  # noqa: E402 (the versions must be chosen first)

LARGEST_SIDE = 4096
# The measured extent of a drawing leaves out the corners of some strokes.
_MEASURE_SLACK = 12


class Raster(NamedTuple):
    surface: cairo.ImageSurface
    box: tuple  # (left, top, width, height), from the drawing's origin


def pixels(surface):
    """The surface's own memory as rows of premultiplied blue, green, red and alpha."""
    surface.flush()
    return numpy.ndarray((surface.get_height(), surface.get_width(), 4), numpy.uint8, surface.get_data(),
                         strides=(surface.get_stride(), 4, 1))


def paste(target, surface, x, y):
    context = cairo.Context(target)
    context.set_source_surface(surface, x, y)
    context.paint()


def whole_pixels(box):
    return box[0], box[1], max(1, round(box[2])), max(1, round(box[3]))


def render(name, layers, frame, margin, symmetric):
    try:
        box = whole_pixels(frame) if frame else _measure(layers)
        if max(box[2:]) > LARGEST_SIDE:
            raise ContentError(f"{name} is {box[2]} x {box[3]}, more than {LARGEST_SIDE} a side")
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *box[2:])
        for layer in layers:
            _document(layer, box).render_document(cairo.Context(surface), _viewport(box))
    except GLib.Error as error:
        raise ContentError(f"{name}: {error.message}") from None
    if layers and not pixels(surface)[..., 3].any():
        raise ContentError(f"{name} is empty")
    return Raster(surface, box) if frame else _trim(Raster(surface, box), margin, symmetric)


def save(path, surface):
    """Writes a JPEG or a PNG, by the file's name. Cairo leaves the alpha channel out of an opaque PNG."""
    if path.suffix != ".jpg":
        surface.write_to_png(str(path))
        return
    rgb = GLib.Bytes(pixels(surface)[..., 2::-1].tobytes())
    width, height = surface.get_width(), surface.get_height()
    image = GdkPixbuf.Pixbuf.new_from_bytes(rgb, GdkPixbuf.Colorspace.RGB, False, 8, width, height, 3 * width)
    image.savev(str(path), "jpeg", ["quality"], ["92"])


def write_picture(path, picture):
    save(path, picture.render().surface)


def _document(layer, box):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{box[2]}" height="{box[3]}" '
            f'viewBox="{" ".join(map(str, box))}">{layer}</svg>')
    return Rsvg.Handle.new_from_data(text.encode())


def _viewport(box):
    viewport = Rsvg.Rectangle()
    viewport.width, viewport.height = box[2:]
    return viewport


def _measure(layers):
    box = (0, 0, 16, 16)
    inks = [_document(layer, box).get_geometry_for_layer(None, _viewport(box))[1] for layer in layers]
    left = math.floor(min(ink.x for ink in inks)) - _MEASURE_SLACK
    top = math.floor(min(ink.y for ink in inks)) - _MEASURE_SLACK
    right = math.ceil(max(ink.x + ink.width for ink in inks)) + _MEASURE_SLACK
    bottom = math.ceil(max(ink.y + ink.height for ink in inks)) + _MEASURE_SLACK
    return left, top, right - left, bottom - top


def _trim(raster, margin, symmetric):
    def extent(inked, start):
        indices = numpy.flatnonzero(inked)
        low, high = start + int(indices[0]) - margin, start + int(indices[-1]) + 1 + margin
        return (-max(-low, high), 2 * max(-low, high)) if symmetric else (low, high - low)

    alpha = pixels(raster.surface)[..., 3]
    left, width = extent(alpha.any(axis=0), raster.box[0])
    top, height = extent(alpha.any(axis=1), raster.box[1])
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    paste(surface, raster.surface, raster.box[0] - left, raster.box[1] - top)
    return Raster(surface, (left, top, width, height))
