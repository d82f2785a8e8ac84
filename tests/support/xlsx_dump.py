#!/usr/bin/python3
"""Prints what a workbook holds as JSON, read with openpyxl (independent of the
program's own writer): for each sheet its name, state (visible or hidden),
cells (value, bold, horizontal alignment, data type, number format), merged
ranges and column widths; and the text of each chart part of the file."""
import json
import sys
import zipfile

import openpyxl


def dump(path):
    book = openpyxl.load_workbook(path)
    sheets = []
    for ws in book.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for c in row:
                if c.value is None and not c.has_style:
                    continue
                cells[c.coordinate] = {
                    "value": c.value,
                    "type": c.data_type,
                    "bold": bool(c.font and c.font.b),
                    "align": c.alignment.horizontal if c.alignment else None,
                    "numberFormat": c.number_format,
                }
        widths = {k: v.width for k, v in ws.column_dimensions.items() if v.width}
        sheets.append({
            "name": ws.title,
            "state": ws.sheet_state,
            "cells": cells,
            "merged": sorted(str(r) for r in ws.merged_cells.ranges),
            "widths": widths,
        })
    with zipfile.ZipFile(path) as archive:
        charts = {name: archive.read(name).decode("utf-8") for name in archive.namelist()
                  if name.startswith("xl/charts/chart")}
    return {"sheets": sheets, "charts": charts}


if __name__ == "__main__":
    json.dump(dump(sys.argv[1]), sys.stdout, ensure_ascii=False, default=str)
