"""Draws built skeletons, layouts and particles much as the game does, for previews. Here y points up."""

import functools
import json
import math
import plistlib
import random

import cairo

from . import ease as eases
from . import raster
from .animation import rgba
from .errors import require_known

WHITE = (255, 255, 255, 255)


@functools.cache
def load_picture(path):
    """A PNG of the pack, or else a pink square."""
    readable = path.is_file() and path.suffix == ".png"
    source = cairo.ImageSurface.create_from_png(str(path)) if readable else None
    size = (source.get_width(), source.get_height()) if source else (60, 60)
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
    context = cairo.Context(surface)
    context.set_source_surface(source) if source else context.set_source_rgb(1, 0, 1)
    context.paint()
    return surface


def _crop(surface, x, y, width, height):
    part = cairo.ImageSurface(cairo.FORMAT_ARGB32, width, height)
    raster.paste(part, surface, -x, -y)
    return part


def _size(surface):
    return surface.get_width(), surface.get_height()


def _times(color, other):
    return tuple(a * b / 255 for a, b in zip(color, other))


def _transform(context, x, y, degrees, scale_x, scale_y):
    context.translate(x, y)
    context.rotate(math.radians(degrees))
    context.scale(scale_x or 1e-4, scale_y or 1e-4)


def draw_picture(context, surface, box, color=WHITE, additive=False):
    """Stretches the picture over (left, bottom, width, height)."""
    if not box[2] or not box[3]:
        return
    if tuple(color[:3]) != WHITE[:3]:
        surface = _crop(surface, 0, 0, *_size(surface))
        channels = raster.pixels(surface)[..., :3]
        channels[:] = channels * [min(255, max(0, channel)) / 255 for channel in color[2::-1]]
        surface.mark_dirty()
    context.save()
    context.translate(box[0], box[1] + box[3])
    context.scale(box[2] / surface.get_width(), -box[3] / surface.get_height())
    context.set_source_surface(surface)
    context.get_source().set_extend(cairo.EXTEND_PAD)
    context.set_operator(cairo.OPERATOR_ADD if additive else cairo.OPERATOR_OVER)
    context.rectangle(0, 0, *_size(surface))
    context.clip()
    context.paint_with_alpha(color[3] / 255)
    context.restore()


class SkeletonPainter:
    def __init__(self, path, worn=None):
        self.data = json.loads(path.read_text())
        self._worn = worn or {}
        self._regions = {}
        for page in filter(None, path.with_suffix(".atlas").read_text()[1:].split("\n\n")):
            lines = page.splitlines()
            for start in range(5, len(lines), 7):
                box = [int(number) for line in lines[start + 2:start + 4] for number in line.split(":")[1].split(",")]
                self._regions[lines[start]] = _crop(load_picture(path.with_name(lines[0])), *box)

    def pose(self, skin, animation, time):
        """The (matrix, picture, box, colour, additive) of each slot that shows something, back to front."""
        require_known("skin", skin or "default", self.data["skins"])
        if animation:
            require_known("animation", animation, self.data["animations"])
        keyed = self.data["animations"].get(animation, {"bones": {}, "slots": {}})

        def value(tracks, name, read, rest):
            keys = [(key["time"], read(key), key.get("ease", eases.HOLD)) for key in tracks.get(name, ())]
            return eases.value_at(keys, time) if keys else rest

        world = {None: cairo.Matrix()}
        for bone in self.data["bones"]:
            tracks = keyed["bones"].get(bone["name"], {})
            move = value(tracks, "move", lambda key: (key["x"], key["y"]), (0, 0))
            scale = value(tracks, "scale", lambda key: (key["x"], key["y"]), (1, 1))
            turn = value(tracks, "turn", lambda key: (key["angle"],), (0,))
            world[bone["name"]] = self._local(bone, move, turn[0], scale).multiply(world[bone.get("parent")])

        for slot in self.data["slots"]:
            tracks = keyed["slots"].get(slot["name"], {})
            name = value(tracks, "attachment", lambda key: key["name"], slot.get("attachment"))
            found = [self.data["skins"][each].get(slot["name"], {}).get(name)
                     for each in (skin or "default", "default")]
            if attachment := found[0] or found[1]:
                width, height = attachment["width"], attachment["height"]
                yield (self._local(attachment).multiply(world[slot["bone"]]),
                       self._worn.get(slot["name"]) or self._regions[attachment["region"]],
                       (-width / 2, -height / 2, width, height),
                       value(tracks, "color", lambda key: rgba(key["color"]), rgba(slot["color"])), slot["additive"])

    def corners(self, *pose):
        return [matrix.transform_point(x, y) for matrix, _, box, _, _ in self.pose(*pose)
                for x in (box[0], -box[0]) for y in (box[1], -box[1])]

    def draw(self, context, skin, animation, time, tint=WHITE):
        for matrix, surface, box, color, additive in self.pose(skin, animation, time):
            if abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) > 1e-5:
                context.save()
                context.transform(matrix)
                draw_picture(context, surface, box, _times(color, tint), additive)
                context.restore()

    @staticmethod
    def _local(setup, move=(0, 0), turn=0, scale=(1, 1)):
        matrix = cairo.Matrix(x0=setup["x"] + move[0], y0=setup["y"] + move[1])
        matrix.rotate(math.radians(setup["rotation"] + turn))
        matrix.scale(setup["scaleX"] * scale[0], setup["scaleY"] * scale[1])
        return matrix


class LayoutPainter:
    """Leaves out particles and the animations of nested layouts, and draws all text in one plain face."""

    _READERS = {
        "Position": lambda frame: (frame["X"], frame["Y"]),
        "Scale": lambda frame: (frame["X"], frame["Y"]),
        "RotationSkew": lambda frame: (frame["X"],),
        "Alpha": lambda frame: (frame["Value"],),
        "CColor": lambda frame: tuple(frame["Color"].values()),
        "VisibleForFrame": lambda frame: frame["Value"],
        "FileData": lambda frame: frame["TextureFile"]["Path"],
    }

    def __init__(self, assets, path):
        body = json.loads(path.read_text())["Content"]["Content"]
        self.root = body["ObjectData"]
        self.ranges = {each["Name"]: (each["StartIndex"], each["EndIndex"]) for each in body["AnimationList"]}
        self._assets = assets
        self._skeleton = functools.cache(SkeletonPainter)
        self._tracks = {
            (track["ActionTag"], track["Property"]): [
                (frame["FrameIndex"], self._READERS[track["Property"]](frame),
                 frame.get("EasingData", {}).get("Type", eases.LINEAR) if frame["Tween"] else eases.HOLD)
                for frame in track["Frames"]]
            for track in body["Animation"]["Timelines"] if track["Property"] in self._READERS}

    def draw(self, context, frame, tint=WHITE, node=None):
        node = node or self.root

        def value(name, rest):
            keys = self._tracks.get((node["ActionTag"], name))
            return eases.value_at(keys, frame) if keys else rest

        scale = value("Scale", tuple(node["Scale"].values()))
        if not value("VisibleForFrame", node["VisibleForFrame"]) or abs(scale[0] * scale[1]) < 1e-5:
            return
        color = _times((*value("CColor", node["CColor"].values()), *value("Alpha", [node["Alpha"]])), tint)
        file = value("FileData", node.get("FileData", {}).get("Path", ""))
        picture = load_picture(self._assets / file) if file.endswith((".png", ".jpg")) else None
        size = tuple(node["Size"].values()) if "Size" in node else _size(picture) if picture else (0, 0)

        context.save()
        _transform(context, *value("Position", node["Position"].values()),
                   -value("RotationSkew", [node["RotationSkewX"]])[0], *scale)
        if "DirectionType" not in node and "ScrollDirectionType" not in node:
            context.translate(*(-anchor * side for anchor, side in zip(node["AnchorPoint"].values(), size)))
        if node.get("ClipAble"):
            context.rectangle(0, 0, *size)
            context.clip()
        self._draw_own(context, node, file, picture, size, color)
        for child in node.get("Children", ()):
            self.draw(context, frame, color, child)
        context.restore()

    def _draw_own(self, context, node, file, picture, size, color):
        if node.get("ComboBoxIndex"):
            gradient = cairo.LinearGradient(0, size[1], 0, 0)
            for offset, key in enumerate(("FirstColor", "EndColor")):
                stop = _times((*node[key].values(), node["BackColorAlpha"]), color)
                gradient.add_color_stop_rgba(offset, *(channel / 255 for channel in stop))
            context.set_source(gradient)
            context.rectangle(0, 0, *size)
            context.fill()
        if picture and node.get("Scale9Enable"):
            self._draw_slices(context, node, picture, size, color)
        elif picture:
            width, height = _size(picture) if "ClipAble" in node else size
            width, height = -width if node.get("FlipX") else width, -height if node.get("FlipY") else height
            draw_picture(context, picture, ((size[0] - width) / 2, (size[1] - height) / 2, width, height), color,
                         "BlendFunc" in node)
        elif "JsonFile" in node and (self._assets / node["JsonFile"]["Path"]).exists():
            skeleton = self._skeleton(self._assets / node["JsonFile"]["Path"])
            skeleton.draw(context, node["Skin"], node["Animation"], 0, color)
        elif file.endswith(".json") and (self._assets / file).exists():
            LayoutPainter(self._assets, self._assets / file).draw(context, 0, color)
        elif "LabelText" in node:
            self._draw_text(context, node, size, color)

    @staticmethod
    def _draw_slices(context, node, picture, size, color):
        def spans(start, middle, whole, stretched):
            start, middle = round(start), round(middle)
            last = whole - start - middle
            return [(0, start, 0, start), (start, middle, start, stretched - start - last),
                    (start + middle, last, stretched - last, last)]

        columns = spans(node["Scale9OriginX"], node["Scale9Width"], picture.get_width(), size[0])
        rows = spans(node["Scale9OriginY"], node["Scale9Height"], picture.get_height(), size[1])
        for x, width, left, new_width in columns:
            for y, height, top, new_height in rows:
                if width > 0 and height > 0:
                    draw_picture(context, _crop(picture, x, y, width, height),
                                 (left, size[1] - top - new_height, new_width, new_height), color)

    @staticmethod
    def _draw_text(context, node, size, color):
        font_size = node.get("FontSize", 56)
        context.select_font_face("Quicksand", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
        context.set_font_matrix(cairo.Matrix(xx=font_size, yy=-font_size))
        anchor = (0.5, 0.5) if "Size" in node else tuple(node["AnchorPoint"].values())
        context.move_to(size[0] / 2 - anchor[0] * context.text_extents(node["LabelText"]).x_advance,
                        size[1] / 2 + (0.15 - anchor[1]) * font_size)
        context.set_source_rgba(*(channel / 255 for channel in color))
        context.show_text(node["LabelText"])
        context.new_path()


class ParticlePainter:
    _STEP = 1 / 60

    def __init__(self, path):
        self._data = data = plistlib.loads(path.read_bytes())
        row = load_picture(path.with_name(data["texture"]))
        cell = row.get_height()
        self._cells = [_crop(row, index * cell, 0, cell, cell) for index in range(data["pictureCount"])]
        self._emitting = data["duration"] if data["duration"] > 0 else 2 * data["life"]
        self.duration = self._emitting + data["life"]

    def particles(self, time):
        """The (x, y, angle, size, picture, colour) of each that is alive."""
        data = self._data
        for index in range(round(min(time, self._emitting) * data["emissionRate"])):
            dice = random.Random(index)
            own = {key.removesuffix("Variance"): data[key.removesuffix("Variance")] + dice.uniform(-1, 1) * variance
                   for key, variance in data.items() if key.endswith("Variance")}
            age = time - index / data["emissionRate"]
            part = age / own["life"]
            if part < 1:
                color = eases.value_at([(0, rgba(data["startColor"]), 0), (1, rgba(data["endColor"]), 0)], part)
                opacity = min(1, part / (data["fadeIn"] or 1e-9), (1 - part) / (data["fadeOut"] or 1e-9))
                place = self._fly(own, age)
                yield (place.real, place.imag, own["rotation"] + own["spin"] * age,
                       own["startSize"] + (own["endSize"] - own["startSize"]) * part, dice.choice(self._cells),
                       (*color[:3], color[3] * opacity))

    def _fly(self, own, age):
        place = complex(own["x"], own["y"])
        velocity = own["speed"] * 1j ** (own["angle"] / 90)
        gravity = complex(self._data["gravityX"], self._data["gravityY"])
        for _ in range(round(age / self._STEP)):
            pull = complex(own["radialAcceleration"], own["tangentialAcceleration"]) * place / (abs(place) or 1)
            velocity = (velocity + (gravity + pull) * self._STEP) * math.exp(-self._data["drag"] * self._STEP)
            place += velocity * self._STEP
        return place

    def draw(self, context, time):
        for x, y, angle, size, picture, color in self.particles(time):
            context.save()
            _transform(context, x, y, -angle, 1, 1)
            draw_picture(context, picture, (-size / 2, -size / 2, size, size), color, self._data["additive"])
            context.restore()
