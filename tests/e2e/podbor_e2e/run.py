"""One end-to-end run: the program under a private desktop, a list of
scenarios that each start and end at the hub, and the reports they produced
checked once LibreOffice has converted them all."""

import os
import time
import traceback

from . import accessibility
from .desktop import Desktop, StepFailed, wait_until
from .program import MessageBox, Program
from .reports import ReportShelf, convert_all
from .session import real_soffice

TASK_TITLES = (
    "Регулирующий гидроэлеватор", "Запорно-регулирующий клапан", "Клапан смесительный трехходовой",
    "Регулятор давления и перепада", "Технико-экономическое обоснование", "Опросный лист индивидульного теплового пункта",
    "Опросный лист блочного теплового пункта", "Опросный лист пластинчатого теплообменника", "Контакты",
    "Информация о заводе",
)


class Run:
    def __init__(self, session, executable):
        self.session = session
        self.desktop = Desktop(session.env)
        self.program = Program(session, self.desktop, executable)
        self.shelf = ReportShelf(session.folders["kept"])
        self.reports = []  # (report, checker)
        self.failures = []
        self._hub = None
        accessibility.connect(session.env)

    # -- the program between scenarios --------------------------------------

    @property
    def hub(self):
        if not self.program.running():
            self._hub = self.program.start()
        return self._hub

    def restart(self):
        self.program.stop()
        self._hub = None

    def at_rest(self):
        """The hub takes input and no other window of the program is up."""
        if not self.program.running():
            return False
        if self.program.open_message_boxes():
            return False
        if any(self.program.window_shown(title) for title in TASK_TITLES):
            return False
        return self._hub is not None and self._hub.enabled()

    def wait_hub_enabled(self):
        wait_until(lambda: self.hub.enabled(), 5, "the hub to take input again")

    # -- scenarios ----------------------------------------------------------

    def scenario(self, name, body):
        if self.program.running() and not self.at_rest():
            self.restart()
        started = time.monotonic()
        try:
            self.hub  # started if it is not running
            body(self)
        except Exception as error:
            self.failures.append(f"{name}: {error}")
            print(f"FAIL  {name} ({time.monotonic() - started:.1f} s): {error}", flush=True)
            if not isinstance(error, StepFailed) and not isinstance(error, AssertionError):
                traceback.print_exc()
            self._describe_screen()
            self.restart()
            return
        print(f"ok    {name} ({time.monotonic() - started:.1f} s)", flush=True)

    def _describe_screen(self):
        try:
            if self.program.running():
                print("      windows up:", accessibility.top_levels(self.program.pid), flush=True)
        except Exception:
            pass

    # -- reports ------------------------------------------------------------

    def reports_folder(self):
        # The session's runtime folder is private, so reports go there.
        return os.path.join(self.session.folders["runtime"], "podbor-reports")

    def hand_over(self, press, label, checker):
        """Presses a report button and catches the workbook the program hands over."""
        before = self.shelf.records()
        press()
        # A message box instead of a workbook ends the wait at once.
        wait_until(lambda: self.shelf.records() - before or self.program.open_message_boxes(), 15,
                   "a workbook handed to the spreadsheet")
        boxes = self.program.open_message_boxes()
        if boxes:
            box = MessageBox(self.program, boxes[0])
            texts = box.texts()
            box.press_ok()
            raise StepFailed(f"{label}: a message box came instead of a workbook: {texts}")
        report = self.shelf.wait_new(before)
        report.label = label
        expected_folder = self.reports_folder()
        if report.arguments != ["--calc", "-n", report.handed]:
            raise StepFailed(f"{label}: the spreadsheet was started with {report.arguments}")
        if os.path.dirname(report.handed) != expected_folder or not report.handed.endswith(".xlsx"):
            raise StepFailed(f"{label}: the workbook {report.handed} is not in {expected_folder}")
        if not report.copied:
            raise StepFailed(f"{label}: the handed workbook {report.handed} did not exist")
        if os.stat(expected_folder).st_mode & 0o777 != 0o700:
            raise StepFailed(f"{label}: the reports folder {expected_folder} is open to other users")
        self.program.expect_no_message()
        self.reports.append((report, checker))
        return report

    def check_reports(self):
        if not self.reports:
            return
        seconds = convert_all(self.session, real_soffice(), [r for r, _ in self.reports])
        print(f"      LibreOffice converted {len(self.reports)} workbook(s) in {seconds:.1f} s", flush=True)
        for report, checker in self.reports:
            try:
                checker(report)
            except Exception as error:
                self.failures.append(f"{report.label}: {error}")
                print(f"FAIL  {report.label}: {error}", flush=True)
                if not isinstance(error, (StepFailed, AssertionError)):
                    traceback.print_exc()
                continue
            print(f"ok    {report.label}", flush=True)
