"""The plainest tasks."""

import shutil


def write(path, data):
    path.write_bytes(data)


def copy(path, source):
    shutil.copyfile(source, path)
