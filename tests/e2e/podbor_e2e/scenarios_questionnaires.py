"""The questionnaire window: each questionnaire opened from its menu item,
filled in by typing and picking, written into a workbook whose rows are
compared with what the window showed, and closed."""

from .checks import Differences
from .desktop import StepFailed, wait_until
from .scenarios_hub import assert_centred_over, assert_client_size, closes_enabling_hub, opens_disabling_hub

MENU = "Заполнение опросноых листов"
INDIVIDUAL = "Опросный лист индивидульного теплового пункта"
BLOCK = "Опросный лист блочного теплового пункта"
PLATE = "Опросный лист пластинчатого теплообменника"
INCOMPLETE = "Выбраны не все пункты!"
DATE_LINE = r"Дата заполнения (\d\d\.\d\d\.\d{4}) время заполнения \d\d:\d\d:\d\d"
FOOTER = r"ДАННЫЙ ОПРОСНЫЙ ЛИСТ НАПРАВТЕ ПО ФАКСУ\S.* ИЛИ ПО АДРЕСУ \S+@\S+"
CUSTOMER_LABELS = ["Организация (предприятие)", "ФИО руководителя", "ФИО, должность заполнившего опросный лист",
                   "Контактный телефон, факс", "Наименование объекта", "Адрес объекта"]


class QuestionnaireWindow:
    def __init__(self, run, window):
        self.run = run
        self.window = window

    def field(self, label, nth=0, label_nth=0):
        return self.window.beside(label, nth, label_nth=label_nth)

    def memo(self):
        memos = [c for c in self.window.controls() if c.role == "text" and c.height > 60]
        if len(memos) != 1:
            raise StepFailed(f"the questionnaire shows {len(memos)} multi-line fields")
        return memos[0]

    def write(self):
        return self.window.press("Сформировать заявку")


def value(control):
    """What a field shows: a text field's text, a list's chosen entry."""
    if control.role == "combo box":
        return control.fresh().name
    return control.text()


def open_questionnaire(run, menu_item, title):
    window = opens_disabling_hub(run, title, lambda: run.hub.choose_menu(MENU, menu_item))
    assert_client_size(window, 987, 441)
    assert_centred_over(window, run.hub)
    return QuestionnaireWindow(run, window)


def fill(form, typed=(), picked=()):
    for control, text in typed:
        form.window.type_into(control, text)
    for control, entry in picked:
        form.window.pick(control, entry)


# -- the sheet, row by row --------------------------------------------------
# A row is (number, kind, label, B, C); what each kind fills is that of the
# questionnaire sheets: title, heading, full width and footer span A:C, a pair
# merges B:C, a wide label merges A:B and puts its value in C.

def check_questionnaire_sheet(report, sheet_name, rows, free_text, first_free_row, footer_row):
    found = Differences(report.label)
    found.equal(report.sheet_names(), [sheet_name], "sheet names")
    merges = set()
    for number, kind, label, b, c in rows:
        a_cell, b_cell, c_cell = (report.cell(f"{column}{number}") for column in "ABC")
        if kind == "date":
            found.date_line(a_cell, DATE_LINE, f"A{number}")
        else:
            found.equal(a_cell, label, f"A{number}")
        if kind == "wide":
            found.equal(b_cell, "", f"B{number}")
            found.equal(c_cell, c, f"C{number}")
        else:
            found.equal(b_cell, b, f"B{number}")
            found.equal(c_cell, c, f"C{number}")
        merges |= {"title": {f"A{number}:C{number}"}, "date": {f"A{number}:C{number}"},
                   "heading": {f"A{number}:C{number}"}, "full": {f"A{number}:C{number}"},
                   "pair": {f"B{number}:C{number}"}, "wide": {f"A{number}:B{number}"}, "triple": set()}[kind]
    for offset, line in enumerate(free_text):
        number = first_free_row + offset
        found.equal([report.cell(f"{column}{number}") for column in "ABC"], [line, "", ""], f"row {number}")
        merges.add(f"A{number}:C{number}")
    for number in range(first_free_row + len(free_text), footer_row):
        found.equal([report.cell(f"{column}{number}") for column in "ABC"], ["", "", ""], f"row {number}")
    found.matches(report.cell(f"A{footer_row}"), FOOTER, f"A{footer_row}")
    merges.add(f"A{footer_row}:C{footer_row}")
    found.equal(report.used_rows(), footer_row, "last row used")
    found.equal(report.merged_ranges(), merges, "merged blocks")
    found.raise_if_any()


def customer_rows(form, first_row):
    return [(first_row + i, "pair", label, value(form.field(label)), "") for i, label in enumerate(CUSTOMER_LABELS)]


# -- individual heat point ----------------------------------------------------

def individual_heat_point(run):
    form = open_questionnaire(run, "Индивидуальный тепловой пункт", INDIVIDUAL)
    window = form.window

    form.write()
    run.program.expect_message(INCOMPLETE)

    object_kind = window.find("combo box", "Выберите вид объекта регулирования")
    source_kind = form.field("Тип теплоисточника", 0)
    other_source = form.field("Тип теплоисточника", 1)
    meter = window.find("check box", "Установка приборов учета тепловой энергии")
    maker = window.right_of(meter)
    pc_control = window.find("check box", "Организация контроля систем регулирования с ПК, находящейся на объекте")
    fill(form, typed=[(form.field("Организация (предприятие)"), "ООО Теплосеть-2"),
                      (form.field("Количество квартир"), "120"),
                      (form.field("Температурный график тепловой сети на вводе в объект", 1), "65"),
                      (form.field("Расчетная температура наружного воздуха для системы отопления, С"), "-26")],
         picked=[(object_kind, "Другое"), (form.field("Вид теплоносителя"), "Пар"), (source_kind, "Котельная"),
                 (form.field("Перепад давления между под. и обр. трубопроводами на вводе", 1), "Мпа"),
                 (form.field("Вид системы отопления"), "Зависимая с элеватором"),
                 (form.field("Вид системы ГВС"), "Параллельная"),
                 (form.field("Наличие циркуляции в системе ГВС"), "Циркуляции нет"),
                 (form.field("Давление на вводе водопровода", 1), "Бар")])
    # "Другое" opens the field for another kind of object; the heat source stays a listed one.
    other_kind = window.right_of(object_kind)
    wait_until(lambda: other_kind.fresh().enabled, 5, "the field for another kind of object to take input")
    if other_source.fresh().enabled:
        raise StepFailed("the field for another heat source takes input although a listed one is chosen")
    window.type_into(other_kind, "Котельная школы")
    # Without a meter the maker's field stops taking input and keeps its text.
    maker_text = maker.text()
    window.toggle(meter, False)
    wait_until(lambda: not maker.fresh().enabled, 5, "the meter maker's field to stop taking input")
    if maker.text() != maker_text:
        raise StepFailed(f"the meter maker's field lost its text {maker_text!r}")
    free_text = ["1. Отопление: два контура", "", "2. ГВС: да, один контур"]
    window.type_lines(form.memo(), free_text)

    shown_kind = value(other_kind) if value(object_kind) == "Другое" else value(object_kind)
    shown_source = value(other_source) if value(source_kind) == "Другое" else value(source_kind)
    schedule = form.field("Температурный график тепловой сети на вводе в объект", 0), \
        form.field("Температурный график тепловой сети на вводе в объект", 1)
    room = [form.field("Габариты помещения для установки (Длинна/Ширина/Высота) в метрах", i) for i in range(3)]
    opening = [form.field("Мин. габариты проемов для доставки к месту установки (ширина/высота) в метрах", i)
               for i in range(2)]
    meter_on, pc_on = meter.fresh().checked, pc_control.fresh().checked
    rows = [
        (1, "title", "Опросный лист индивидуального теплового пункта.", "", ""),
        (2, "date", None, "", ""),
        (3, "heading", "СВЕДЕНИЯ О ЗАКАЗЧИКЕ", "", ""),
    ] + [(4 + i, "pair", label, value(form.field(label)), "") for i, label in enumerate(CUSTOMER_LABELS[:4])] + [
        (8, "heading", "СВЕДЕНИЯ ОБ ОБЪЕКТЕ", "", ""),
        (9, "pair", "Наименование объекта", value(form.field("Наименование объекта")), ""),
        (10, "pair", "Адрес объекта", value(form.field("Адрес объекта")), ""),
        (11, "triple", "Количество квартир", value(form.field("Количество квартир")), ""),
        (12, "triple", "Количество этажей", value(form.field("Количество этажей")), ""),
        (13, "triple", "Количество подъездов", value(form.field("Количество подъездов")), ""),
        (14, "pair", "Вид объекта регулирования", shown_kind, ""),
        (15, "heading", "РЕГУЛИРУЮЩАЯ СРЕДА", "", ""),
        (16, "triple", "Вид теплоносителя", value(form.field("Вид теплоносителя")), ""),
        (17, "pair", "Тип теплоисточника", shown_source, ""),
        (18, "pair", "Температурный график тепловой сети на вводе в объект",
         value(schedule[0]) + " / " + value(schedule[1]), ""),
        (19, "triple", "Перепад давления между под. и обр. трубопроводами на вводе",
         value(form.field("Перепад давления между под. и обр. трубопроводами на вводе", 0)),
         value(form.field("Перепад давления между под. и обр. трубопроводами на вводе", 1))),
        (20, "heading", "  СВЕДЕНИЯ О СИСТЕМАХ ТЕПЛОСНАБЖЕНИЯ ОБЪЕКТА", "", ""),
        (21, "pair", "Вид системы отопления", value(form.field("Вид системы отопления")), ""),
        (22, "wide", "Стат. давление системы отопления относительно теплопункта, м.вод.сб.", "",
         value(form.field("Стат. давление системы отопления относительно теплопункта, м.вод.сб."))),
        (23, "wide", "Расчетная температура наружного воздуха для системы отопления, С", "",
         value(form.field("Расчетная температура наружного воздуха для системы отопления, С"))),
        (24, "wide", "Ду трубопроводов в месте монтажа клапанов для системы отопления", "",
         value(form.field("Ду трубопроводов в месте монтажа клапанов для системы отопления"))),
        (25, "pair", "Вид системы ГВС", value(form.field("Вид системы ГВС")), ""),
        (26, "pair", "Температура горячей воды, С", value(form.field("Температура горячей воды, С")), ""),
        (27, "pair", "Наличие циркуляции в системе ГВС", value(form.field("Наличие циркуляции в системе ГВС")), ""),
        (28, "triple", "Давление на вводе водопровода", value(form.field("Давление на вводе водопровода", 0)),
         value(form.field("Давление на вводе водопровода", 1))),
        (29, "wide", "Ду трубопроводов в месте монтажа клапанов для системы ГВС", "",
         value(form.field("Ду трубопроводов в месте монтажа клапанов для системы ГВС"))),
        (30, "heading", "ДОПОЛНИТЕЛЬНЫЕ СВЕДЕНИЯ", "", ""),
        (31, "pair", "Прибор учета тепловой энергии производства:" if meter_on else
         "Без приборов учета тепловой энергии", value(maker) if meter_on else "", ""),
        (32, "full", "C организацей контроля систем регулирования с ПК, находящейся на объекте" if pc_on else
         "Без организации контроля систем регулирования с ПК, находящейся на объекте", "", ""),
        (33, "wide", "Габариты помещения для установки (Длинна/Ширина/Высота) в метрах", "",
         " " + " / ".join(value(f) for f in room)),
        (34, "wide", "Мин. габариты проемов для доставки к месту установки (ширина/высота) в метрах", "",
         " " + " / ".join(value(f) for f in opening)),
        (35, "heading", "ПРЕДЛОЖЕНИЕ ЗАКАЗЧИКА ПО СИСТЕМАМ РЕГУЛИРОВАНИЯ", "", ""),
    ]
    shown_free_text = form.memo().text().split("\n")
    if shown_free_text != free_text:
        raise StepFailed(f"the proposal field shows {shown_free_text}")
    run.hand_over(form.write, "questionnaire: individual heat point",
                  lambda report: check_questionnaire_sheet(report, "Опросник ИТП", rows, free_text, 36,
                                                           37 + len(free_text)))

    # Its "Выход" button.
    closes_enabling_hub(run, window, lambda: window.press("Выход"))

    # Another questionnaire opened in between changes nothing on this one.
    other = open_questionnaire(run, "Блочный тепловой пункт", BLOCK)
    closes_enabling_hub(run, other.window, other.window.close_by_box)
    form = open_questionnaire(run, "Индивидуальный тепловой пункт", INDIVIDUAL)
    found = Differences("the individual heat point's entries at the next opening")
    for number, kind, label, b, c in rows[3:]:
        if kind == "pair" and label in CUSTOMER_LABELS:
            found.equal(value(form.field(label)), b, label)
    found.equal(value(form.field("Вид теплоносителя")), "Пар", "heat carrier")
    found.equal(form.window.find("check box", "Установка приборов учета тепловой энергии").fresh().checked, meter_on,
                "meter check box")
    found.equal(form.memo().text().split("\n"), free_text, "proposal")
    found.raise_if_any()
    closes_enabling_hub(run, form.window, form.window.close_by_box)


# -- plate heat exchanger ------------------------------------------------------

def plate_exchanger(run):
    form = open_questionnaire(run, "Пластинчатый теплообменник", PLATE)
    window = form.window
    scheme = window.find("combo box", "Выберите схему присоединения системы ГВС к тепловым сетям.")
    loss = "Допустимые потери напора в теплообменнике"
    fill(form, typed=[(form.field("Наименование объекта"), "Школа № 3"),
                      (form.field("Тепловая нагрузка на отопление", 0), "0,35"),
                      (form.field("Конечная температура, С"), "60")],
         picked=[(form.field("Тепловая нагрузка на отопление", 1), "МВт"),
                 (form.field("Тепловая нагрузка на горячее водоснабжение", 1), "Гкал/час"),
                 (form.field(loss, 1, label_nth=0), "М.в,стб."),
                 (form.field("Максимальное рабочее давление", 1), "кг/см2"),
                 (scheme, "Двухступенчатая смешанная")])
    # All but one list chosen is still incomplete.
    form.write()
    run.program.expect_message(INCOMPLETE)
    window.pick(form.field(loss, 1, label_nth=1), "М.в,стб.")
    if form.memo().text():
        raise StepFailed("the additional requirements field is not empty at start")

    def triple(number, label, label_nth=0, unit=True):
        return (number, "triple", label, value(form.field(label, 0, label_nth)),
                value(form.field(label, 1, label_nth)) if unit else "")
    rows = [
        (1, "title", "Опросный лист пластинчатого теплообменника.", "", ""),
        (2, "date", None, "", ""),
        (3, "heading", "СВЕДЕНИЯ О ЗАКАЗЧИКЕ", "", ""),
    ] + customer_rows(form, 4) + [
        (10, "heading", "ТЕПЛОНОСИТЕЛЬ", "", ""),
        triple(11, "Тепловая нагрузка на отопление"),
        triple(12, "Тепловая нагрузка на горячее водоснабжение"),
        (13, "heading", "ГРЕЮЩАЯ СРЕДА", "", ""),
        triple(14, "Температура в подающем трубопроводе, С", unit=False),
        triple(15, "Температура в обратном трубопроводе, С", unit=False),
        triple(16, loss, 0),
        (17, "heading", "НАГРЕВАЕМАЯ СРЕДА", "", ""),
        triple(18, "Начальна температура, С", unit=False),
        triple(19, "Конечная температура, С", unit=False),
        triple(20, loss, 1),
        (21, "heading", "ТРЕБОВАНИЯ К ТЕПЛООБМЕННИКУ", "", ""),
        (22, "triple", "Схема присодинения ГВС к тепловым сетям", value(scheme), ""),
        triple(23, "Максимальное рабочее давление"),
        triple(24, "Максимальная рабочаа температура, С", unit=False),
        triple(25, "Запас теплообменника по поверхности, не менее %", unit=False),
        (26, "heading", "ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ", "", ""),
        (27, "triple", "", "", ""),
    ]
    run.hand_over(form.write, "questionnaire: plate heat exchanger, empty free text",
                  lambda report: check_questionnaire_sheet(report, "Опросник теплообменник", rows, [], 28, 30))

    # Its "Выход" button.
    closes_enabling_hub(run, window, lambda: window.press("Выход"))


# -- block heat point ---------------------------------------------------------

def block_heat_point(run):
    form = open_questionnaire(run, "Блочный тепловой пункт", BLOCK)
    window = form.window
    meter = window.find("check box", "Установка приборов учета тепловой энергии")
    maker = window.right_of(meter)
    boxes = [window.find("check box", name) for name in (
        "Автоматическое регулирование в системе отопления",
        "Автоматическое снижение расхода тепла на отопление в \"нерабочее\" время",
        "Автоматическое поддержание температуры горячей воды",
        "Автоматическое отключение циркуляционных насосов ГВС по времени")]
    fill(form, typed=[(form.field("Организация (предприятие)"), "ЗАО Блок"),
                      (form.field("На отопление", 0), "0,25"),
                      (form.field("Температурный график", 1), "65"),
                      (maker, "Теплоком")],
         picked=[(form.field("На отопление", 1), "МВт"), (form.field("На горячее водоснабжение", 1), "Гкал/час"),
                 (form.field("Греющая среда"), "Вода"), (form.field("Давление в подающей линии", 1), "Бар"),
                 (form.field("Давление в обратной линии", 1), "кг/см2"),
                 (form.field("Система отопления", 0), "Зависимая"),
                 (form.field("Система отопления", 1), "С насосами смешения"),
                 (form.field("Система горячего водоснабжения"), "Двухступенчатая смешанная"),
                 (form.field("Давление на вводе водопровода", 1), "Мпа"),
                 (form.field("Наличие циркуляции в системе ГВС"), "Да")])
    window.toggle(boxes[1], False)
    free_text = ["Шкаф управления с GSM-модемом", "Доставка до 1 мая"]
    window.type_lines(form.memo(), free_text)

    meter_on = meter.fresh().checked
    checked = [box.fresh().checked for box in boxes]
    texts = [
        ("С автоматической системой регулирования в системе отопления.",
         "Без автоматической системой регулирования в системе отопления."),
        ("С автоматическоим снижением расхода тепла на отопление в \"нерабочее\" время.",
         "Без автоматического снижения расхода тепла на отопление в \"нерабочее\" время."),
        ("С автоматическим поддержанием температуры горячей воды.",
         "Без автоматического поддержания температуры горячей воды."),
        ("С автоматическим отключением циркуляционных насосов ГВС по времени.",
         "Без автоматического отключения циркуляционных насосов ГВС по времени."),
    ]

    def triple(number, sheet_label, label, unit=True):
        return (number, "triple", sheet_label, value(form.field(label, 0)),
                value(form.field(label, 1)) if unit else "")
    room = "Габариты помещения для установки БТП (Длинна/Ширина/Высота) в метрах"
    opening = "Минимальные габариты проемов для доставки БТП к месту установки (ширина/высота) в метрах"
    rows = [
        (1, "title", "Опросный лист блочного теплового пункта.", "", ""),
        (2, "date", None, "", ""),
        (3, "heading", "СВЕДЕНИЯ О ЗАКАЗЧИКЕ", "", ""),
    ] + customer_rows(form, 4) + [
        (10, "heading", "ТЕПЛОВЫЕ НАГРУЗКИ", "", ""),
        triple(11, "Тепловая нагрузка на отопление", "На отопление"),
        triple(12, "Тепловая нагрузка на горячее водоснабжение", "На горячее водоснабжение"),
        (13, "triple", "Греющая среда", value(form.field("Греющая среда")), ""),
        (14, "triple", "Температурный график",
         " " + value(form.field("Температурный график", 0)) + " / " + value(form.field("Температурный график", 1)), ""),
        triple(15, "Давление в подающей линии", "Давление в подающей линии"),
        triple(16, "Давление в обратной линии", "Давление в обратной линии"),
        triple(17, "Система отопления", "Система отопления"),
        (18, "triple", "Система горячего водонабжения", value(form.field("Система горячего водоснабжения")), ""),
        (19, "triple", "Температура горячей воды, С", value(form.field("Температура горячей воды, С")), ""),
        triple(20, "Давление на вводе водопровода", "Давление на вводе водопровода"),
        (21, "triple", "Наличие циркуляции в системе", value(form.field("Наличие циркуляции в системе ГВС")), ""),
        (22, "heading", "ДОПОЛНИТЕЛЬНЫЕ ПАРАМЕТРЫ", "", ""),
        (23, "pair", "Прибор учета произодства", value(maker), "") if meter_on else
        (23, "full", "Без приборов учета.", "", ""),
    ] + [(24 + i, "full", on if is_on else off, "", "") for i, ((on, off), is_on) in enumerate(zip(texts, checked))] + [
        (28, "wide", "Габариты помещения для установки (Длинна/Ширина/Высота) в метрах", "",
         " " + " / ".join(value(form.field(room, i)) for i in range(3))),
        (29, "wide", "Мин. габариты проемов для доставки к месту установки (ширина/высота) в метрах", "",
         " " + " / ".join(value(form.field(opening, i)) for i in range(2))),
        (30, "heading", "ДОПОЛНИТЕЛЬНЫЕ ТРЕБОВАНИЯ", "", ""),
    ]
    run.hand_over(form.write, "questionnaire: block heat point",
                  lambda report: check_questionnaire_sheet(report, "Опросник БТП", rows, free_text, 31,
                                                           32 + len(free_text)))

    # Its close box.
    closes_enabling_hub(run, window, window.close_by_box)


SCENARIOS = [
    ("questionnaire: individual heat point filled in, written, «Выход» button, kept entries",
     individual_heat_point),
    ("questionnaire: plate heat exchanger, one list missing, written, «Выход» button", plate_exchanger),
    ("questionnaire: block heat point with check boxes, written, close box", block_heat_point),
]
