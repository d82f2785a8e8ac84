"""Sizing over a list from the hub's menu: a CSV list named in the real file
dialog, the workbook handed over and read back through LibreOffice, the hub
taking input throughout (no task window opens)."""

import math
import os

from .checks import Differences
from .desktop import StepFailed
from .scenarios_feasibility import through_file_dialog

HEADER = ["№", "Объект", "G, т/час", "ΔP, кгс/см2", "Kvy требуемая, м3/час", "Гидроэлеватор",
          "Запорно-регулирующий клапан", "Авторитет", "Клапан смесительный трехходовой", "Авторитет", "Регулятор",
          "Примечание"]
# ";" with the decimal comma, as a spreadsheet under Russian settings saves it; the
# second row cannot be read.
LIST = ("Объект;P1;Ед. P1;P2;Ед. P2;T1;T2;Q;Ед. Q;H;Регулятор;Диапазон\r\n"
        "ИТП, ул. Садовая, 12;4;кг/см2;3,8;кг/см2;115;70;0,05;Гкал/час;1;ЖН;1\r\n"
        "Котельная № 3;4;кг/см2;;кг/см2;115;70;0,08;Гкал/час;1;;\r\n")


def figure(text):
    """A number as LibreOffice shows it, whichever decimal sign its settings use."""
    return float(text.replace("\u00a0", "").replace(" ", "").replace(",", "."))


def expected_figures():
    """G, ΔP and the required Kvy of the first row, worked here on their own."""
    t1, t2, q, p1, p2, h = 115, 70, 0.05, 4, 3.8, 1
    flow = q * 1e6 * 1.163 * 3.6 / ((t1 - t2) * 4.2) / 1000
    drop = (p1 - p2) - h / 10
    return flow, drop, 1.2 * flow / math.sqrt(drop)


def list_sizing(run):
    hub = run.hub
    path = os.path.join(run.session.folders["home"], "список ИТП.csv")
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(LIST)

    def press():
        hub.choose_menu("Подбор оборудования", "Подбор по списку…")
        through_file_dialog(run, "Открыть", path)

    run.hand_over(press, "list sizing: the table handed over", check_list_table)
    run.wait_hub_enabled()


def check_list_table(report):
    found = Differences(report.label)
    found.equal(report.sheet_names(), ["Подбор по списку", "Результаты"], "sheet names")
    found.equal(report.cell("A1"), "Подбор оборудования по списку тепловых пунктов", "A1")
    found.date_line(report.cell("A2"), r"Дата подбора (\d\d\.\d\d\.\d{4}) время подбора \d\d:\d\d:\d\d", "A2")
    for column, title in zip("ABCDEFGHIJKL", HEADER):
        found.equal(report.cell(f"{column}4"), title, f"{column}4")
    found.equal(report.cell("A5"), "1", "A5")
    found.equal(report.cell("B5"), "ИТП, ул. Садовая, 12", "B5")
    for column, value in zip("CDE", expected_figures()):
        shown = report.cell(f"{column}5")
        try:
            found.equal(figure(shown), round(value, 2), f"{column}5 as shown")
        except ValueError:
            raise StepFailed(f"{column}5 holds {shown!r}, not a number")
    found.equal(report.cell("F5"), "не подходит", "F5")
    found.equal(report.cell("G5"), "ДМН-25/17, ДМН-32/16", "G5")
    found.equal(figure(report.cell("H5")), 0.24, "H5 as shown")
    found.equal(report.cell("I5"), "ЛВМ-50/14", "I5")
    found.equal(report.cell("K5"), "ЖН-32.6,3.1.1", "K5")
    found.true("низкий авторитет ДМН: 0,24" in report.cell("L5"), f"L5 is {report.cell('L5')!r}")
    # The row that could not be read holds its number, its name and why.
    found.equal(report.cell("B6"), "Котельная № 3", "B6")
    found.equal(report.cell("L6"), "P2: не указано", "L6")
    for column in "CDEFGHIJK":
        found.equal(report.cell(f"{column}6"), "", f"{column}6")
    found.equal(report.used_rows(), 6, "last row used")
    found.raise_if_any()


SCENARIOS = [
    ("list sizing: «Подбор по списку…», the list named in the file dialog, the table read back", list_sizing),
]
