#!/usr/bin/python3
"""The pack command. It needs Debian's own Python, which has the bindings for drawing."""

import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path[0] = str(Path(__file__).resolve().parent.parent)
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")  # The builder has a process for each core already.

if __name__ == "__main__":
    from pack.command import main

    sys.exit(main())
