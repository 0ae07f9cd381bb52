"""Layouts: a tree of nodes, and animations that become ranges of its one timeline."""

from . import ease as eases
from .animation import Animation
from .errors import ContentError, require_known
from .nodes import HEIGHT, WIDTH, Group, Nested, Node, color_data, point

FRAME_RATE = 60
END_EVENT = "Aniend"
_RANGE_GAP = 5

# For each property: its name in the file, and the value keys of a frame.
_PROPERTIES = {
    "move": ("Position", point),
    "scale": ("Scale", point),
    "turn": ("RotationSkew", lambda value: point(2 * value)),
    "fade": ("Alpha", lambda value: {"Value": round(255 * value[0])}),
    "tint": ("CColor", lambda value: {"Color": color_data(value)}),
    "show": ("VisibleForFrame", lambda value: {"Value": value}),
    "picture": ("FileData", lambda value: {"TextureFile": {"Type": "Normal", "Path": value}}),
    "event": ("FrameEvent", lambda value: {"Value": value}),
    "play": ("ActionValue", lambda value: {"CurrentAniamtionName": value[0],
                                           "InnerActionType": "LoopAction" if value[1] else "NoLoopAction"}),
}


class Layout:
    def __init__(self, *children, size=(WIDTH, HEIGHT)):
        self._root = Node("Layer", *children)
        self._root.kind = "LayerObjectData"
        self._root.data["Size"] = point(size)
        self.animations = {}

    def add(self, *children):
        self._root.add(*children)
        return self

    def find(self, path):
        """The first node of that name, as the game finds it; "panel/name" looks inside another node."""
        node = self._root
        for name in path.split("/"):
            below = list(node.walk())[1:]
            require_known("node", name, [each.name for each in below])
            node = next(each for each in below if each.name == name)
        return node

    def animation(self, name, duration, end=False, at_load=False):
        """`end` sends "Aniend" at the last frame. With `at_load` the layout is loaded in this one's first pose."""
        if name in self.animations:
            raise ContentError(f'the animation "{name}" exists already')
        animation = self.animations[name] = _LayoutAnimation(self, name, duration, at_load)
        return animation.event(duration, END_EVENT) if end else animation

    def files(self):
        """The paths of all that the layout shows."""
        keyed = [key[1] for animation in self.animations.values()
                 for (_, prop), keys in animation.tracks().items() if prop == "picture" for key in keys]
        return sorted({*map(str, keyed), *(file for node in self._root.walk() for file in node.files)})

    def export(self):
        ranges, tracks, poses = [], {}, {}
        for animation in self.animations.values():
            start = ranges[-1]["EndIndex"] + _RANGE_GAP if ranges else 0 if animation.at_load else _RANGE_GAP
            ranges.append({"Name": animation.name, "StartIndex": start, "EndIndex": start + animation.frames})
            for (node, prop, name), frames in animation.frame_tracks().items():
                tracks.setdefault((node, prop, name), {}).update({start + index: key for index, key in frames.items()})
                if animation.at_load and prop in node.rest:
                    poses.setdefault(node, {}).setdefault(prop, frames[0][0])

        # Before its first key a track shows that key, so it needs one at frame 0 if the load pose is another.
        for (node, prop, _), frames in tracks.items():
            if prop in node.rest:
                loaded = poses.get(node, {}).get(prop, node.rest[prop])
                if frames[min(frames)][0] != loaded:
                    frames[0] = (loaded, eases.HOLD)

        tags = {node: tag for tag, node in enumerate(self._root.walk(), 1)}
        timelines = [_timeline(tags[node], prop, frames) for (node, prop, _), frames in tracks.items()]
        return {"Content": {"Content": {
            "ObjectData": self._root.export(tags, poses),
            "Animation": {"Duration": ranges[-1]["EndIndex"] if ranges else 0, "Speed": 1, "Timelines": timelines},
            "AnimationList": ranges,
        }}}

    def event_carrier(self):
        """A node for the events of animations that key nothing, since every track needs one."""
        if not any(node.name == "events" for node in self._root.children):
            self.add(Group("events"))
        return self.find("events")


def _timeline(tag, prop, frames):
    name, value_keys = _PROPERTIES[prop]
    return {"ActionTag": tag, "Property": name, "Frames": [
        {"FrameIndex": index, **value_keys(value), "Tween": ease != eases.HOLD,
         **({"EasingData": {"Type": ease}} if ease > eases.LINEAR else {})}
        for index, (value, ease) in sorted(frames.items())]}


class _LayoutAnimation(Animation):
    def __init__(self, layout, name, duration, at_load):
        super().__init__(name, duration)
        self._layout = layout
        self._plays = []
        self.at_load = at_load
        self.frames = max(1, round(duration * FRAME_RATE))

    def play(self, target, animation, at=0, loop=False):
        """Starts an animation of a nested layout."""
        node = self._layout.find(target)
        if not isinstance(node, Nested):
            raise ContentError(f'"{target}" is no nested layout')
        self._plays.append((node, self._checked_time(at), (animation, loop)))
        return self

    def event(self, time, name, string=None):
        if name == END_EVENT and any(event[1] == END_EVENT for event in self.events):
            raise ContentError(f'"{self.name}" has "{END_EVENT}" twice')
        return super().event(time, name)

    def frame_tracks(self):
        """{(node, property, event name): {frame: (value, ease)}}, with tweened tracks keyed at both ends."""
        tracks = {}
        for (target, prop), keys in self.tracks().items():
            node = self._layout.find(target)
            frames = tracks.setdefault((node, prop, None), {})
            for time, value, ease in [*keys, (self.duration, keys[-1][1], eases.HOLD)]:
                frames[self._frame(time)] = (_absolute(node, prop, value), ease)
        for node, time, value in self._plays:
            tracks.setdefault((node, "play", None), {})[self._frame(time)] = (value, eases.HOLD)
        for time, name, _ in self.events:
            # Playing stops the actions of every node with a track, so events ride on a node that has one anyway.
            node = next(iter(tracks))[0] if tracks else self._layout.event_carrier()
            tracks.setdefault((node, "event", name), {})[self._frame(time)] = (name, eases.HOLD)
        return tracks

    def _frame(self, time):
        return self.frames if time >= round(self.duration, 4) else min(self.frames, round(time * FRAME_RATE))

    def _check_target(self, target, prop):
        if prop not in self._layout.find(target).rest:
            raise ContentError(f'"{target}" has no {prop}')

    def _rest_position(self, target):
        return self._layout.find(target).rest["move"]


def _absolute(node, prop, value):
    if prop in ("move", "turn"):
        return tuple(rest + offset for rest, offset in zip(node.rest[prop], value))
    if prop == "scale":
        return tuple(rest * factor for rest, factor in zip(node.rest[prop], value))
    return value
