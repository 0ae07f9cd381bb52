"""Reads SVG sheets, and cuts single drawings out of them with just what each needs."""

import copy
import functools
import re
import xml.etree.ElementTree as ElementTree
from pathlib import Path
from typing import NamedTuple

from .errors import ContentError, require_known

_URL = re.compile(r"""url\(\s*['"]?([^#)'"]*#[^)'"\s]+)['"]?\s*\)""")
_CLASS = re.compile(r"\.([A-Za-z_][\w-]*)")
_RULE = re.compile(r"([^{}]+)\{([^{}]*)\}")
_CSS_NOISE = re.compile(r"/\*.*?\*/|@import[^;]*;", re.DOTALL)
_OWN_NAMESPACES = re.compile(r"\{http://www\.w3\.org/(2000/svg|1999/xlink)\}")


class Paint(NamedTuple):
    """The four tones of a colour class, each as "#RRGGBB"."""

    light: str
    base: str
    shade: str
    outline: str


class Source:
    """A parsed SVG file. The kit is the nearest kit.svg in a folder above it, with the kit.css beside that."""

    def __init__(self, path):
        self.path = path
        self.name = f"{path.parent.name}/{path.name}"
        try:
            self.root = ElementTree.parse(path).getroot()
        except (OSError, ElementTree.ParseError) as error:
            raise ContentError(f"{self.name}: {error}") from None
        self.elements = {}
        for element in self.root.iter():
            _drop_namespaces(element)
            if self.elements.setdefault(element.get("id"), element) is not element and element.get("id"):
                raise ContentError(f'{self.name}: the id "{element.get("id")}" is used twice')
        self.elements.pop(None, None)

        kit = next((folder / "kit.svg" for folder in path.parents if (folder / "kit.svg").exists()), path)
        self.kit = self if kit == path else load(kit)
        css = "".join(style.text or "" for style in self.root.iter("style"))
        if self.kit is self and path.with_suffix(".css").exists():
            css = path.with_suffix(".css").read_text() + css
        self.rules = [(selector.strip(), body.strip()) for selectors, body in _RULE.findall(_CSS_NOISE.sub("", css))
                      for selector in selectors.split(",")]

    def __reduce__(self):
        return load, (self.path,)

    def find(self, reference):
        """The (source, id) that "file.svg#id" or "#id" means here. An id that the sheet lacks may be the kit's."""
        file, _, name = reference.rpartition("#")
        source = load((self.path.parent / file).resolve()) if file else self
        if name not in source.elements and name in source.kit.elements:
            return source.kit, name
        require_known("id", name, source.elements, f"{source.name}: ")
        return source, name

    def paint(self, name):
        """The tones of a colour class, read from its gradient and its rule; None when there is no such class."""
        for source in (self, self.kit):
            stops = [stop.get("stop-color") for stop in source.elements.get(name, ()) if stop.tag == "stop"]
            outline = re.search(r"stroke:\s*(#\w+)", dict(source.rules).get("." + name, ""))
            if len(stops) >= 3 and outline:
                return Paint(stops[0], stops[1], stops[-1], outline[1])
        return None


@functools.cache
def load(path):
    return Source(Path(path))


def _drop_namespaces(element):
    """Leaves plain SVG names. What an editor has added in namespaces of its own goes."""
    element.tag = _OWN_NAMESPACES.sub("", element.tag)
    attributes = {_OWN_NAMESPACES.sub("", name): value for name, value in element.attrib.items()}
    element.attrib = {name: value for name, value in attributes.items() if "{" not in name}
    element[:] = [child for child in element if "{" not in _OWN_NAMESPACES.sub("", child.tag)]


class Edit(NamedTuple):
    """A change to the elements that have `name` as their id or as a class."""

    name: str
    attributes: tuple = ()
    new_class: str = ""
    replacement: tuple = ()


class Cutting:
    """One drawing with the definitions and style rules that it reaches, and nothing else.

    Ids are renumbered, so drawings of several files cannot clash, and the text depends on no path.
    """

    def __init__(self, source, name, edits, classes):
        self._edits = edits
        self._unused_edits = {edit.name for edit in edits}
        self._ids = {}
        self._definitions = []
        self._classes = set(classes.split())
        self._sources = [source.kit]
        self._rules = {}

        body = self._copy(source, name)
        while self._take_rules():
            pass
        if self._unused_edits:
            raise ContentError(f'{source.name}#{name} has no id or class "{min(self._unused_edits)}"')
        style = "".join(rule for _, rule in sorted(self._rules.items()))
        definitions = "".join(self._definitions)
        self.markup = f'<style>{style}</style><defs>{definitions}</defs><g class="{classes}">{body}</g>'

    def _copy(self, source, name, new_id=None):
        if source not in self._sources:
            self._sources.append(source)
        element = copy.deepcopy(source.elements[name])
        self._rewrite(source, element)
        if new_id:
            element.set("id", new_id)
        return ElementTree.tostring(element, encoding="unicode")

    def _rewrite(self, source, element):
        names = [element.attrib.pop("id", None), *element.get("class", "").split()]
        reference = element.attrib.pop("href", None)
        target = source.find(reference) if reference else None
        for edit in self._edits:
            if edit.name in names:
                self._unused_edits.discard(edit.name)
                target = _apply(edit, element) or target
        if target:
            element.set("href", "#" + self._define(*target))
        for attribute, value in element.items():
            element.set(attribute, self._rewrite_urls(source, value))
        self._classes.update(element.get("class", "").split())
        element.tail = None
        element.text = (element.text or "").strip()
        for child in element:
            self._rewrite(source, child)

    def _rewrite_urls(self, source, text):
        return _URL.sub(lambda match: f"url(#{self._define(*source.find(match[1]))})", text)

    def _define(self, source, name):
        if (source, name) not in self._ids:
            self._ids[source, name] = new_id = f"_{len(self._ids)}"
            self._definitions.append(self._copy(source, name, new_id))
        return self._ids[source, name]

    def _take_rules(self):
        """Takes the rules whose classes are all in use, the kit's first; they may reach more definitions."""
        count = len(self._rules)
        for rank, source in enumerate(list(self._sources)):
            for index, (selector, body) in enumerate(source.rules):
                if (rank, index) not in self._rules and self._classes.issuperset(_CLASS.findall(selector)):
                    self._rules[rank, index] = f"{selector}{{{self._rewrite_urls(source, body)}}}"
        return len(self._rules) > count


def _apply(edit, element):
    """Changes the element; returns the (source, id) that it is to show from now on, if any."""
    for attribute, value in edit.attributes:
        element.set(attribute, str(value))
    if edit.new_class:
        others = [name for name in element.get("class", "").split() if name != edit.name]
        element.set("class", " ".join([*others, edit.new_class]))
    if edit.replacement and element.tag != "use":
        element.tag = "use"
        element.attrib = {name: value for name, value in element.items() if name in ("transform", "class")}
        del element[:]
    return edit.replacement
