"""The feasibility window: its messages, a study of both systems read back
from the result pane, its report, and its two ways out."""

import os
import struct

from .checks import Differences
from .desktop import StepFailed, wait_until
from .scenarios_hub import assert_centred_over, assert_client_size, closes_enabling_hub, opens_disabling_hub

TITLE = "Технико-экономическое обоснование"
OBJECT_NAME = "ул. Садовая д. 5"
BOTH = "Система отопления и горячего водоснабжения"
SYSTEMS = ("Выберите систему для расчета", "Система отопления", "Система горячего водоснабжения", BOTH)
HEATING_LOAD = "Средний часовой расход тепла за отопительный период"
HOT_WATER_LOAD = "Среднечасовой расход тепла за отопительный период"
NBSP = "\u00a0"

# The study of both systems with the window's start values, both loads in
# Gcal/h and both set-backs on: the lines that carry its figures.
EXPECTED_HEADER = [
    "Технико-экономическое обоснование реконструкции ИТП",
    BOTH,
    OBJECT_NAME,
    "при стоимости одной Гкал 1606,29",
    "",
]
EXPECTED_FIGURES = [
    "2.   При работе без системы регулирования данное здание потребляет за отопительный период : 792,00 Гкал/год",
    "      Снизив температуру в помещении до требуемой 22,00 C получим экономию тепловой энергии: 17,255 Гкал/год"
    " что составляет 2,2 %",
    "      Снизив температуру в помещении до ночной 16,00 C получим экономию тепловой энергии: 215,686 Гкал/год"
    " что составляет 27,2 %",
    "             Таки образом, суммарный эффект от установки регулятора на объекте составит 31,4% экономии тепловой"
    " энергии",
    "    Годовая экономия денежных средств составит:399,61 тыс. руб.",
    f"2.   Годовой расход теплоты на нужды горячего водоснабжения на объекте {OBJECT_NAME}  составляет :400,22 Гкал/год",
    "    Годовая экономия тепловой энергии составит:60,03 Гкал",
    "    Годовая экономия денежных средств составит:96,43 тыс. руб.",
    " Срок окупаемости комплекса работ  по внедрению регуляторов расхода тепловой энергии: 1,16 лет.",
]
# Hot-water lines indented with no-break spaces.
EXPECTED_NO_BREAK = [
    " -" + NBSP * 9 + " экономия тепловой энергии за счет поддержание требуемой температуры горячей воды в системе ГВС;",
    " -" + NBSP * 9 + " автоматическое снижение температуры горячей воды в ночное время.",
]


class FeasibilityWindow:
    def __init__(self, run, window):
        self.run = run
        self.window = window

    def pane(self):
        panes = [c for c in self.window.controls() if c.role == "text" and c.height > 100]
        if len(panes) != 1:
            raise StepFailed(f"the feasibility window shows {len(panes)} result panes")
        return panes[0]

    def system_choice(self):
        """The list of systems, whichever of them it shows."""
        lists = [c for c in self.window.controls() if c.role == "combo box" and c.name in SYSTEMS]
        if len(lists) != 1:
            raise StepFailed("the feasibility window shows no list of systems")
        return lists[0]

    def pane_lines(self):
        text = self.window.read_pane(self.pane())
        return text.split("\n") if text else []


def open_feasibility(run):
    hub = run.hub
    window = opens_disabling_hub(run, TITLE, lambda: hub.choose_menu("ТЭО"))
    assert_client_size(window, 953, 427)
    assert_centred_over(window, hub)
    return FeasibilityWindow(run, window)


def feasibility_study(run):
    form = open_feasibility(run)
    window = form.window

    window.press("Экспорт в Excel")
    run.program.expect_message("Расчитайте ТЭО.")
    window.press("Рассчитать ТЭО")
    run.program.expect_message("Выберите систему для расчета ТЭО.")

    heating_load = window.beside(HEATING_LOAD, 0)
    if heating_load.fresh().enabled:
        raise StepFailed("the heating inputs take input before a system is chosen")
    window.pick(form.system_choice(), BOTH)
    wait_until(lambda: heating_load.fresh().enabled and window.beside(HOT_WATER_LOAD, 0).fresh().enabled, 5,
               "both systems' inputs to take input")

    window.type_into(window.below("Введите наименование объекта:"), OBJECT_NAME)
    # Both systems: a missing load unit is reported after the numbers are read.
    window.press("Рассчитать ТЭО")
    run.program.expect_message("Выберите величину измерения нагрузки")

    window.pick(window.beside(HEATING_LOAD, 1), "Гкал/час")
    window.pick(window.beside(HOT_WATER_LOAD, 1), "Гкал/час")
    window.press("Рассчитать ТЭО")
    run.program.expect_no_message()

    lines = form.pane_lines()
    found = Differences("the feasibility study in the result pane")
    found.equal(lines[:5], EXPECTED_HEADER, "header lines")
    for line in EXPECTED_FIGURES:
        found.true(line in lines, f"missing line {line!r}")
    # The clipboard carries the pane's no-break spaces as plain blanks.
    for line in EXPECTED_NO_BREAK:
        found.true(line.replace(NBSP, " ") in lines, f"missing line {line!r}")
    found.raise_if_any()
    pane_text = form.pane().text()

    run.hand_over(lambda: window.press("Экспорт в Excel"), "feasibility report",
                  lambda report: check_feasibility_sheet(report, lines, pane_text))

    # Its menu item "Выход".
    closes_enabling_hub(run, window, lambda: window.choose_menu("Файл", "Выход"))

    # Opened again, it shows the same study; its close box closes it.
    form = open_feasibility(run)
    if form.pane_lines() != lines:
        raise StepFailed("the result pane changed between two openings")
    closes_enabling_hub(run, form.window, form.window.close_by_box)


def through_file_dialog(run, title, path):
    """Names a file in the program's file dialog and confirms it with Return."""
    dialog = run.program.window(title)
    name_field = dialog.find("text", "Имя файла:")
    dialog.type_into(name_field, path)
    # A completion list may take the first Return.
    for _ in range(3):
        run.desktop.key("Return")
        try:
            dialog.wait_closed(timeout=1.5)
            return
        except StepFailed:
            continue
    raise StepFailed(f"the dialog «{title}» did not take {path}")


def number(text):
    return float(text.replace(",", "."))


def blank_file(run):
    """The inputs saved to a blank and loaded back, through the file dialogs."""
    form = open_feasibility(run)
    window = form.window
    name_field = window.below("Введите наименование объекта:")
    price = window.beside("Введите стоимость одной Гкал с НДС")
    days = window.beside("Продолжительность отопительного периода (в сутках)")
    heating_load, heating_unit = window.beside(HEATING_LOAD, 0), window.beside(HEATING_LOAD, 1)
    hot_load, hot_unit = window.beside(HOT_WATER_LOAD, 0), window.beside(HOT_WATER_LOAD, 1)
    hot_temperature = window.beside("Температура горячей воды")
    window.pick(form.system_choice(), BOTH)
    window.type_into(name_field, "Школа № 12")
    window.type_into(price, "1700,5")
    # The blank keeps loads in Gcal/h: 0,15 MW is stored converted.
    window.pick(heating_unit, "МВт")
    window.pick(hot_unit, "Гкал/час")
    shown = {"name": name_field.text(), "price": price.text(), "days": days.text(),
             "heating load": heating_load.text(), "hot load": hot_load.text(), "hot": hot_temperature.text()}

    path = os.path.join(run.session.folders["home"], "blank.teo")
    window.choose_menu("Файл", "Сохранить заготовку")
    through_file_dialog(run, "Сохранить как", path)
    wait_until(lambda: os.path.exists(path), 5, "the blank file")
    run.program.expect_no_message()
    with open(path, "rb") as f:
        data = f.read()
    found = Differences("the saved blank")
    found.equal(len(data), 256, "size")
    if len(data) == 256:
        name = data[1:1 + data[0]].decode("cp1251")
        found.equal(name, shown["name"], "object name")
        found.equal(struct.unpack_from("<d", data, 104)[0], number(shown["price"]), "price")
        found.equal(struct.unpack_from("<i", data, 120)[0], int(shown["days"]), "days")
        found.equal(round(struct.unpack_from("<d", data, 128)[0], 12), round(number(shown["heating load"]) * 0.8598, 12),
                    "heating load in Gcal/h")
        found.equal(struct.unpack_from("<d", data, 208)[0], number(shown["hot load"]), "hot-water load")
        found.equal(struct.unpack_from("<d", data, 216)[0], number(shown["hot"]), "hot-water temperature")
    found.raise_if_any()

    # Changed in the window, then loaded back from the blank.
    window.type_into(name_field, "другой объект")
    window.type_into(price, "1")
    window.choose_menu("Файл", "Загрузить заготовку")
    through_file_dialog(run, "Открыть", path)
    wait_until(lambda: price.text() != "1", 5, "the blank's values in the window")
    run.program.expect_no_message()
    found = Differences("the loaded blank")
    found.equal(name_field.text(), shown["name"], "object name")
    found.equal(price.text(), shown["price"], "price")
    found.equal(heating_unit.fresh().name, "Гкал/час", "heating load unit")
    found.equal(round(number(heating_load.text()), 12), round(number(shown["heating load"]) * 0.8598, 12),
                "heating load")
    found.raise_if_any()
    closes_enabling_hub(run, window, lambda: window.choose_menu("Файл", "Выход"))


def check_feasibility_sheet(report, lines, pane_text):
    found = Differences(report.label)
    # The study found a payback: its chart's data on a second sheet, the chart beside the rows.
    found.equal(report.sheet_names(), ["ТЭО" + OBJECT_NAME, "Окупаемость"], "sheet names")
    found.true(report.has_part("xl/charts/chart1.xml"), "the payback chart is missing")
    # The clipboard shows no-break spaces as blanks; the accessibility tree
    # gives the pane's own characters, which the sheet must keep.
    own_lines = pane_text.split("\n")
    found.equal(len(own_lines), len(lines), "lines in the pane, read two ways")
    for number, line in enumerate(own_lines, start=1):
        found.equal(report.cell(f"A{number}"), line, f"A{number}")
        found.equal(report.cell(f"A{number}").replace(NBSP, " "), lines[number - 1], f"A{number} as copied")
        for column in "BCDE":
            found.equal(report.cell(f"{column}{number}"), "", f"{column}{number}")
    for line in EXPECTED_NO_BREAK:
        found.true(line in own_lines, f"the pane lost the no-break spaces of {line!r}")
    last_written = max(n for n, line in enumerate(own_lines, start=1) if line)
    found.equal(report.used_rows(), last_written, "last row used")
    found.equal(report.merged_ranges(), {f"A{n}:E{n}" for n in range(1, len(own_lines) + 1)}, "merged blocks")
    found.raise_if_any()


SCENARIOS = [
    ("feasibility: messages, study of both systems, report, «Выход» menu, kept pane, close box", feasibility_study),
    ("feasibility: blank saved and loaded through the file dialogs", blank_file),
]
