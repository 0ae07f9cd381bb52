"""Contact sheets of built files: pictures, the frames of an animation, a layout, particles."""

import functools
import math
from typing import Callable, NamedTuple

import cairo

from .errors import ContentError, require_known
from .layout import FRAME_RATE
from .nodes import HEIGHT, WIDTH
from .painters import LayoutPainter, ParticlePainter, SkeletonPainter, draw_picture, load_picture

SHEET_WIDTH = 1600
SHEET_HEIGHT = 1100  # what the cells are sized for; a sheet of very many grows beyond it
SMALLEST_CELL = 110
CAPTION = 16
NARROW_SCREEN_INSET = 170


class Cell(NamedTuple):
    caption: str
    box: tuple  # (left, bottom, width, height)
    draw: Callable


def preview(assets, files, options):
    """The sheet for what `options.match` names among the files."""
    named = [file for file in files if file.endswith((".json", ".plist")) and options.match and
             any(f"/{each}".endswith(f"/{options.match}") for each in (file, file.rpartition(".")[0]))]
    if not named:
        pictures = [file for file in files if file.endswith(".png") and options.match in file]
        if not pictures:
            raise ContentError(f'nothing of {options.folder} matches "{options.match}"')
        return _sheet([_picture_cell(assets / file) for file in pictures])
    if len(named) > 1:
        raise ContentError(f'"{options.match}" may be any of {", ".join(named)}')
    path = assets / named[0]
    if path.suffix == ".plist":
        return _particle_sheet(path, options)
    if path.with_suffix(".atlas").exists():
        return _skeleton_sheet(assets, path, options)
    return _layout_sheet(assets, path, options)


def _picture_cell(path):
    picture = load_picture(path)
    box = (0, 0, picture.get_width(), picture.get_height())
    return Cell(f"{path.stem} {box[2]}x{box[3]}", box, lambda context: draw_picture(context, picture, box))


def _times(duration, options, count):
    count = options.frames or count
    if options.time is not None:
        return [options.time]
    return [duration * index / max(1, count - 1) for index in range(count)]


def _chosen(known, options):
    names = options.animation.split(",") if options.animation else []
    for name in names:
        require_known("animation", name, known)
    return names


def _box_around(points, margin):
    xs, ys = zip((0, 0), *points)
    return min(xs) - margin, min(ys) - margin, max(xs) - min(xs) + 2 * margin, max(ys) - min(ys) + 2 * margin


def _skeleton_sheet(assets, path, options):
    worn = {slot: load_picture(assets / file) for slot, file in (each.split("=") for each in options.wear)}
    painter = SkeletonPainter(path, worn)
    animations = painter.data["animations"]
    skins = [options.skin] if options.skin else [skin for skin in painter.data["skins"] if skin != "default"] or [None]
    names = _chosen(animations, options)
    poses = [(skins[0], name, time) for name in names
             for time in _times(animations[name]["duration"], options, 12 if len(names) == 1 else 8)]
    if not names:
        poses = [(skin, None, 0) for skin in skins] + [(skins[0], name, each["duration"] * 0.4)
                                                       for name, each in animations.items()]
    box = _box_around([corner for pose in poses for corner in painter.corners(*pose)], 6)

    def draw(pose, context):
        painter.draw(context, *pose)
        _guides(context, [(-8, 0, 8, 0), (0, -8, 0, 8)])

    cells = [Cell(f"{pose[1]} {pose[2]:.2f}" if pose[1] else pose[0] or "set-up", box, functools.partial(draw, pose))
             for pose in poses]
    return _sheet(cells, len(cells) // len(names) if len(names) > 1 and options.time is None else None)


def _layout_sheet(assets, path, options):
    painter = LayoutPainter(assets, path)
    frames = [(f"{name} {time:.2f}", min(painter.ranges[name][1], painter.ranges[name][0] + time * FRAME_RATE))
              for name in _chosen(painter.ranges, options)
              for time in _times((painter.ranges[name][1] - painter.ranges[name][0]) / FRAME_RATE, options, 6)]

    def draw(frame, context):
        painter.draw(context, frame)
        _guides(context, [(x, 0, x, HEIGHT) for x in (NARROW_SCREEN_INSET, WIDTH - NARROW_SCREEN_INSET)])

    return _sheet([Cell(caption, (0, 0, WIDTH, HEIGHT), functools.partial(draw, frame))
                   for caption, frame in frames or [("at load", 0)]])


def _particle_sheet(path, options):
    painter = ParticlePainter(path)
    times = [time if options.time is not None else 0.08 + 0.85 * time for time in _times(painter.duration, options, 6)]
    box = _box_around([particle[:2] for time in times for particle in painter.particles(time)], 50)
    return _sheet([Cell(f"{time:.2f} s, {box[2]:.0f}x{box[3]:.0f}", box, functools.partial(painter.draw, time=time))
                   for time in times])


def _guides(context, lines):
    context.set_source_rgba(1, 0, 0.4, 0.5)
    context.set_line_width(1.5)
    for x1, y1, x2, y2 in lines:
        context.move_to(x1, y1)
        context.line_to(x2, y2)
    context.stroke()


def _sheet(cells, columns=None):
    """A grid in which the typical cell is as large as fits, but nothing is enlarged."""
    width, height = (sorted(cell.box[axis] for cell in cells)[len(cells) * 4 // 5] for axis in (2, 3))

    def scale_for(count):
        return min(1, SHEET_WIDTH / count / width, SHEET_HEIGHT / math.ceil(len(cells) / count) / height)

    columns = columns or max(range(min(len(cells), SHEET_WIDTH // SMALLEST_CELL), 0, -1), key=scale_for)
    scale = max(scale_for(columns), min(1, SMALLEST_CELL / max(width, height)))
    cell_width, cell_height = max(SMALLEST_CELL, math.ceil(width * scale)), math.ceil(height * scale)
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, columns * (cell_width + 2),
                                 math.ceil(len(cells) / columns) * (cell_height + CAPTION))
    for index, cell in enumerate(cells):
        context = cairo.Context(surface)
        context.translate(index % columns * (cell_width + 2), index // columns * (cell_height + CAPTION))
        _draw_cell(context, cell, cell_width, cell_height)
    return surface


def _draw_cell(context, cell, width, height):
    context.rectangle(0, 0, width, height + CAPTION)
    context.clip()
    context.set_source_rgb(1, 1, 1)
    context.set_font_size(11)
    context.move_to(3, height + CAPTION - 4)
    context.show_text(cell.caption)
    context.rectangle(0, 0, width, height)
    context.clip()
    context.set_source_rgb(0.62, 0.78, 0.88)
    context.paint()

    left, bottom, box_width, box_height = cell.box
    scale = min(1, width / box_width, height / box_height)
    context.translate(round((width - box_width * scale) / 2), round((height + box_height * scale) / 2))
    context.scale(scale, -scale)
    context.translate(-left, -bottom)
    cell.draw(context)
