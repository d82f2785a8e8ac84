#!/usr/bin/python3
"""Prints the texts of workbooks as JSON, read with openpyxl (independent of
the program's own writer): for each workbook, for each sheet, its name and
every cell's text as a spreadsheet shows it.

openpyxl hands over a shared string as stored (it only drops "x005F_"
wherever it occurs). The format stores a character XML cannot carry as
"_xHHHH_" and a literal "_" of such a sequence as "_x005F_"; spreadsheet
applications decode both, and so does this reader, on the text as stored.
A workbook that does not load ends the run with the reason on stderr."""
import json
import re
import sys

import openpyxl
from openpyxl.cell.text import Text
from openpyxl.reader import excel
from openpyxl.xml.constants import SHEET_MAIN_NS
from openpyxl.xml.functions import iterparse

ESCAPE = re.compile(r"_x([0-9A-Fa-f]{4})_")


def stored_string_table(xml_source):
    strings = []
    tag = "{%s}si" % SHEET_MAIN_NS
    for _, node in iterparse(xml_source):
        if node.tag == tag:
            strings.append(Text.from_tree(node).content)
            node.clear()
    return strings


excel.read_string_table = stored_string_table


def shown(value):
    if not isinstance(value, str):
        return value
    return ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), value)


def texts(path):
    book = openpyxl.load_workbook(path)
    sheets = []
    for ws in book.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for c in row:
                if c.value is not None:
                    cells[c.coordinate] = shown(c.value)
        sheets.append({"name": ws.title, "cells": cells})
    return {"sheets": sheets}


if __name__ == "__main__":
    # Escaped output carries every code point, lone surrogates included.
    json.dump({"books": [texts(p) for p in sys.argv[1:]]}, sys.stdout, ensure_ascii=True)
