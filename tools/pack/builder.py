"""Brings the pack up to date with the content.

A module runs again only when something that it read has changed, and a task only when the cache lacks its result.
The state file beside the pack remembers each module's inputs and files.
"""

import fcntl
import json
import shutil
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path, PurePosixPath

from . import worker
from .cache import Cache
from .errors import require_known


class Builder:
    def __init__(self, content, output, cache, jobs):
        self.content = Path(content).resolve()
        self.output = Path(output).resolve()
        self.errors = []
        self.tasks_run = 0
        self.files_written = 0
        self._cache = Cache(Path(cache).resolve())
        self._jobs = jobs
        self._state_file = self.output.with_name(self.output.name + ".state")
        self._state = {}

    def build(self, folders=()):
        """Builds the named content folders, or all. A faulty module keeps its old files and stops no other."""
        modules = sorted(path.relative_to(self.content).as_posix() for path in self.content.glob("*/**/*.py"))
        for folder in folders:
            require_known("content folder", folder, [path.name for path in self.content.iterdir() if path.is_dir()])
        self.errors = []
        self.output.mkdir(parents=True, exist_ok=True)
        with open(self._state_file.with_suffix(".lock"), "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            self._state = json.loads(self._state_file.read_text()) if self._state_file.exists() else {}
            before = self.files()
            self._state = {module: record for module, record in self._state.items() if module in modules}
            self._update([module for module in modules if _lies_in(module, folders) and not self._is_current(module)])
            self._remove(before.keys() - self.files().keys())
            scratch = self._state_file.with_suffix(".unfinished")
            scratch.write_text(json.dumps(self._state))
            scratch.replace(self._state_file)
        self._check_owners(folders)
        if not folders:
            self.errors += self.unmet_needs()
        return not self.errors

    def files(self, folders=()):
        """{path in the pack: the module that makes it}"""
        return {path: module for module, record in self._state.items() if _lies_in(module, folders)
                for path in record["files"]}

    def unmet_needs(self, folders=()):
        files = self.files()
        return [f"{self.content.name}/{module}: {user} shows {path}, which nothing builds"
                for module, record in self._state.items() if _lies_in(module, folders)
                for path, user in record["needs"].items() if path not in files]

    def _is_current(self, module):
        record = self._state.get(module)
        return (record and all(worker.stamp(path) == stamp for path, stamp in record["inputs"].items())
                and all(self._is_installed(path, *entry) for path, entry in record["files"].items()))

    def _is_installed(self, path, _key, stamp):
        return worker.stamp(f"{self.output}/{path}") == stamp

    def _update(self, modules):
        if not modules:
            return
        library = {str(path): worker.stamp(path) for path in Path(__file__).parent.glob("*.py")}
        declared, runs = {}, {}
        with ProcessPoolExecutor(self._jobs, initializer=worker.start, initargs=(self.content, self._cache)) as pool:
            declarations = {pool.submit(worker.declare, module): module for module in modules}
            for future in as_completed(declarations):
                module, result = declarations[future], future.result()
                if "error" in result:
                    self.errors.append(result["error"])
                    continue
                declared[module] = result
                runs[module] = [pool.submit(worker.run, module, path, result["keys"][path], task)
                                for path, task in result["missing"].items()]
        for module, result in sorted(declared.items()):
            self.tasks_run += len(runs[module])
            errors = [run.result() for run in runs[module] if run.result()]
            self.errors += errors
            if not errors:
                self._state[module] = {"inputs": {**library, **result["inputs"]}, "needs": result["needs"],
                                       "files": self._install(module, result["keys"])}

    def _install(self, module, keys):
        old = self._state.get(module, {}).get("files", {})
        files = {}
        for task_path, key in keys.items():
            for source in sorted(self._cache.entry(key).iterdir()):
                path = str(PurePosixPath(task_path).with_name(source.name))
                if path in files:
                    self.errors.append(f"{self.content.name}/{module}: {path} is built twice")
                    files[path][1] = None  # It never counts as installed, so the error stays until it is mended.
                    continue
                target = self.output / path
                if path not in old or old[path][0] != key or not self._is_installed(path, *old[path]):
                    target.parent.mkdir(parents=True, exist_ok=True)
                    Path(shutil.copyfile(source, f"{target}.unfinished")).replace(target)
                    self.files_written += 1
                files[path] = [key, worker.stamp(target)]
        return files

    def _remove(self, paths):
        for path in paths:
            (self.output / path).unlink(missing_ok=True)
            for folder in (self.output / parent for parent in Path(path).parents[:-1]):
                if folder.is_dir() and not any(folder.iterdir()):
                    folder.rmdir()

    def _check_owners(self, folders):
        owners = {}
        for module, record in self._state.items():
            for path in record["files"]:
                other = owners.setdefault(path, module)
                if other != module and _lies_in(module, folders) and _lies_in(other, folders):
                    self.errors.append(f"{self.content.name}/{module}: {path} is built by {other} too")


def _lies_in(module, folders):
    return not folders or module.split("/")[0] in folders
