"""The summary feasibility study from the feasibility window's menu: several
blanks chosen at once in the real file dialog, the workbook handed over and
read back through LibreOffice, the window keeping what it showed."""

import os
import struct

from .checks import Differences
from .desktop import StepFailed
from .scenarios_feasibility import open_feasibility
from .scenarios_hub import closes_enabling_hub

HEADER = ["№", "Объект", "Файл", "Экономия на отоплении, Гкал/год", "Экономия на отоплении, тыс. руб./год",
          "Экономия на ГВС, Гкал/год", "Экономия на ГВС, тыс. руб./год", "Экономия всего, тыс. руб./год",
          "Стоимость работ, тыс. руб.", "Срок окупаемости, лет", "Примечание"]

# The window's start values with both loads in Gcal/h and both set-backs on.
WORKED_EXAMPLE = {
    "price": 1606.29, "cost": 573.82, "days": 220, "heating load": 0.15, "existing": 26, "required": 22,
    "night": 16, "outdoor mean": -4.6, "outdoor cold": -27, "night set-back": True, "night hours": 16,
    "holidays": 16, "heating cost": 573.82, "hot load": 0.11, "hot": 55, "cold summer": 15, "cold winter": 5,
    "hot set-back": True, "hot cost": 573.82,
}
REALS = [(104, "price"), (112, "cost"), (128, "heating load"), (136, "existing"), (144, "required"),
         (152, "night"), (160, "outdoor mean"), (168, "outdoor cold"), (184, "night hours"), (192, "holidays"),
         (200, "heating cost"), (208, "hot load"), (216, "hot"), (224, "cold summer"), (232, "cold winter"),
         (248, "hot cost")]


def blank_record(name, **changes):
    """A 256-byte blank as the program stores it: the name in Windows-1251 with its length first."""
    values = dict(WORKED_EXAMPLE, **changes)
    record = bytearray(256)
    encoded = name.encode("cp1251")
    record[0] = len(encoded)
    record[1:1 + len(encoded)] = encoded
    for offset, key in REALS:
        struct.pack_into("<d", record, offset, values[key])
    struct.pack_into("<i", record, 120, values["days"])
    record[176] = 1 if values["night set-back"] else 0
    record[240] = 1 if values["hot set-back"] else 0
    return bytes(record)


def figure(text):
    """A number as LibreOffice shows it, whichever decimal sign its settings use."""
    return float(text.replace("\u00a0", "").replace(" ", "").replace(",", "."))


def choose_several(run, folder, names):
    """Goes to the folder in the open dialog, then names the files there as "a" "b"."""
    dialog = run.program.window("Открыть")
    name_field = dialog.find("text", "Имя файла:")
    dialog.type_into(name_field, folder)
    run.desktop.key("Return")
    dialog.type_into(name_field, " ".join(f'"{name}"' for name in names))
    # A completion list may take the first Return.
    for _ in range(3):
        run.desktop.key("Return")
        try:
            dialog.wait_closed(timeout=1.5)
            return
        except StepFailed:
            continue
    raise StepFailed(f"the dialog did not take {names}")


def summary_over_blanks(run):
    folder = os.path.join(run.session.folders["home"], "заготовки ТЭО")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "дом.teo"), "wb") as f:
        f.write(blank_record("ул. Садовая д. 5"))
    with open(os.path.join(folder, "школа.teo"), "wb") as f:
        f.write(blank_record("Школа № 3", price=2100.0, cost=900.0))
    with open(os.path.join(folder, "обрывок.teo"), "wb") as f:
        f.write(b"\x05short")

    form = open_feasibility(run)
    window = form.window
    before = form.pane_lines()

    # Cancelled, nothing happens.
    window.choose_menu("Файл", "Сводное ТЭО по заготовкам…")
    dialog = run.program.window("Открыть")
    run.desktop.key("Escape")
    dialog.wait_closed()
    run.program.expect_no_message()

    def press():
        window.choose_menu("Файл", "Сводное ТЭО по заготовкам…")
        choose_several(run, folder, ["дом.teo", "обрывок.teo", "школа.teo"])

    run.hand_over(press, "summary over blanks: the workbook handed over", check_summary)
    if form.pane_lines() != before:
        raise StepFailed("the summary changed the result pane")
    if not window.enabled():
        raise StepFailed("the feasibility window does not take input after the summary")
    closes_enabling_hub(run, window, lambda: window.choose_menu("Файл", "Выход"))


def check_summary(report):
    found = Differences(report.label)
    found.equal(report.sheet_names(), ["Сводное ТЭО", "Данные диаграммы"], "sheet names")
    found.date_line(report.cell("A2"), r"Дата расчета (\d\d\.\d\d\.\d{4}) время расчета \d\d:\d\d:\d\d", "A2")
    for column, title in zip("ABCDEFGHIJK", HEADER):
        found.equal(report.cell(f"{column}4"), title, f"{column}4")
    rows = {report.cell(f"C{r}"): r for r in (5, 6, 7)}
    found.equal(set(rows), {"дом.teo", "обрывок.teo", "школа.teo"}, "files in C5:C7")
    found.equal(report.cell("A8"), "Итого", "A8")
    found.raise_if_any()

    house, school, torn = rows["дом.teo"], rows["школа.teo"], rows["обрывок.teo"]
    found.equal(report.cell(f"B{house}"), "ул. Садовая д. 5", "the house's name")
    found.equal(report.cell(f"B{school}"), "Школа № 3", "the school's name")
    # The house is the feasibility window's study of both systems with its
    # start values: the money and paybacks its pane lists.
    found.equal(figure(report.cell(f"E{house}")), 399.61, "the house's heating money")
    found.equal(figure(report.cell(f"F{house}")), 60.03, "the house's hot-water saving")
    found.equal(figure(report.cell(f"G{house}")), 96.43, "the house's hot-water money")
    found.equal(figure(report.cell(f"J{house}")), 1.16, "the house's payback")
    found.equal(report.cell(f"K{house}"), "", "the house's note")
    found.equal(figure(report.cell(f"I{school}")), 900.0, "the school's cost")
    # The torn file keeps its row, without figures, with the reason.
    for column in "DEFGHIJ":
        found.equal(report.cell(f"{column}{torn}"), "", f"{column}{torn}")
    found.equal(report.cell(f"K{torn}"), "Read beyond end of file.", "the torn file's note")
    cost = figure(report.cell(f"I{house}")) + figure(report.cell(f"I{school}"))
    found.equal(figure(report.cell("I8")), round(cost, 2), "total cost")
    found.true(report.cell("J8") != "", "the overall payback is shown")
    found.equal(report.used_rows(), 8, "last row used")
    found.raise_if_any()


SCENARIOS = [
    ("summary: «Сводное ТЭО по заготовкам…», three blanks chosen at once in the file dialog, the workbook read back",
     summary_over_blanks),
]
