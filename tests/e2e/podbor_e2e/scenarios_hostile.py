"""What a hostile neighbour or an odd desktop does to the program: a close
request to the disabled hub, a FIFO offered as a blank, a text no workbook
can hold as it is, and a spreadsheet application that fails."""

import os
import subprocess
import time

from .checks import Differences
from .desktop import StepFailed, wait_until
from .scenarios_feasibility import BOTH, HEATING_LOAD, HOT_WATER_LOAD, open_feasibility, through_file_dialog
from .scenarios_hub import closes_enabling_hub

# A noncharacter that XML cannot hold; the workbook carries U+FFFD instead.
NONCHARACTER = "\uffff"
REPLACEMENT = "\ufffd"


def paste_into(run, window, field, text):
    """Puts a text into a field through the clipboard, as a paste from another program."""
    subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], env=run.session.env, stdin=subprocess.PIPE,
                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).communicate(text.encode(), timeout=10)
    run.desktop.click(*field.centre)
    run.desktop.key("ctrl+a", "ctrl+v")
    wait_until(lambda: field.text() == text, 5, f"the pasted text {text!r}")


def hub_refuses_close_while_task_open(run):
    hub = run.hub
    form = open_feasibility(run)
    window = form.window
    name_field = window.below("Введите наименование объекта:")
    window.type_into(name_field, "Дом 7")
    # The window manager's close request, as the hub's close box or Alt+F4 sends it.
    run.desktop.request_close(hub.x_id)
    time.sleep(1.0)
    if not run.program.running():
        raise StepFailed("a close request to the disabled hub ended the program")
    found = Differences("after a close request to the disabled hub")
    found.true(run.program.window_shown(hub.title), "the hub is still shown")
    found.true(run.program.window_shown(window.title), "the feasibility window is still open")
    found.equal(name_field.text(), "Дом 7", "the typed object name")
    found.true(not hub.enabled(), "the hub still takes no input")
    found.raise_if_any()
    closes_enabling_hub(run, window, lambda: window.choose_menu("Файл", "Выход"))


def fifo_as_blank(run):
    fifo = os.path.join(run.session.folders["home"], "pipe.teo")
    if not os.path.exists(fifo):
        os.mkfifo(fifo, 0o600)
    form = open_feasibility(run)
    window = form.window
    window.choose_menu("Файл", "Загрузить заготовку")
    through_file_dialog(run, "Открыть", fifo)
    run.program.expect_message("Not a regular file.")
    # The window is as it was and takes input.
    name_field = window.below("Введите наименование объекта:")
    window.type_into(name_field, "после FIFO")
    closes_enabling_hub(run, window, lambda: window.choose_menu("Файл", "Выход"))


def noncharacter_in_report(run):
    form = open_feasibility(run)
    window = form.window
    name = "Дом" + NONCHARACTER + "9"
    paste_into(run, window, window.below("Введите наименование объекта:"), name)
    window.pick(form.system_choice(), BOTH)
    window.pick(window.beside(HEATING_LOAD, 1), "Гкал/час")
    window.pick(window.beside(HOT_WATER_LOAD, 1), "Гкал/час")
    window.press("Рассчитать ТЭО")
    run.program.expect_no_message()
    shown = name.replace(NONCHARACTER, REPLACEMENT)

    def check(report):
        found = Differences(report.label)
        found.equal(report.sheet_names(), ["ТЭО" + shown, "Окупаемость"], "sheet names")
        found.equal(report.cell("A3"), shown, "A3")
        found.equal(report.cell("A1"), "Технико-экономическое обоснование реконструкции ИТП", "A1")
        found.raise_if_any()

    run.hand_over(lambda: window.press("Экспорт в Excel"), "feasibility report with U+FFFF in the name", check)
    closes_enabling_hub(run, window, lambda: window.choose_menu("Файл", "Выход"))


def failing_spreadsheet_application(run):
    form = open_feasibility(run)
    window = form.window
    window.pick(form.system_choice(), BOTH)
    window.pick(window.beside(HEATING_LOAD, 1), "Гкал/час")
    window.pick(window.beside(HOT_WATER_LOAD, 1), "Гкал/час")
    window.press("Рассчитать ТЭО")
    run.program.expect_no_message()
    before = run.shelf.records()
    with open(os.path.join(run.session.folders["kept"], "fail-next"), "w"):
        pass
    window.press("Экспорт в Excel")
    box = run.program.message_box(timeout=15)
    text = " ".join(box.texts())
    box.press_ok()
    if "Книга записана в файл" not in text:
        raise StepFailed(f"the failed hand-off said {text!r}")
    written = text.split("«")[-1].split("»")[0]
    if not os.path.isabs(written) or not os.path.isfile(written):
        raise StepFailed(f"the message names {written!r}, which is not the written workbook")
    if run.shelf.records() - before:
        raise StepFailed("the failing stand-in kept a workbook")
    closes_enabling_hub(run, window, lambda: window.choose_menu("Файл", "Выход"))


SCENARIOS = [
    ("hostile: a close request to the disabled hub is refused, the inputs stay", hub_refuses_close_while_task_open),
    ("hostile: a FIFO offered as a blank is refused at once", fifo_as_blank),
    ("hostile: U+FFFF in the object name, the workbook still opens", noncharacter_in_report),
    ("hostile: a spreadsheet application that fails is reported with the file", failing_spreadsheet_application),
]
