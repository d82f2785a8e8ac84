"""The reports the program hands over, caught and read back.

The program hands every workbook to "soffice --calc -n FILE". During the run a
stand-in of that name comes first on PATH: it keeps a copy of the file and
what it was asked. At the end the real LibreOffice converts every kept
workbook in one headless run to CSV (UTF-8, so Russian texts survive), and
the cells are read from there.
"""

import csv
import glob
import json
import os
import re
import subprocess
import time
import xml.etree.ElementTree as ElementTree
import zipfile

from .desktop import StepFailed, wait_until

CSV_FILTER = "csv:Text - txt - csv (StarCalc):44,34,76"


class KeptReport:
    def __init__(self, record_path):
        with open(record_path, encoding="utf-8") as f:
            record = json.load(f)
        self.stem = record_path[: -len(".json")]
        self.arguments = record["arguments"]
        self.handed = record["handed"]
        self.copied = record["copied"]
        self.workbook = self.stem + ".xlsx"
        self.label = ""
        self._rows = None

    def __repr__(self):
        return f"<report {self.label or os.path.basename(self.handed)}>"

    # -- after conversion ---------------------------------------------------

    @property
    def converted(self):
        return self.stem + ".csv"

    def rows(self):
        if self._rows is None:
            if not os.path.exists(self.converted):
                raise StepFailed(f"LibreOffice did not convert {self.label or self.workbook}")
            with open(self.converted, encoding="utf-8", newline="") as f:
                self._rows = list(csv.reader(f))
        return self._rows

    def cell(self, address):
        """The text LibreOffice shows in a cell such as "B7"; empty when blank."""
        match = re.fullmatch(r"([A-Z])(\d+)", address)
        column = ord(match.group(1)) - ord("A")
        row = int(match.group(2)) - 1
        rows = self.rows()
        if row >= len(rows) or column >= len(rows[row]):
            return ""
        return rows[row][column]

    def used_rows(self):
        """The number of the last row that holds anything."""
        rows = self.rows()
        last = 0
        for number, row in enumerate(rows, start=1):
            if any(row):
                last = number
        return last

    def merged_ranges(self):
        """The merged blocks of the first worksheet, as "A1:C1" texts."""
        with zipfile.ZipFile(self.workbook) as book:
            root = ElementTree.fromstring(book.read("xl/worksheets/sheet1.xml"))
        return {cell.get("ref") for cell in root.iter() if cell.tag.endswith("}mergeCell")}

    def has_part(self, name):
        """Whether the workbook holds a part such as "xl/charts/chart1.xml"."""
        with zipfile.ZipFile(self.workbook) as book:
            return name in book.namelist()

    def sheet_names(self):
        """The worksheet names, read from the workbook itself."""
        with zipfile.ZipFile(self.workbook) as book:
            root = ElementTree.fromstring(book.read("xl/workbook.xml"))
        return [sheet.get("name") for sheet in root.iter() if sheet.tag.endswith("}sheet")]


class ReportShelf:
    """Where the stand-in keeps what it is handed."""

    def __init__(self, folder):
        self.folder = folder

    def records(self):
        return set(glob.glob(os.path.join(self.folder, "*.json")))

    def wait_new(self, before, timeout=15.0):
        """The one report handed over since `before` (a records() result)."""
        new = wait_until(lambda: sorted(self.records() - before), timeout, "a workbook handed to the spreadsheet")
        if len(new) != 1:
            raise StepFailed(f"expected one workbook handed over, got {len(new)}")
        return KeptReport(new[0])


def convert_all(session, soffice, reports, timeout=180):
    """Converts every kept workbook with one headless LibreOffice run."""
    workbooks = [r.workbook for r in reports if r.copied]
    if not workbooks:
        return
    env = {k: v for k, v in session.env.items() if k not in ("DISPLAY", "PODBOR_E2E_KEPT")}
    env["PATH"] = "/usr/bin:/bin"
    profile = "file://" + session.folders["office-profile"]
    out = session.folders["converted"]
    started = time.monotonic()
    process = session.spawn("libreoffice", [
        soffice, "--headless", "--norestore", "--nolockcheck", "--nodefault", "--nologo",
        f"-env:UserInstallation={profile}", "--convert-to", CSV_FILTER, "--outdir", out, *workbooks], env=env)
    try:
        process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        session.forget(process)
        raise StepFailed(f"LibreOffice did not finish converting within {timeout} s")
    session.forget(process)
    for report in reports:
        produced = os.path.join(out, os.path.basename(report.stem) + ".csv")
        if os.path.exists(produced):
            os.replace(produced, report.converted)
    return time.monotonic() - started
