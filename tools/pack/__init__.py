"""Turns the sources in content/ into the game's resource pack. content/README.md is the guide."""

from .animation import sampled
from .errors import ContentError
from .layout import Layout
from .nodes import (AS_DRAWN, CENTER, HEIGHT, MARGIN, ORIGIN, WIDTH, BitmapText, Button, Emitter, Group, Image, Nested,
                    Panel, Scroll, Skeleton, Sprite, Text, backdrop_strips)
from .picture import Picture, Sheet, blank, stack
from .rig import Attachment, Rig
from .svg import Paint

__all__ = [
    "AS_DRAWN", "CENTER", "HEIGHT", "MARGIN", "ORIGIN", "WIDTH", "Attachment", "BitmapText", "Button", "ContentError",
    "Emitter", "Group", "Image", "Layout", "Nested", "Paint", "Panel", "Picture", "Rig", "Scroll", "Sheet", "Skeleton",
    "Sprite", "Text", "backdrop_strips", "blank", "sampled", "stack",
]
