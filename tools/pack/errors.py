"""Faults in the content, and how they are told."""

import difflib
import traceback
from pathlib import Path


class ContentError(Exception):
    """Something that the author of the content has to mend."""


def require_known(kind, name, known, where=""):
    if name in known:
        return
    close = difflib.get_close_matches(str(name), [str(each) for each in known], n=1)
    raise ContentError(f'{where}unknown {kind} "{name}"' + (f' (is it "{close[0]}"?)' if close else ""))


def describe(error, content, source):
    """The error, after the lines of content that led to it, or else after the name of its source."""
    frames = traceback.extract_tb(error.__traceback__)
    places = [f"{Path(frame.filename).relative_to(content.parent)}:{frame.lineno}" for frame in frames
              if Path(frame.filename).is_relative_to(content)]
    trace = "\n" + "".join(traceback.format_exception(error, limit=-3))
    text = error if isinstance(error, ContentError) else trace
    return f"{' > '.join(places) or source}: {text}"
