"""Packs pictures onto pages, and writes the files that are made of such pages: skeletons and bitmap fonts."""

import json
import math
from typing import NamedTuple

import cairo
import numpy

from . import raster
from .errors import ContentError

PAGE_SIDE = 2048
GAP = 2


class Page(NamedTuple):
    surface: cairo.ImageSurface
    corners: dict  # name: (x, y)


def pack_pages(rasters):
    """Lays {name: Raster} out in rows, the tallest first, on as many pages as it takes."""
    sizes = {name: (each.box[2] + GAP, each.box[3] + GAP) for name, each in rasters.items()}
    if not sizes:
        return []
    square = math.isqrt(sum(width * height for width, height in sizes.values())) * 9 // 8
    page_width = max(min(square, PAGE_SIDE - GAP), *(width for width, _ in sizes.values())) + GAP

    pages, rows = [], []  # A row is [its page's corners, the next free x, its y].
    bottom = math.inf
    for name, (width, height) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        row = next((row for row in rows if row[1] + width <= page_width), None)
        if not row:
            if bottom + height > PAGE_SIDE:
                pages.append({})
                bottom = GAP
            rows.append(row := [pages[-1], GAP, bottom])
            bottom += height
        row[0][name] = (row[1], row[2])
        row[1] += width
    return [_draw_page(corners, rasters, sizes) for corners in pages]


def _draw_page(corners, rasters, sizes):
    width, height = (max(corner[axis] + sizes[name][axis] for name, corner in corners.items()) for axis in (0, 1))
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    for name, corner in corners.items():
        raster.paste(surface, rasters[name].surface, *corner)
    return Page(surface, corners)


def write_skeleton(path, data, pictures):
    """Writes the JSON, the atlas and its pages. In `data`, x and y of an attachment are still its drawing's origin."""
    rasters = {name: picture.render() for name, picture in pictures.items()}
    for slots in data["skins"].values():
        for attachments in slots.values():
            for attachment in attachments.values():
                _center_attachment(attachment, rasters[attachment["region"]].box)
    path.write_text(json.dumps(data, separators=(",", ":")))

    # Garments are drawn in place on the whole pet, so most of each picture is empty. The pages hold only the ink, and
    # the atlas says where it lay in the whole.
    cuts = {name: _cut_to_ink(each) for name, each in rasters.items()}
    lines = []
    for number, page in enumerate(pack_pages({name: cut for name, (cut, _) in cuts.items()})):
        file = path.with_name(f"{path.stem}{f'-{number + 1}' if number else ''}.png")
        raster.save(file, page.surface)
        lines += ["", file.name, f"size: {page.surface.get_width()}, {page.surface.get_height()}", "format: RGBA8888",
                  "filter: Linear,Linear", "repeat: none"]
        for name, (x, y) in page.corners.items():
            cut, offset = cuts[name]
            lines += [name, "  rotate: false", f"  xy: {x}, {y}", "  size: {}, {}".format(*cut.box[2:]),
                      "  orig: {}, {}".format(*rasters[name].box[2:]), "  offset: {}, {}".format(*offset),
                      "  index: -1"]
    path.with_suffix(".atlas").write_text("\n".join(lines) + "\n")


def _cut_to_ink(whole):
    """The raster's inked pixels with a clear one around them, and where they lie from its bottom left corner."""
    width, height = whole.surface.get_width(), whole.surface.get_height()
    alpha = raster.pixels(whole.surface)[..., 3]
    columns, rows = numpy.flatnonzero(alpha.any(axis=0)), numpy.flatnonzero(alpha.any(axis=1))
    if not columns.size:
        left, top, right, bottom = 0, 0, 1, 1
    else:
        left, right = max(int(columns[0]) - 1, 0), min(int(columns[-1]) + 2, width)
        top, bottom = max(int(rows[0]) - 1, 0), min(int(rows[-1]) + 2, height)
    if (left, top, right, bottom) == (0, 0, width, height):
        return raster.Raster(whole.surface, (0, 0, width, height)), (0, 0)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, right - left, bottom - top)
    raster.paste(surface, whole.surface, -left, -top)
    return raster.Raster(surface, (0, 0, right - left, bottom - top)), (left, height - bottom)


def _center_attachment(attachment, box):
    left, top, width, height = box
    turn = cairo.Matrix.init_rotate(math.radians(attachment["rotation"]))
    x, y = turn.transform_point((left + width / 2) * attachment["scaleX"], -(top + height / 2) * attachment["scaleY"])
    attachment.update(x=round(attachment["x"] + x, 3), y=round(attachment["y"] + y, 3), width=width, height=height)


def write_bitmap_font(path, glyphs, spacing):
    """Writes the font and its page. The origin of each glyph's drawing lies on the baseline."""
    rasters = {character: picture.render() for character, picture in glyphs.items()}
    pages = pack_pages(rasters)
    if len(pages) != 1:
        raise ContentError("the glyphs of a bitmap font must fill exactly one page")
    surface, corners = pages[0]
    raster.save(path.with_suffix(".png"), surface)

    top = round(min(each.box[1] for each in rasters.values()))
    bottom = round(max(each.box[1] + each.box[3] for each in rasters.values()))
    lines = [f"common lineHeight={bottom - top} base={-top} scaleW={surface.get_width()} scaleH={surface.get_height()}",
             f'page id=0 file="{path.stem}.png"']
    for character, (x, y) in sorted(corners.items()):
        _, glyph_top, width, height = rasters[character].box
        lines.append(f"char id={ord(character)} x={x} y={y} width={width} height={height} xoffset=0 "
                     f"yoffset={round(glyph_top) - top} xadvance={width + spacing}")
    path.write_text("\n".join(lines) + "\n")
