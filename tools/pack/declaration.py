"""The `pack` that a content module's build function is handed."""

import json
from pathlib import Path, PurePosixPath
from typing import Callable, NamedTuple

from . import atlas, files, plists, raster
from .errors import ContentError
from .nodes import File
from .picture import Picture, stack

PARTICLE_CELL = 64


class Task(NamedTuple):
    function: Callable
    arguments: tuple
    with_siblings: bool  # Whether the files that it leaves beside its own belong to the pack too.


class Pack:
    """Collects the files that one module wants built. Each method takes a path in the pack, and returns it."""

    FOREVER = plists.FOREVER

    def __init__(self, folder):
        self.folder = folder
        self.tasks = {}
        self.needs = {}

    def picture(self, path, picture):
        if not isinstance(picture, Picture) or not path.endswith((".png", ".jpg")):
            raise ContentError(f"{path}: a picture needs a Picture, and a path that ends with .png or .jpg")
        file = File(self.task(path, raster.write_picture, picture))
        file.picture = picture
        return file

    def pictures(self, folder, pictures):
        """Each of {name: picture} as folder/name.png. Returns {name: path}."""
        return {name: self.picture(f"{folder}/{name}.png", picture) for name, picture in pictures.items()}

    def rig(self, path, rig):
        """Writes path.json, path.atlas and the pages."""
        return self._add(path.removesuffix(".json") + ".json", Task(atlas.write_skeleton, rig.export(), True))

    def layout(self, path, layout):
        self.needs.update(dict.fromkeys(layout.files(), path))
        return self.write(path, json.dumps(layout.export(), ensure_ascii=False, separators=(",", ":")))

    def particles(self, path, pictures, cell=PARTICLE_CELL, **options):
        """Each particle shows one of the pictures, fitted into a square. plists.particles lists the options."""
        pictures = [pictures] if isinstance(pictures, Picture) else list(pictures)
        cells = [picture.fitted(cell, cell).moved(index * cell, 0) for index, picture in enumerate(pictures)]
        texture = PurePosixPath(path).with_suffix(".png")
        self.picture(str(texture), stack(*cells).boxed(-cell / 2, -cell / 2, cell * len(cells), cell))
        return self.write(path, plists.particles(texture.name, len(cells), **options))

    def curves(self, path, *curves):
        return self.write(path, plists.curves(curves))

    def bitmap_font(self, path, glyphs, spacing=0):
        """`glyphs` is {character: picture}, each drawn with its origin on the baseline."""
        return self._add(path, Task(atlas.write_bitmap_font, (glyphs, spacing), True))

    def copy(self, path, source):
        """Copies a file, named from the module's folder."""
        return self.task(path, files.copy, Path(self.folder, source))

    def write(self, path, data):
        return self.task(path, files.write, data.encode() if isinstance(data, str) else data)

    def task(self, path, function, *arguments):
        """Has function(file, *arguments) write the file, in a worker process, in a scratch folder of its own.

        It runs again only when an argument or the function's code changes. So pass it all that it reads: a Path
        stands for that file's content. The function, and any among the arguments, must be of a module's top level.
        """
        return self._add(path, Task(function, arguments, False))

    def _add(self, path, task):
        path = str(path)
        if path.startswith("/") or {"", ".", ".."} & set(path.split("/")):
            raise ContentError(f'"{path}" is no plain path inside the pack')
        if path in self.tasks:
            raise ContentError(f"{path} is declared twice")
        self.tasks[path] = task
        return path
