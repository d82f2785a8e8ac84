"""The hub and the two reference windows."""

import re
import time

from .checks import Differences, run_dates
from .desktop import StepFailed, wait_until
from .program import HUB_TITLE
from .session import SCREEN

SCREEN_WIDTH, SCREEN_HEIGHT = (int(v) for v in SCREEN.split("x")[:2])

# Points inside the hub's pictures, clear of the captions drawn over them.
IMAGE5 = (124, 120)   # regulating hydro-elevator, box 88,32 73x177
IMAGE1 = (208, 168)   # shut-off valve, box 168,72 81x193
IMAGE4 = (300, 204)   # mixing valve, box 256,104 89x201
IMAGE10 = (832, 170)  # regulator, box 792,72 81x113, captions down to 151
IMAGE6 = (404, 260)   # plate heat exchanger: no action

VERSION_MESSAGE = "Версия программы 2.03. Дата создания 01.07.2013"


def assert_centred_on_screen(window, tolerance=30):
    """The window's middle is the screen's middle (the title bar aside)."""
    def centred():
        frame = window.frame.fresh()
        middle_x = frame.x + frame.width / 2
        middle_y = frame.y + frame.height / 2
        return abs(middle_x - SCREEN_WIDTH / 2) <= tolerance and abs(middle_y - SCREEN_HEIGHT / 2) <= tolerance
    wait_until(centred, 3, f"«{window.title}» to stand in the middle of the screen (it is at {window.frame.fresh()})")


def assert_centred_over(window, other, tolerance=30):
    def centred():
        a, b = window.frame.fresh(), other.frame.fresh()
        return abs((a.x + a.width / 2) - (b.x + b.width / 2)) <= tolerance and \
            abs((a.y + a.height / 2) - (b.y + b.height / 2)) <= tolerance
    wait_until(centred, 3, f"«{window.title}» to stand over the middle of the hub")


def assert_client_size(window, width, height):
    if window.client_size() != (width, height):
        raise StepFailed(f"«{window.title}» has a client area of {window.client_size()}, expected {(width, height)}")


def opens_disabling_hub(run, title, opener):
    """Opens a task window through the hub; the hub stops taking input."""
    opener()
    window = run.program.window(title)
    wait_until(lambda: not run.hub.enabled(), 5, f"the hub to stop taking input while «{title}» is open")
    return window


def closes_enabling_hub(run, window, closer):
    closer()
    window.wait_closed()
    run.wait_hub_enabled()


def hub_window(run):
    hub = run.hub
    found = Differences("the hub")
    found.equal(hub.title, HUB_TITLE, "caption")
    found.equal(hub.client_size(), (953, 425), "client area")
    found.equal([c.name for c in hub.menu_bar().children()],
                ["Файл", "Подбор оборудования", "Заполнение опросноых листов", "ТЭО", "Помощь"], "menu")
    found.raise_if_any()
    assert_centred_on_screen(hub)

    status = sorted((c for c in hub.controls() if c.role == "label" and c.y >= hub.screen_point(0, 425 - 19)[1]),
                    key=lambda c: c.x)
    texts = [c.fresh().name for c in status]
    found = Differences("the hub's status bar")
    found.equal(len(texts), 4, "panels")
    if len(texts) == 4:
        found.true(texts[1] in run_dates(), f"panel 1 holds {texts[1]!r}, not today's date")
        found.equal(texts[2], "   Мы системно решаем вопросы экономного теплоснабжения и диспетчиризации на Ваших объектах.",
                    "panel 2")
        found.matches(texts[3], r"Сайт Компании:  \S+", "panel 3")
    found.raise_if_any()

    # The clock shows the time and keeps going.
    clock = status[0]
    first = wait_until(lambda: re.fullmatch(r"\d\d:\d\d:\d\d", clock.fresh().name) and clock.fresh().name, 3,
                       "the clock to show the time")
    wait_until(lambda: clock.fresh().name not in ("", first), 3, "the clock to tick")

    hub.choose_menu("Помощь", "Информация о программе")
    run.program.expect_message(VERSION_MESSAGE)
    if not hub.enabled():
        raise StepFailed("the hub does not take input after the version message")

    # A picture without an action opens nothing.
    hub.click_client(*IMAGE6)
    time.sleep(0.5)
    if not run.at_rest():
        raise StepFailed("clicking the plate heat exchanger picture changed something")


def contacts_window(run):
    hub = run.hub
    window = opens_disabling_hub(run, "Контакты", lambda: hub.choose_menu("Помощь", "Контакты"))
    assert_centred_over(window, hub)
    panes = sorted((c for c in window.controls() if c.role == "text"), key=lambda c: c.x)
    if len(panes) != 2:
        raise StepFailed(f"the contacts window shows {len(panes)} panes, expected 2")
    departments = window.read_pane(panes[0])
    offices = window.read_pane(panes[1])
    found = Differences("the contacts panes")
    found.equal(len(departments.split("\n")), 33, "lines of the departments pane")
    found.equal(len(offices.split("\n")), 24, "lines of the offices pane")
    found.raise_if_any()

    # The panes take no typing.
    run.desktop.click(*panes[0].centre)
    run.desktop.key("ctrl+End")
    run.desktop.type_text("xyz")
    run.desktop.key("Return", "BackSpace", "BackSpace")
    if window.read_pane(panes[0]) != departments:
        raise StepFailed("typing changed the contacts pane")

    # The only way out is the close box.
    closes_enabling_hub(run, window, window.close_by_box)


def about_window(run):
    hub = run.hub
    window = opens_disabling_hub(run, "Информация о заводе", lambda: hub.choose_menu("Помощь", "Информация о заводе"))
    assert_client_size(window, 937, 441)
    assert_centred_over(window, hub)
    panes = [c for c in window.controls() if c.role == "text"]
    if len(panes) != 1:
        raise StepFailed(f"the about window shows {len(panes)} panes, expected 1")
    about = window.read_pane(panes[0])
    if len(about.split("\n")) != 21:
        raise StepFailed(f"the about pane has {len(about.split(chr(10)))} lines, expected 21")
    # Its close button ...
    closes_enabling_hub(run, window, lambda: window.press("Close"))
    # ... and its close box.
    window = opens_disabling_hub(run, "Информация о заводе", lambda: hub.choose_menu("Помощь", "Информация о заводе"))
    closes_enabling_hub(run, window, window.close_by_box)


def hub_exit_by_menu(run):
    run.hub.choose_menu("Файл", "Выход")
    code = run.program.wait_exit()
    if code != 0:
        raise StepFailed(f"the program ended with code {code} after «Выход»")
    if run.desktop.window_ids(HUB_TITLE):
        raise StepFailed("the hub is still shown after «Выход»")


def hub_exit_by_close_box(run):
    hub = run.hub
    # While a task window is open the hub takes no input: a click on a picture does nothing.
    window = opens_disabling_hub(run, "Контакты", lambda: hub.choose_menu("Помощь", "Контакты"))
    hub.click_client(*IMAGE5)
    time.sleep(0.5)
    if run.program.window_shown("Регулирующий гидроэлеватор"):
        raise StepFailed("the disabled hub opened the selection window")
    closes_enabling_hub(run, window, window.close_by_box)

    hub.close_by_box()
    code = run.program.wait_exit()
    if code != 0:
        raise StepFailed(f"the program ended with code {code} after its close box")


SCENARIOS = [
    ("hub: caption, size, status bar, clock, version message, inert picture", hub_window),
    ("contacts window: panes, read-only, close box", contacts_window),
    ("about window: pane, close button, close box", about_window),
]

EXIT_SCENARIOS = [
    ("hub: «Файл» → «Выход» ends the program", hub_exit_by_menu),
    ("hub: inert while a task window is open; its close box ends the program", hub_exit_by_close_box),
]
