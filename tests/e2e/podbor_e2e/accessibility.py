"""The program's windows as the accessibility bus shows them.

Where a control lies on the screen, what it shows (a field's text, a list's
chosen entry, a check box's state, whether it takes input), which windows are
up and what a message box says: the same tree a screen reader walks. Nothing
here sends input; clicks and keys go through the X server (desktop.py).
"""

import os

_atspi = None


def connect(env):
    """Binds this process to the session's buses; call once, before any query."""
    global _atspi
    os.environ["DISPLAY"] = env["DISPLAY"]
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    Atspi.init()
    _atspi = Atspi


class Control:
    """One node of the tree with what was read of it at one moment."""

    __slots__ = ("node", "role", "name", "x", "y", "width", "height", "_states")

    def __init__(self, node):
        self.node = node
        self.role = node.get_role_name()
        self.name = node.get_name() or ""
        try:
            rect = node.get_extents(_atspi.CoordType.SCREEN)
            self.x, self.y, self.width, self.height = rect.x, rect.y, rect.width, rect.height
        except Exception:
            self.x = self.y = self.width = self.height = 0
        self._states = node.get_state_set()

    def __repr__(self):
        return f"<{self.role} {self.name!r} at {self.x},{self.y} {self.width}x{self.height}>"

    def has(self, state_name):
        return self._states.contains(getattr(_atspi.StateType, state_name))

    @property
    def showing(self):
        return self.has("SHOWING") and self.width > 0 and self.height > 0

    @property
    def enabled(self):
        return self.has("ENABLED")

    @property
    def checked(self):
        return self.has("CHECKED")

    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def contains(self, x, y):
        return self.x <= x < self.x + self.width and self.y <= y < self.y + self.height

    def fresh(self):
        return Control(self.node)

    def text(self):
        """The whole text of a field or pane, as it holds it now."""
        text = self.node.get_text_iface()
        if text is None:
            raise AssertionError(f"{self} holds no text")
        return text.get_text(0, text.get_character_count())

    def children(self):
        result = []
        for i in range(self.node.get_child_count()):
            child = self.node.get_child_at_index(i)
            if child is not None:
                result.append(Control(child))
        return result


def _uncached(node):
    try:
        node.set_cache_mask(_atspi.Cache.NONE)
    except Exception:
        pass
    node.clear_cache()
    return node


def application(pid):
    desktop = _atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        try:
            if app.get_process_id() == pid:
                return _uncached(app)
        except Exception:
            continue
    return None


def top_levels(pid):
    """The program's windows that are up: frames, dialogs, message boxes."""
    app = application(pid)
    if app is None:
        return []
    windows = []
    for i in range(app.get_child_count()):
        node = app.get_child_at_index(i)
        if node is None:
            continue
        control = Control(node)
        if control.has("VISIBLE") and control.width > 0:
            windows.append(control)
    return windows


def descendants(control, only_showing=True):
    """Every control under this one, in tree order; hidden branches skipped."""
    found = []
    stack = [control]
    while stack:
        current = stack.pop()
        kids = current.children()
        if only_showing:
            kids = [k for k in kids if k.showing]
        found.extend(kids)
        stack.extend(reversed(kids))
    return found


def message_texts(box):
    """The texts of a message box: its labels that say something."""
    return [c.name for c in descendants(box) if c.role == "label" and c.name]
