"""The kinds of node in a layout. Here y points up and angles run clockwise."""

from .animation import pair, rgba
from .errors import ContentError, require_known

WIDTH, HEIGHT = 1363, 768
# How far backdrops are drawn past each side of the design, so that a wide screen sees no border.
MARGIN = 220
CENTER = (WIDTH / 2, HEIGHT / 2)
AS_DRAWN = "as drawn"  # as a position: where the picture lies on a sheet of the screen's size
ORIGIN = "origin"  # as an anchor: the origin of the picture's drawing
DEFAULT_FONT = "fonts/Quicksand-Bold.ttf"


def backdrop_strips(count=4):
    """A backdrop from MARGIN left of the design to MARGIN right of it, cut into `count` pictures of at most equal
    widths: each as its number from 1, its left edge and its width."""
    left, right = -MARGIN, WIDTH + MARGIN
    width = -(-(right - left) // count)
    return [(piece, left + (piece - 1) * width, min(width, right - (left + (piece - 1) * width)))
            for piece in range(1, count + 1)]


def number(value):
    """Rounded to the two decimals that the reader keeps, and nudged so that its cut towards zero cannot lose one."""
    value = round(float(value), 2)
    return int(value) if value.is_integer() else round(value + (0.001 if value > 0 else -0.001), 3)


def point(value, x="X", y="Y"):
    return {x: number(value[0]), y: number(value[1])}


def color_data(channels):
    return dict(zip("RGB", channels))


def flatten(nodes):
    """Lists of nodes may stand among nodes, and None stands for nothing."""
    return [each for node in nodes if node is not None
            for each in ([node] if isinstance(node, Node) else flatten(node))]


class File(str):
    """The path of a picture in the pack, which remembers the picture."""

    picture = None


class Node:
    """What all kinds share. Children follow a node's other plain arguments, back to front."""

    kind = "SpriteObjectData"

    def __init__(self, name, *children, at=(0, 0), anchor=(0, 0), scale=1, angle=0, opacity=1, color="#FFF",
                 visible=True, tag=None, user_data=None, clickable=False):
        self.name = name
        self.children = flatten(children)
        self.anchor = anchor
        self.rest = {"move": tuple(at), "scale": pair(scale), "turn": (angle,), "fade": (opacity,),
                     "tint": rgba(color)[:3], "show": visible}
        self.files = []
        self.data = {}
        optional = {"Tag": tag, "UserData": user_data, "CallBackName": "" if clickable else None}
        self.data.update({key: value for key, value in optional.items() if value is not None})

    def add(self, *children):
        self.children += flatten(children)
        return self

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def export(self, tags, poses):
        pose = {**self.rest, **poses.get(self, {})}
        data = {
            "ctype": self.kind, "Name": self.name, "ActionTag": tags[self], "Position": point(pose["move"]),
            "AnchorPoint": point(self.anchor, "ScaleX", "ScaleY"), "Scale": point(pose["scale"], "ScaleX", "ScaleY"),
            "RotationSkewX": number(pose["turn"][0]), "RotationSkewY": number(pose["turn"][0]),
            "Alpha": round(255 * pose["fade"][0]), "CColor": color_data(pose["tint"]), "VisibleForFrame": pose["show"],
            **self.data,
        }
        if pose.get("picture"):
            data["FileData"] = {"Path": pose["picture"]}
        if self.children:
            data["Children"] = [child.export(tags, poses) for child in self.children]
        return data

    def _refer(self, key, file):
        if file is None:
            return
        if not isinstance(file, str):
            raise ContentError(f'"{self.name}" needs the path of a file, such as pack.picture returns')
        self.files.append(str(file))
        self.data[key] = {"Path": str(file)}

    def _slice(self, middle):
        if middle:
            keys = ("Scale9OriginX", "Scale9OriginY", "Scale9Width", "Scale9Height")
            self.data.update(zip(keys, middle), Scale9Enable=True)


class Group(Node):
    """A plain node without size or touch. The game cannot fetch it as a layer: for that use a Panel."""

    def __init__(self, name, *children, **options):
        super().__init__(name, *children, **options)
        self.data["LayoutOnly"] = True


class Sprite(Node):
    """Children are placed from the picture's bottom left corner. Without a file it is an invisible marker."""

    def __init__(self, name, file=None, *children, at=(0, 0), anchor=(0.5, 0.5), flip_x=False, flip_y=False,
                 additive=False, **options):
        if at == AS_DRAWN or anchor == ORIGIN:
            at, anchor = self._as_drawn(name, file, at, anchor)
        super().__init__(name, *children, at=at, anchor=anchor, **options)
        self._refer("FileData", file)
        self.rest["picture"] = file and str(file)
        self.data.update({key: True for key, flipped in (("FlipX", flip_x), ("FlipY", flip_y)) if flipped})
        if additive:
            self.data["BlendFunc"] = {"Src": 1, "Dst": 1}

    @staticmethod
    def _as_drawn(name, file, at, anchor):
        if not getattr(file, "picture", None):
            raise ContentError(f'"{name}": AS_DRAWN and ORIGIN need a path that pack.picture returned')
        anchor = tuple(round(part, 2) for part in (file.picture.anchor if anchor == ORIGIN else anchor))
        if at == AS_DRAWN:
            left, top, width, height = file.picture.box
            at = (left + anchor[0] * width, HEIGHT - top - height + anchor[1] * height)
        return at, anchor


class Image(Sprite):
    """A sprite stretched to `size`. `middle` is the (left, top, width, height) of the part that stretches."""

    kind = "ImageViewObjectData"

    def __init__(self, name, file=None, *children, size=None, middle=None, **options):
        super().__init__(name, file, *children, **options)
        if size:
            self.data["Size"] = point(size)
        self._slice(middle)


class Button(Image):
    kind = "ButtonObjectData"

    def __init__(self, name, file, *children, pressed=None, disabled=None, enabled=True, text="", font_size=32,
                 text_color="#FFF", **options):
        super().__init__(name, file, *children, **options)
        self._refer("NormalFileData", file)
        self._refer("PressedFileData", pressed)
        self._refer("DisabledFileData", disabled)
        self.data["DisplayState"] = enabled
        if text:
            self.data.update(ButtonText=text, FontSize=font_size, TextColor=color_data(rgba(text_color)))


class Panel(Node):
    """A layer. `fill` is a colour, or two for a gradient from top to bottom; `file` is a background picture."""

    kind = "PanelObjectData"

    def __init__(self, name, *children, size=(WIDTH, HEIGHT), clip=False, fill=None, file=None, middle=None, **options):
        super().__init__(name, *children, **options)
        self.data.update(Size=point(size), ClipAble=clip)
        self._refer("FileData", file)
        self._slice(middle)
        if fill:
            first, last = map(rgba, pair(fill))
            self.data.update(ComboBoxIndex=1 if first == last else 2, BackColorAlpha=first[3],
                             SingleColor=color_data(first), FirstColor=color_data(first), EndColor=color_data(last),
                             ColorVector={"ScaleX": 0, "ScaleY": -1})


class Scroll(Panel):
    """A scrolling panel of the kind "scroll", "list" or "page". Its size is its window."""

    _KINDS = {"scroll": "ScrollViewObjectData", "list": "ListViewObjectData", "page": "PageViewObjectData"}

    def __init__(self, name, *children, size, kind="scroll", vertical=False, clip=True, **options):
        super().__init__(name, *children, size=size, clip=clip, **options)
        require_known("kind of scroll", kind, self._KINDS)
        self.kind = self._KINDS[kind]
        direction_key = "ScrollDirectionType" if kind == "scroll" else "DirectionType"
        self.data[direction_key] = "Vertical" if vertical else "Horizontal"


class Skeleton(Node):
    """`file` is the skeleton's path, with or without ".json"."""

    kind = "TRSkeletonObjectData"

    def __init__(self, name, file, *children, skin="", animation="", loop=True, **options):
        super().__init__(name, *children, **options)
        self._refer("JsonFile", file.removesuffix(".json") + ".json")
        self.data.update(Skin=skin, Animation=animation, Loop=loop, AutoPlay=bool(animation))


class Text(Node):
    """With a `size` the text wraps, and is centred in it from top to bottom. `outline` is (colour, width)."""

    kind = "TextObjectData"
    _ALIGNMENTS = {"left": None, "center": "HT_Center", "right": "HT_Right"}

    def __init__(self, name, text, *children, font_size=32, font=DEFAULT_FONT, size=None, align="center", outline=None,
                 shadow=None, anchor=(0.5, 0.5), **options):
        super().__init__(name, *children, anchor=anchor, **options)
        require_known("alignment", align, self._ALIGNMENTS)
        self._refer("FontResource", font)
        self.data.update(LabelText=text, FontSize=font_size, VerticalAlignmentType="VT_Center")
        if self._ALIGNMENTS[align]:
            self.data["HorizontalAlignmentType"] = self._ALIGNMENTS[align]
        if size:
            self.data.update(IsCustomSize=True, Size=point(size))
        if outline:
            self.data.update(OutlineEnabled=True, OutlineColor=color_data(rgba(outline[0])), OutlineSize=outline[1])
        if shadow:
            self.data.update(ShadowEnabled=True, ShadowColor=color_data(rgba(shadow)))


class BitmapText(Node):
    kind = "TextBMFontObjectData"

    def __init__(self, name, text, *children, font="fonts/num.fnt", anchor=(0.5, 0.5), **options):
        super().__init__(name, *children, anchor=anchor, **options)
        self._refer("LabelBMFontFile_CNB", font)
        self.data["LabelText"] = text


class Emitter(Node):
    """A particle system. The layout's blending replaces that of the particle file."""

    kind = "ParticleObjectData"

    def __init__(self, name, file, *children, additive=False, **options):
        super().__init__(name, *children, **options)
        self._refer("FileData", file)
        if additive:
            self.data["BlendFunc"] = {"Src": 1, "Dst": 1}


class Nested(Node):
    """Another layout, with names and a timeline of its own."""

    kind = "ProjectNodeObjectData"

    def __init__(self, name, file, *children, **options):
        super().__init__(name, *children, **options)
        self._refer("FileData", file)
