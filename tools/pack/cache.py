"""A store of built files, named by a digest of all that went into them."""

import ast
import functools
import hashlib
import importlib.util
import sys
import tempfile
import types
from pathlib import Path

from .errors import ContentError

PROJECT_PACKAGES = ("pack", "content")


class Cache:
    """Builders of any number of checkouts may share one: an entry appears whole, by a rename, and never changes."""

    def __init__(self, folder):
        self._folder = Path(folder)

    def entry(self, key):
        return self._folder / key[:2] / key[2:]

    def fill(self, key, write):
        """Makes the entry from what write(folder) leaves in an empty folder."""
        entry = self.entry(key)
        entry.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=entry.parent, prefix="unfinished-") as scratch:
            folder = Path(scratch, "files")
            folder.mkdir()
            write(folder)
            try:
                folder.rename(entry)
            except OSError:
                if not entry.is_dir():  # Otherwise another builder was quicker.
                    raise


class Digester:
    """Digests values so that the result is the same in every checkout and process.

    A Path stands for the file's content, and a function or class for the source of its module and of the project's
    modules that this one imports.
    """

    def __init__(self):
        self.files = {}
        self._code = functools.cache(self._digest_code)

    def digest(self, value):
        return hashlib.sha256(repr(self._plain(value)).encode()).hexdigest()[:40]

    def _plain(self, value):
        if value is None or isinstance(value, (bool, int, float, str, range)):
            return value
        if isinstance(value, bytes):
            return "bytes", hashlib.sha256(value).hexdigest()
        if isinstance(value, Path):
            return "file", self._file(value)
        if isinstance(value, (list, tuple)):
            return [self._plain(each) for each in value]
        if isinstance(value, (set, frozenset)):
            return "set", sorted(repr(self._plain(each)) for each in value)
        if isinstance(value, dict):
            return "dict", self._plain(list(value.items()))
        if isinstance(value, (types.FunctionType, types.BuiltinFunctionType, type)):
            if "<" in value.__qualname__:
                raise ContentError(f"a task takes only functions of a module's top level, not {value.__qualname__}")
            return value.__qualname__, self._code(value.__module__)
        if hasattr(value, "fingerprint"):
            return self._plain(value.fingerprint())
        return self._plain(value.__reduce_ex__(2)[:3])

    def _file(self, path):
        if path not in self.files:
            if not path.is_file():
                raise ContentError(f"there is no file {path}")
            self.files[path] = hashlib.sha256(path.read_bytes()).hexdigest()
        return self.files[path]

    def _digest_code(self, module_name):
        sources = {}
        waiting = [module_name]
        while waiting:
            name = waiting.pop()
            if name in sources or not isinstance(name, str) or name.split(".")[0] not in PROJECT_PACKAGES:
                continue
            module = sys.modules[name]
            sources[name] = self._file(Path(module.__file__)) if getattr(module, "__file__", None) else ""
            waiting += _imports(module)
        return self.digest(sorted(sources.items()) or module_name)


def _imports(module):
    """The names of the loaded modules that the module's source imports, be it only for a constant."""
    if not getattr(module, "__file__", None):
        return []
    names = []
    for node in ast.walk(ast.parse(Path(module.__file__).read_bytes())):
        if isinstance(node, ast.Import):
            names += [alias.name for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = importlib.util.resolve_name("." * node.level + (node.module or ""), module.__package__)
            for alias in node.names:
                if f"{base}.{alias.name}" in sys.modules:
                    names.append(f"{base}.{alias.name}")
                elif base == "pack":  # Depend on the one module behind the name, not on the whole library.
                    names.append(getattr(getattr(sys.modules[base], alias.name, None), "__module__", base))
                else:
                    names.append(base)
    return [name for name in names if name in sys.modules]
