"""What the builder's worker processes do: run a content module, or one of the tasks that it declared."""

import importlib
import os
import pickle
import shutil
import sys
import types
from pathlib import Path

from . import svg
from .cache import Digester
from .declaration import Pack
from .errors import ContentError, describe

_content = None
_cache = None
_files_read = {}


def stamp(path):
    """What tells cheaply that a file or folder has changed."""
    try:
        status = os.stat(path)
    except OSError:
        return None
    return [status.st_mtime_ns, status.st_size]


def start(content, cache):
    global _content, _cache
    _content, _cache = content, cache
    sys.addaudithook(_note_read)
    _forget_content()


def _note_read(event, arguments):
    """Notes all content that a module reads, by import or otherwise, so that nobody has to list it."""
    if event in ("open", "os.listdir", "os.scandir") and isinstance(arguments[0], (str, Path)):
        path = os.path.abspath(arguments[0])
        listed_for_import = event != "open" and "importlib" in sys._getframe(1).f_code.co_filename
        if path.startswith(str(_content)) and not listed_for_import:
            _files_read.setdefault(path, stamp(path))


def _forget_content():
    for name in [name for name in sys.modules if name.split(".")[0] == "content"]:
        del sys.modules[name]
    package = sys.modules["content"] = types.ModuleType("content")
    package.__path__ = [str(_content)]
    svg.load.cache_clear()
    _files_read.clear()


def declare(module):
    """Runs the module. Returns its inputs, needs and keys, and the tasks that the cache lacks, or else an error."""
    _forget_content()
    source = f"{_content.name}/{module}"
    try:
        pack = Pack((_content / module).parent)
        code = importlib.import_module("content." + module.removesuffix(".py").replace("/", "."))
        if hasattr(code, "build"):
            code.build(pack)
        digester = Digester()
        keys, missing = {}, {}
        for path, task in pack.tasks.items():
            source = f"{_content.name}/{module}: {path}"
            keys[path] = digester.digest((Path(path).name, task))
            if not _cache.entry(keys[path]).is_dir():
                missing[path] = pickle.dumps(task)
    except Exception as error:
        return {"error": describe(error, _content, source)}
    inputs = {**{str(path): stamp(path) for path in digester.files}, **_files_read}
    return {"inputs": inputs, "needs": pack.needs, "keys": keys, "missing": missing}


def run(module, path, key, pickled_task):
    """Fills the task's entry in the cache. Returns an error, or None."""
    def write(folder):
        function, arguments, with_siblings = pickle.loads(pickled_task)
        file = folder / Path(path).name
        function(file, *arguments)
        if not file.is_file():
            raise ContentError("its task wrote no file")
        for other in [] if with_siblings else set(folder.iterdir()) - {file}:
            shutil.rmtree(other) if other.is_dir() else other.unlink()

    try:
        if not _cache.entry(key).is_dir():
            _cache.fill(key, write)
    except Exception as error:
        return describe(error, _content, f"{_content.name}/{module}: {path}")
    return None
