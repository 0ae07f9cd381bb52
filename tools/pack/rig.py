"""Rigs: the bones, slots, skins and animations of a skeleton. Here y points up and angles run clockwise."""

import math
from dataclasses import dataclass, field
from typing import NamedTuple

import cairo

from . import ease as eases
from .animation import Animation, pair, rgba
from .errors import ContentError, require_known

_BONE_REST = {"move": (0, 0), "scale": (1, 1), "turn": (0,)}
_COLOR_RATE = 30


class Attachment(NamedTuple):
    """A picture with the place of its origin in the bone's space."""

    picture: object
    at: tuple = (0, 0)
    angle: float = 0
    scale: object = 1


class _Bone(NamedTuple):
    parent: str
    at: tuple
    angle: float
    scale: tuple


@dataclass
class _Slot:
    bone: str
    placement: Attachment
    color: tuple
    additive: bool
    hidden: bool
    names: list = field(default_factory=list)  # of its attachments in all skins; the first is the set-up one

    @property
    def setup(self):
        return self.names[0] if self.names and not self.hidden else None


def _placement(at, angle, scale):
    x, y = pair(scale)
    return {"x": round(at[0], 3), "y": round(at[1], 3), "rotation": round(-angle, 3), "scaleX": x, "scaleY": y}


def _hex(channels):
    return bytes(min(255, max(0, round(channel))) for channel in channels).hex()


class Rig:
    def __init__(self):
        self.bones = {"root": _Bone(None, (0, 0), 0, (1, 1))}
        self.slots = {}
        self.animations = {}
        self._skins = {"default": {}}

    def bone(self, name, parent="root", at=(0, 0), angle=0, scale=1, pivot=None):
        """`at` is in the parent's space. Or give `pivot`, a point of a drawing (y down) of the whole skeleton."""
        require_known("bone", parent, self.bones)
        if name in self.bones:
            raise ContentError(f'the bone "{name}" exists already')
        if pivot:
            at = self._to_bone(parent).transform_point(pivot[0], -pivot[1])
        self.bones[name] = _Bone(parent, at, angle, pair(scale))

    def slot(self, name, bone, pictures=None, at=(0, 0), angle=0, scale=1, in_place=False, color="#FFF", opacity=1,
             additive=False, hidden=False):
        """Adds a slot in front of the earlier ones, with a picture, or {name: picture}, or none until a skin gives one.

        A picture's origin lies at `at` on the bone; with `in_place` it lies at `at` in the skeleton's space instead.
        """
        require_known("bone", bone, self.bones)
        if name in self.slots:
            raise ContentError(f'the slot "{name}" exists already')
        if in_place:
            matrix = self._to_bone(bone)
            at = matrix.transform_point(*at)
            angle -= math.degrees(math.atan2(matrix.yx, matrix.xx))
            stretch = math.hypot(matrix.xx, matrix.yx)
            area = matrix.xx * matrix.yy - matrix.xy * matrix.yx
            scale = (pair(scale)[0] * stretch, pair(scale)[1] * area / stretch)
        self.slots[name] = _Slot(bone, Attachment(None, at, angle, scale), (*rgba(color)[:3], 255 * opacity), additive,
                                 hidden)
        if pictures is not None:
            self.skin("default", {name: pictures})

    def part(self, name, pictures=None, parent="root", at=(0, 0), angle=0, scale=1, pivot=None, **slot_options):
        """A bone and a slot of one name. With `pivot` the picture is taken to be drawn in place."""
        self.bone(name, parent, at, angle, scale, pivot)
        self.slot(name, name, pictures, in_place=pivot is not None, **slot_options)

    def skin(self, name, slots):
        """Adds {slot: pictures} to a skin. An Attachment in place of a picture has a placement of its own."""
        skin = self._skins.setdefault(name, {})
        for slot_name, pictures in slots.items():
            require_known("slot", slot_name, self.slots)
            slot = self.slots[slot_name]
            named = pictures if isinstance(pictures, dict) else {slot.names[0] if slot.names else slot_name: pictures}
            for key, picture in named.items():
                attachment = picture if isinstance(picture, Attachment) else slot.placement._replace(picture=picture)
                skin.setdefault(slot_name, {})[key] = attachment
                if key not in slot.names:
                    slot.names.append(key)

    def animation(self, name, duration, overlay=False):
        """What other animations change and this one does not is put at rest, unless it is an overlay on them."""
        if name in self.animations:
            raise ContentError(f'the animation "{name}" exists already')
        self.animations[name] = _RigAnimation(self, name, duration, overlay)
        return self.animations[name]

    def export(self):
        """The skeleton's data, and its pictures by region name."""
        regions = {}

        def attachment_data(region, attachment):
            region, _ = regions.setdefault(attachment.picture.fingerprint(), (region, attachment.picture))
            return {"region": region, **_placement(*attachment[1:])}

        data = {
            "bones": [{"name": name, **({"parent": bone.parent} if bone.parent else {}), **_placement(*bone[1:])}
                      for name, bone in self.bones.items()],
            "slots": [{"name": name, "bone": slot.bone, **({"attachment": slot.setup} if slot.setup else {}),
                       "color": _hex(slot.color), "additive": slot.additive} for name, slot in self.slots.items()],
            "skins": {skin: {slot: {name: attachment_data(f"{skin}/{slot}/{name}", attachment)
                                    for name, attachment in attachments.items()}
                             for slot, attachments in slots.items()} for skin, slots in self._skins.items()},
            "events": sorted({event[1] for animation in self.animations.values() for event in animation.events}),
            "animations": self._export_animations(),
        }
        return data, dict(regions.values())

    def _export_animations(self):
        changed = dict.fromkeys(track for animation in self.animations.values() if not animation.overlay
                                for track in animation.tracks())
        return {name: animation.export({} if animation.overlay else changed)
                for name, animation in self.animations.items()}

    def _to_bone(self, name):
        """The matrix from the skeleton's space into the resting bone's."""
        matrix = cairo.Matrix()
        while name:
            name, at, angle, scale = self.bones[name]
            local = cairo.Matrix(x0=at[0], y0=at[1])
            local.rotate(math.radians(-angle))
            local.scale(*scale)
            matrix = matrix.multiply(local)
        matrix.invert()
        return matrix


class _RigAnimation(Animation):
    """move, place, scale and turn take bones; fade, tint, show and picture take slots."""

    def __init__(self, rig, name, duration, overlay):
        super().__init__(name, duration)
        self._rig = rig
        self.overlay = overlay

    def _check_target(self, target, prop):
        if prop not in _BONE_REST:
            require_known("slot", target, self._rig.slots)
        elif target == "root":
            raise ContentError("the root bone must stay at rest: key a bone below it")
        else:
            require_known("bone", target, self._rig.bones)

    def _rest_position(self, target):
        return self._rig.bones[target].at

    def export(self, changed_elsewhere):
        tracks = self.tracks()
        bones, slots = {}, {}
        for target, prop in {**changed_elsewhere, **tracks}:
            if prop in _BONE_REST:
                keys = tracks.get((target, prop), [(0, _BONE_REST[prop], eases.HOLD)])
                bones.setdefault(target, {})[prop] = [_bone_key(*key) for key in keys]
            elif prop in ("fade", "tint"):
                slots.setdefault(target, {})["color"] = self._color_keys(target, tracks)
            else:
                slots.setdefault(target, {})["attachment"] = self._attachment_keys(target, tracks)
        events = [{"time": time, "name": name, **({} if string is None else {"string": str(string)})}
                  for time, name, string in sorted(self.events, key=lambda event: event[0])]
        return {"duration": round(self.duration, 4), "bones": bones, "slots": slots, "events": events}

    def _color_keys(self, slot, tracks):
        rest = self._rig.slots[slot].color
        tint = tracks.get((slot, "tint"), [(0, rest[:3], eases.HOLD)])
        fade = tracks.get((slot, "fade"), [(0, (rest[3] / 255,), eases.HOLD)])
        timing = [(time, ease) for time, _, ease in max(tint, fade, key=len)]
        if min(len(tint), len(fade)) > 1:  # One track has to follow two sets of eases.
            steps = math.ceil(self.duration * _COLOR_RATE)
            timing = [(round(self.duration * step / steps, 4), eases.LINEAR) for step in range(steps + 1)]
        return [{"time": time, "color": _hex((*eases.value_at(tint, time), 255 * eases.value_at(fade, time)[0])),
                 "ease": ease} for time, ease in timing]

    def _attachment_keys(self, name, tracks):
        slot = self._rig.slots[name]
        pictures = tracks.get((name, "picture"), [(0, next(iter(slot.names), None), eases.HOLD)])
        shown = tracks.get((name, "show"), [(0, (name, "picture") in tracks or not slot.hidden, eases.HOLD)])
        for _, attachment, _ in pictures:
            require_known("attachment", attachment, [None, *slot.names], f'"{self.name}", slot "{name}": ')
        return [{"time": time, "name": eases.value_at(pictures, time) if eases.value_at(shown, time) else None}
                for time in sorted({key[0] for key in pictures + shown})]


def _bone_key(time, value, ease):
    value = [round(number, 3) for number in value]
    return {"time": time, **({"angle": -value[0]} if len(value) == 1 else {"x": value[0], "y": value[1]}), "ease": ease}
