#!/usr/bin/python3
"""Stands in for LibreOffice during an end-to-end run: keeps a copy of the
workbook it is handed, with the arguments it was started with, and exits."""

import json
import os
import shutil
import sys
import time

kept = os.environ["PODBOR_E2E_KEPT"]
arguments = sys.argv[1:]
# A scenario that wants a spreadsheet application that fails leaves this
# file: the stand-in then keeps nothing and ends with an error, as a broken
# installation does.
failing = os.path.join(kept, "fail-next")
if os.path.exists(failing):
    os.unlink(failing)
    print("soffice: cannot start: broken installation", file=sys.stderr)
    sys.exit(1)
handed = arguments[-1] if arguments else ""
stem = os.path.join(kept, f"{time.time_ns()}-{os.getpid()}")
copied = os.path.isfile(handed)
if copied:
    shutil.copyfile(handed, stem + ".xlsx")
# The record comes last, under its final name at once: a record seen means
# the copy is complete.
with open(stem + ".part", "w", encoding="utf-8") as record:
    json.dump({"arguments": arguments, "handed": handed, "copied": copied}, record, ensure_ascii=False)
os.rename(stem + ".part", stem + ".json")
