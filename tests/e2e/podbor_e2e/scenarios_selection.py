"""The selection window in its four variants, each opened from the hub, its
sizing read back from the result pane and its report checked cell by cell."""

import math

from .checks import Differences
from .desktop import StepFailed
from .scenarios_hub import (IMAGE1, IMAGE4, IMAGE5, IMAGE10, assert_centred_on_screen, closes_enabling_hub,
                            opens_disabling_hub)

EV = "Регулирующий гидроэлеватор"
DMN = "Запорно-регулирующий клапан"
LVM = "Клапан смесительный трехходовой"
ZHN = "Регулятор давления и перепада"

# Controls by their place in the client area: left, top, width, height.
PLACES = {
    "Edit1": (744, 40, 65, 21), "ComboBox2": (816, 40, 129, 21),
    "Edit2": (744, 64, 65, 21), "ComboBox3": (815, 64, 130, 21),
    "Edit3": (744, 88, 89, 21), "Edit4": (856, 88, 81, 21),
    "Edit5": (744, 112, 65, 21), "ComboBox4": (816, 112, 129, 21),
    "Edit6": (744, 136, 65, 21), "ComboBox1": (816, 136, 129, 21),
    "Button1": (512, 160, 433, 17), "Memo2": (512, 184, 433, 209), "Button2": (512, 400, 441, 17),
    "BitBtn1": (0, 424, 946, 17),
    "ComboBox5": (8, 296, 489, 21), "ComboBox6": (8, 328, 489, 21),
}


def roles_of(name):
    if name.startswith("ComboBox"):
        return ("combo box",)
    if name.startswith(("Button", "BitBtn")):
        return ("push button",)
    return ("text",)

# Units in the working units of the sizing, and the inputs of the worked examples.
WORKING_UNITS = [("ComboBox2", "кг/см2"), ("ComboBox3", "кг/см2"), ("ComboBox4", "Гкал/час"),
                 ("ComboBox1", "М.в,стб.")]
START_VALUES = [("Edit1", "4"), ("Edit2", "3,8"), ("Edit3", "115"), ("Edit4", "70"), ("Edit5", "0,08"),
                ("Edit6", "1")]

PRESSURE_FACTORS = {"Бар": 1.019716, "Мпа": 10.19716, "кг/см2": 1.0}
LOAD_FACTORS = {"МВт": 0.8598, "Гкал/час": 1.0}


class SelectionWindow:
    """The selection window, its controls found where the layout puts them."""

    def __init__(self, run, window):
        self.run = run
        self.window = window

    def control(self, name):
        left, top, width, height = PLACES[name]
        return self.window.control_at(left + width // 2, top + height // 2, roles_of(name))

    def enter(self, values):
        """Types into the fields and picks the list entries, in the given order."""
        for name, value in values:
            control = self.control(name)
            if name.startswith("ComboBox"):
                self.window.pick(control, value)
            else:
                self.window.type_into(control, value)

    def shown_inputs(self):
        """What the input controls show now."""
        shown = {}
        for name in ("Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"):
            shown[name] = self.control(name).text()
        for name in ("ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4"):
            shown[name] = self.control(name).fresh().name
        return shown

    def size(self):
        self.window.press(self.control("Button1"))

    def result_lines(self):
        text = self.window.read_pane(self.control("Memo2"))
        return text.split("\n") if text else []

    def pane_empty(self):
        return self.control("Memo2").text() == ""

    def report(self, label):
        shown = self.shown_inputs()
        report = self.run.hand_over(lambda: self.window.press(self.control("Button2")), label,
                                    lambda r: check_sizing_sheet(r, self.window.title, shown, lines))
        # The pane is read after the press: an empty pane is sized by the report button first.
        lines = self.result_lines()
        return report, lines


def open_selection(run, title, opener):
    window = opens_disabling_hub(run, title, opener)
    if window.title != title:
        raise StepFailed(f"the selection window's caption is «{window.title}», expected «{title}»")
    if window.client_size() != (946, 445):
        raise StepFailed(f"the selection window's client area is {window.client_size()}, expected (946, 445)")
    assert_centred_on_screen(window)
    return SelectionWindow(run, window)


def expect_lines(actual, expected, what):
    found = Differences(what)
    found.equal(len(actual), len(expected), "number of result lines")
    for number, (a, e) in enumerate(zip(actual, expected), start=1):
        found.equal(a, e, f"line {number}")
    found.raise_if_any()


# -- expected lines, computed here from the sizing formulas -----------------

def fixed2(value):
    return f"{value:.2f}".replace(".", ",")


def valve_header(t1, t2, q, p1, p2, h, noun):
    g = q * 1000000 * 1.163 * 3.6 / ((t1 - t2) * 4.2) / 1000
    drop = (p1 - p2) - h / 10
    kv = g / math.sqrt(drop)
    kvy = 1.2 * kv
    return g, kvy, [
        f"Расход сетевой воды = {fixed2(g)} т/час",
        f"Перепад давления на {noun} с учетом падения давления = {fixed2(drop)} кгс/см2",
        f"Пропускная способность {'клапана' if noun == 'клапане' else 'регулятора'} = {fixed2(kv)} м3/час",
        f"Условная пропускная способность {'клапана' if noun == 'клапане' else 'регулятора'} = {fixed2(kvy)} м3/час",
        "",
    ]


# -- the four variants ------------------------------------------------------

def hydro_elevator(run):
    hub = run.hub
    form = open_selection(run, EV, lambda: hub.click_client(*IMAGE5))
    window = form.window

    # No unit chosen yet: the first complaint is about the resistance unit.
    form.size()
    run.program.expect_message("Выберите величину сопротивления системы")
    if not form.pane_empty():
        raise StepFailed("the result pane is not empty after the unit message")

    form.enter([("ComboBox2", "кг/см2"), ("ComboBox3", "кг/см2"), ("ComboBox4", "Гкал/час"),
                ("ComboBox1", "М.в,стб.")])
    # A decimal point where the comma belongs is refused.
    form.enter([("Edit2", "3.8")])
    form.size()
    run.program.expect_message("Неправильный ввод данных. Дробные числа вводяться через запятую!!!")
    if not form.pane_empty():
        raise StepFailed("the result pane is not empty after the conversion message")

    form.enter([("Edit1", "6"), ("Edit2", "3"), ("Edit3", "130"), ("Edit4", "70"), ("Edit5", "0,5"), ("Edit6", "1,5")])
    form.size()
    run.program.expect_no_message()
    expected = [
        "Расход сетевой воды на отопление = 8,31 т/час",
        "Расчетный коэффициент смешения = 1,40",
        "Распологаемый перепад на вводе = 30,00 м",
        "Диаметр горловины (камеры смешения) = 34,29 мм",
        "Диаметр сопла (воронки) = 11,82 мм",
        "",
        "Результат подбора:",
        "",
        "Для Ваших параметров подходит регулирующий гидроэлеватор ЭВ-03",
    ]
    expect_lines(form.result_lines(), expected, "hydro-elevator sizing")
    _, lines = form.report("sizing report: hydro-elevator")
    expect_lines(lines, expected, "hydro-elevator sizing after the report")

    shown = form.shown_inputs()
    # Its menu item "Выход".
    closes_enabling_hub(run, window, lambda: window.choose_menu("Выход"))

    # Opened again through the menu: the inputs are kept, the pane starts empty.
    form = open_selection(run, EV, lambda: hub.choose_menu("Подбор оборудования", "Регулирующие гидроэлеваторы  (ЭВ)"))
    if form.shown_inputs() != shown:
        raise StepFailed(f"the inputs of the last opening are not kept: {form.shown_inputs()}, expected {shown}")
    if not form.pane_empty():
        raise StepFailed("the result pane is not empty at opening")
    closes_enabling_hub(run, form.window, form.window.close_by_box)


def shut_off_valve(run):
    hub = run.hub
    form = open_selection(run, DMN, lambda: hub.choose_menu("Подбор оборудования", "Запорнорегулирующие клапана (ДМН)"))
    window = form.window
    form.enter(WORKING_UNITS + START_VALUES + [("Edit5", "0,05")])
    form.size()
    run.program.expect_no_message()
    _, _, header = valve_header(115, 70, 0.05, 4, 3.8, 1, "клапане")
    expected = header + [
        "Вам подходит ДМН-25/17 Kvy= 6,30 \"авторитет\" =0,24",
        "Вам подходит ДМН-32/16 Kvy= 6,30 \"авторитет\" =0,24",
    ]
    expect_lines(form.result_lines(), expected, "shut-off valve sizing")
    form.report("sizing report: shut-off valve")

    # Its "Выход" button.
    closes_enabling_hub(run, window, lambda: window.press(form.control("BitBtn1")))


def mixing_valve(run):
    hub = run.hub
    form = open_selection(run, LVM, lambda: hub.click_client(*IMAGE4))
    window = form.window
    form.enter(WORKING_UNITS + START_VALUES + [("Edit5", "0,17")])
    # The report button sizes first when the pane is empty.
    _, lines = form.report("sizing report: mixing valve, sized by the report button")
    _, _, header = valve_header(115, 70, 0.17, 4, 3.8, 1, "клапане")
    expected = header + [f"Вам подходит {model} Kvy= 16,00 \"авторитет\" =0,36"
                         for model in ("ЛВМ-32/31.5", "ЛВМ-50/28", "ЛВМ-50/26")]
    expect_lines(lines, expected, "mixing valve sizing by the report button")

    # Its close box.
    closes_enabling_hub(run, window, window.close_by_box)


def regulator(run):
    hub = run.hub
    form = open_selection(run, ZHN, lambda: hub.click_client(*IMAGE10))
    window = form.window

    # Type chosen, range not: the regulator message and an empty pane.
    form.enter(WORKING_UNITS + START_VALUES + [("ComboBox5", "РЕГУЛЯТОР ПЕРЕПАДА ДАВЛЕНИЯ ПРЯМОГО ДЕЙСТВИЯ ЖН"),
                                               ("ComboBox6", "Выберите диапазон настройки")])
    form.size()
    run.program.expect_message("Выбраны не все параметры!")
    if not form.pane_empty():
        raise StepFailed("the result pane is not empty after the regulator message")

    # Inlet pressure in MPa and load in MW, converted by the window.
    form.enter([("ComboBox6", "от 0,1 МПа до 0,4 МПа"), ("ComboBox2", "Мпа"), ("Edit1", "0,4"),
                ("ComboBox4", "МВт"), ("Edit5", "0,093")])
    form.size()
    run.program.expect_no_message()
    p1 = 0.4 * PRESSURE_FACTORS["Мпа"]
    q = 0.093 * LOAD_FACTORS["МВт"]
    _, kvy, header = valve_header(115, 70, q, p1, 3.8, 1, "регуляторе")
    sizes = [("-25.2,5", 2.5), ("-25.4", 4), ("-32.6,3", 6.3), ("-32.10", 10), ("-50.16", 16), ("-50.25", 25),
             ("-80.63", 63)]
    capacities = [0.0] + [c for _, c in sizes]
    fitting = [f"Вам подходит ЖН{part}.2.1 Kvy= {fixed2(capacity)}" for i, (part, capacity) in enumerate(sizes, 1)
               if capacities[i - 1] < kvy < capacities[i]]
    if len(fitting) != 1:
        raise StepFailed(f"the chosen inputs should fit one regulator size, they fit {len(fitting)}")
    expect_lines(form.result_lines(), header + fitting, "regulator sizing")
    form.report("sizing report: regulator")

    closes_enabling_hub(run, window, lambda: window.choose_menu("Выход"))


def other_openings(run):
    """The remaining pictures and menu items open the variants they name."""
    hub = run.hub
    openings = [
        (DMN, lambda: hub.click_client(*IMAGE1)),
        (LVM, lambda: hub.choose_menu("Подбор оборудования", "Смесительные клапана (ЛВМ)")),
        (ZHN, lambda: hub.choose_menu("Подбор оборудования", "Регулятор перепада давления")),
    ]
    for title, opener in openings:
        form = open_selection(run, title, opener)
        # Only the regulator variant leaves the regulator lists usable.
        lists_usable = form.control("ComboBox5").fresh().enabled
        if lists_usable != (title == ZHN):
            raise StepFailed(f"«{title}»: the regulator lists are {'usable' if lists_usable else 'covered'}")
        closes_enabling_hub(run, form.window, form.window.close_by_box)


# -- the report -------------------------------------------------------------

def check_sizing_sheet(report, caption, shown, lines):
    found = Differences(report.label)
    found.equal(report.sheet_names(), ["Подбор ЭВ"], "sheet names")
    found.equal(report.cell("A1"), caption, "A1")
    found.date_line(report.cell("A2"), r"Дата подбора (\d\d\.\d\d\.\d{4}) время подбора \d\d:\d\d:\d\d", "A2")
    expected = {
        "A4": "Исходные параметры: ",
        "A6": "Давление на входе системы: ", "B6": shown["Edit1"], "C6": shown["ComboBox2"],
        "A7": "Давление на выходе системы: ", "B7": shown["Edit2"], "C7": shown["ComboBox3"],
        "A8": "Температурный график: ", "B8": shown["Edit3"] + "/" + shown["Edit4"], "C8": "",
        "A9": "Тепловая нагрузка: ", "B9": shown["Edit5"], "C9": shown["ComboBox4"],
        "A10": "Сопротивление системы: ", "B10": shown["Edit6"], "C10": shown["ComboBox1"],
        "A12": "Промежуточные расчеты: ",
    }
    for row in (3, 5, 11):
        expected.update({f"A{row}": "", f"B{row}": "", f"C{row}": ""})
    for address, text in expected.items():
        found.equal(report.cell(address), text, address)
    for k, line in enumerate(lines):
        row = 13 + k
        found.equal(report.cell(f"A{row}"), line, f"A{row}")
    last_written = max([12] + [13 + k for k, line in enumerate(lines) if line])
    found.equal(report.used_rows(), last_written, "last row used")
    merges = {"A1:C1", "A2:C2"} | {f"A{13 + k}:C{13 + k}" for k in range(len(lines))}
    found.equal(report.merged_ranges(), merges, "merged blocks")
    found.raise_if_any()


SCENARIOS = [
    ("selection: hydro-elevator from its picture, messages, sizing, report, «Выход» menu, kept inputs",
     hydro_elevator),
    ("selection: shut-off valve from the menu, sizing, report, «Выход» button", shut_off_valve),
    ("selection: mixing valve from its picture, report sizes an empty pane, close box", mixing_valve),
    ("selection: regulator from its picture, lists, MPa and MW, report", regulator),
    ("selection: the other pictures and menu items open their variants", other_openings),
]
