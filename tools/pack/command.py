"""The command line: `pack build` and `pack preview`."""

import argparse
import os
import sys
import time
from pathlib import Path

from .builder import Builder
from .errors import ContentError
from .preview import preview

ROOT = Path(__file__).resolve().parents[2]


def _parser():
    shared = argparse.ArgumentParser(add_help=False)
    shared.add_argument("--content", type=Path, default=ROOT / "content")
    shared.add_argument("--output", type=Path, default=ROOT / "build/assets")
    shared.add_argument("--cache", type=Path, default=os.environ.get("TAVRO_PACK_CACHE") or ROOT / "build/pack-cache")
    shared.add_argument("-j", "--jobs", type=int, default=os.environ.get("TAVRO_JOBS") or os.cpu_count())

    parser = argparse.ArgumentParser(prog="pack", description="Builds the resource pack. See content/README.md.")
    commands = parser.add_subparsers(dest="command", required=True)
    build = commands.add_parser("build", parents=[shared], help="bring the pack up to date")
    build.add_argument("folders", nargs="*", help="content folders (default: all)")

    show = commands.add_parser("preview", parents=[shared], help="build a content folder and draw some of it")
    show.add_argument("folder")
    show.add_argument("match", nargs="?", default="",
                      help="the name of a rig, layout or particle file, or a part of the paths of pictures")
    show.add_argument("-a", "--animation", help="draw the frames of these animations (with commas between)")
    show.add_argument("-t", "--time", type=float, help="draw only this second of the animation, large")
    show.add_argument("-n", "--frames", type=int, help="how many frames of each animation")
    show.add_argument("--skin")
    show.add_argument("--wear", action="append", default=[], metavar="SLOT=FILE", help="put a picture into a slot")
    show.add_argument("-o", "--to", type=Path, default=ROOT / "build/preview.png")
    return parser


def main():
    options = _parser().parse_args()
    builder = Builder(options.content, options.output, options.cache, options.jobs)
    started = time.monotonic()
    try:
        if options.command == "build":
            builder.build([Path(folder).name for folder in options.folders])
            print(f"pack: {len(builder.files())} files, {builder.files_written} written, "
                  f"{builder.tasks_run} tasks run, {time.monotonic() - started:.1f} s")
        else:
            _build_and_preview(builder, options)
    except ContentError as error:
        builder.errors.append(str(error))
    for error in builder.errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if builder.errors else 0


def _build_and_preview(builder, options):
    folders = [Path(options.folder).name]
    if not builder.build(folders):
        return
    if builder.unmet_needs(folders):  # Its layouts show files of other folders.
        builder.build()
    options.to.parent.mkdir(parents=True, exist_ok=True)
    preview(builder.output, sorted(builder.files(folders)), options).write_to_png(str(options.to))
    print(options.to)
