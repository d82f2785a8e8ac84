"""The running program and its windows, driven as a person drives them.

A window is found by its title; its controls either by their place in the
window's client area (where the window has a fixed layout) or, where it lays
itself out, by what a person reads on the screen: the label beside a field,
the caption of a button, the entry a list shows. Input goes through the X
server; what the windows show is read back through the accessibility tree and
the clipboard.
"""

import time

from . import accessibility
from .desktop import StepFailed, wait_until

HUB_TITLE = 'Программа подбора оборудования произодства ОАО "Завод Орвит"'
MESSAGE_TITLE = "Подбор оборудования"
MESSAGE_ROLES = ("alert",)
FIELD_ROLES = ("text", "combo box", "spin button")


class Program:
    def __init__(self, session, desktop, executable):
        self.session = session
        self.desktop = desktop
        self.executable = executable
        self.process = None

    def start(self):
        env = dict(self.session.env)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
        })
        self.process = self.session.spawn("podbor", [self.executable], env=env, cwd=self.session.folders["home"])
        self.desktop.wait_window(HUB_TITLE, timeout=20)
        hub = self.window(HUB_TITLE, timeout=20)
        return hub

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.process is not None:
            self.session.forget(self.process)
            self.process = None

    def wait_exit(self, timeout=10.0):
        """The program's exit code once it has ended by itself."""
        process = self.process
        try:
            wait_until(lambda: process.poll() is not None, timeout, "the program to end")
            return process.returncode
        finally:
            self.stop()

    # -- windows ------------------------------------------------------------

    def find_window(self, title):
        for control in accessibility.top_levels(self.pid):
            if control.name == title and control.role not in MESSAGE_ROLES:
                return control
        return None

    def window(self, title, timeout=10.0):
        """The shown window of this title, once it stands still."""
        x_id = self.desktop.wait_window(title, timeout)
        frame = wait_until(lambda: self.find_window(title), timeout, f"the window «{title}» in the accessibility tree")
        # The window is placed right after it is shown: wait until it stays put.
        places = []
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            frame = frame.fresh()
            places = (places + [(frame.x, frame.y, frame.width, frame.height)])[-3:]
            if len(places) == 3 and len(set(places)) == 1 and frame.showing:
                break
            time.sleep(0.08)
        return Window(self, title, x_id, frame)

    def window_shown(self, title):
        return bool(self.desktop.window_ids(title))

    def open_message_boxes(self):
        """The program's message boxes that are up (they carry the program's title)."""
        return [c for c in accessibility.top_levels(self.pid)
                if c.role in MESSAGE_ROLES and c.name == MESSAGE_TITLE and c.showing]

    def message_box(self, timeout=10.0):
        return MessageBox(self, wait_until(self.open_message_boxes, timeout, "a message box")[0])

    def expect_message(self, text, timeout=10.0):
        """A message box saying exactly `text` is up; it is answered with OK."""
        box = self.message_box(timeout)
        texts = box.texts()
        box.press_ok()
        if texts != [text]:
            raise StepFailed(f"message box says {texts}, expected «{text}»")

    def expect_no_message(self, settle=0.3):
        time.sleep(settle)
        boxes = self.open_message_boxes()
        if boxes:
            box = MessageBox(self, boxes[0])
            texts = box.texts()
            box.press_ok()
            raise StepFailed(f"unexpected message box: {texts}")


class MessageBox:
    def __init__(self, program, control):
        self.program = program
        self.control = control

    def texts(self):
        return accessibility.message_texts(self.control)

    def press_ok(self):
        buttons = [c for c in accessibility.descendants(self.control) if c.role == "push button" and c.name == "OK"]
        if not buttons:
            raise StepFailed("the message box has no OK button")
        self.program.desktop.click(*buttons[0].centre)
        wait_until(lambda: not self.program.open_message_boxes(), 5, "the message box to close")


class Window:
    def __init__(self, program, title, x_id, frame):
        self.program = program
        self.desktop = program.desktop
        self.title = title
        self.x_id = x_id
        self.frame = frame
        self._controls = None

    # -- the window as a whole ----------------------------------------------

    def controls(self, refresh=False):
        """Every shown control, read once per layout."""
        if self._controls is None or refresh:
            self.frame = self.frame.fresh()
            self._controls = accessibility.descendants(self.frame)
        return self._controls

    def enabled(self):
        return self.frame.fresh().enabled

    def menu_bar(self):
        bars = [c for c in self.frame.children() if c.role == "menu bar"]
        return bars[0] if bars else None

    def client_origin(self):
        """Top-left corner of the client area: below the menu bar, if any."""
        bar = self.menu_bar()
        if bar is not None and bar.height > 0:
            return self.frame.x, bar.y + bar.height
        return self.frame.x, self.frame.y

    def client_size(self):
        left, top = self.client_origin()
        return self.frame.width, self.frame.y + self.frame.height - top

    def screen_point(self, x, y):
        left, top = self.client_origin()
        return left + x, top + y

    def click_client(self, x, y):
        self.desktop.click(*self.screen_point(x, y))

    def control_at(self, x, y, roles=None):
        """The innermost shown control under a point of the client area."""
        sx, sy = self.screen_point(x, y)
        hits = [c for c in self.controls() if c.contains(sx, sy) and (roles is None or c.role in roles)]
        if not hits:
            raise StepFailed(f"no control{' of role ' + '/'.join(roles) if roles else ''} at {x},{y} in «{self.title}»")
        return min(hits, key=lambda c: c.width * c.height)

    def close_by_box(self):
        self.desktop.request_close(self.x_id)
        self.wait_closed()

    def wait_closed(self, timeout=10.0):
        self.desktop.wait_window_gone(self.title, timeout)

    # -- finding controls as a person reads them ----------------------------

    def find(self, role, name=None, nth=0):
        """The nth control of a role (and name), counted in reading order."""
        hits = [c for c in self.controls() if c.role == role and (name is None or c.name == name)]
        hits.sort(key=lambda c: (c.y, c.x))
        if len(hits) <= nth:
            raise StepFailed(f"no {role} «{name}» in «{self.title}»")
        return hits[nth]

    def label(self, text):
        return self.find("label", text)

    def beside(self, label_text, nth=0, roles=FIELD_ROLES, label_nth=0):
        """The nth field to the right of a label, on the label's line."""
        return self.right_of(self.find("label", label_text, label_nth), nth, roles)

    def right_of(self, control, nth=0, roles=FIELD_ROLES):
        """The nth field to the right of a control, on its line."""
        top, bottom = control.y, control.y + control.height
        fields = [c for c in self.controls()
                  if c.role in roles and c.x >= control.x + control.width - 2
                  and c.y < bottom and c.y + c.height > top]
        fields.sort(key=lambda c: c.x)
        if len(fields) <= nth:
            raise StepFailed(f"no field {nth + 1} to the right of {control} in «{self.title}»")
        return fields[nth]

    def below(self, label_text, roles=FIELD_ROLES):
        """The field right under a label."""
        label = self.find("label", label_text)
        fields = [c for c in self.controls()
                  if c.role in roles and c.y >= label.y + label.height - 2
                  and c.x < label.x + label.width and c.x + c.width > label.x]
        if not fields:
            raise StepFailed(f"no field under «{label_text}» in «{self.title}»")
        return min(fields, key=lambda c: c.y)

    # -- acting -------------------------------------------------------------

    def type_into(self, field, text):
        """Replaces a field's text by typing, as a person does."""
        self.desktop.click(*field.centre)
        self.desktop.key("ctrl+a")
        if text:
            self.desktop.type_text(text)
        else:
            self.desktop.key("BackSpace")
        self._wait_text(field, text)

    def type_lines(self, pane, lines):
        """Replaces a multi-line field's text, line by line with Return between."""
        self.desktop.click(*pane.centre)
        self.desktop.key("ctrl+a", "BackSpace")
        for number, line in enumerate(lines):
            if number:
                self.desktop.key("Return")
            self.desktop.type_text(line)
        self._wait_text(pane, "\n".join(lines))

    @staticmethod
    def _wait_text(field, text):
        try:
            wait_until(lambda: field.text() == text, 10, "the typed text")
        except StepFailed:
            raise StepFailed(f"the field holds {field.text()!r} after typing {text!r}") from None

    def pick(self, combo, entry):
        """Opens a drop-down list and clicks one of its entries."""
        if combo.fresh().name == entry:
            return
        self.desktop.click(*combo.centre)

        def shown_entry():
            for listing in combo.children():
                if listing.role != "list" or not listing.showing:
                    continue
                for item in listing.children():
                    if item.name == entry and item.width > 0:
                        return listing, item
            return None
        listing, item = wait_until(shown_entry, 5, f"the entry «{entry}» in an opened list")
        width = min(item.width, listing.width)
        self.desktop.click(max(item.x, listing.x) + width // 2, item.y + item.height // 2)
        wait_until(lambda: combo.fresh().name == entry, 5, f"the list to show «{entry}»")

    def press(self, button):
        """Clicks a button, given as its caption or as the control itself."""
        if isinstance(button, str):
            button = self.find("push button", button)
        self.desktop.click(*button.centre)

    def toggle(self, check_box, checked):
        if check_box.fresh().checked != checked:
            self.desktop.click(*check_box.centre)
            wait_until(lambda: check_box.fresh().checked == checked, 5,
                       f"«{check_box.name}» to be {'checked' if checked else 'unchecked'}")

    def read_pane(self, pane):
        """A pane's whole text, as select all and copy put it on the clipboard."""
        self.desktop.mark_clipboard()
        self.desktop.click(*pane.centre)
        self.desktop.key("ctrl+a", "ctrl+c")
        text = self.desktop.copied_text(timeout=5.0)
        return "" if text is None else text

    def choose_menu(self, *path):
        """Clicks through the menu bar: a top-level item, then its entries."""
        bar = self.menu_bar()
        if bar is None:
            raise StepFailed(f"«{self.title}» has no menu bar")
        items = [c for c in bar.children() if c.name == path[0]]
        if not items:
            raise StepFailed(f"no menu «{path[0]}» in «{self.title}»")
        current = items[0]
        self.desktop.click(*current.centre)
        for name in path[1:]:
            def shown_entry(parent=current, wanted=name):
                for popup in parent.children():
                    for entry in popup.children():
                        if entry.name == wanted and entry.width > 0 and entry.has("SHOWING"):
                            return entry
                return None
            current = wait_until(shown_entry, 5, f"the menu entry «{name}»")
            self.desktop.click(*current.centre)
