"""Input as a person gives it, through the X server: pointer clicks, keys and
typed text (xdotool), the window manager's close request (wmctrl), and the
clipboard (xclip)."""

import re
import subprocess
import time

DEFAULT_TIMEOUT = 10.0
_CLIPBOARD_SENTINEL = "podbor-e2e: nothing copied yet"


class StepFailed(AssertionError):
    pass


def wait_until(condition, timeout=DEFAULT_TIMEOUT, what="the expected state", interval=0.05):
    """Polls until condition() returns something true and returns it."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise StepFailed(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def _title_pattern(title):
    # xdotool matches names with POSIX extended expressions.
    return "^" + re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", title) + "$"


class Desktop:
    def __init__(self, env):
        self.env = env

    def run(self, argv, check=True, timeout=20, input_text=None):
        result = subprocess.run(argv, env=self.env, capture_output=True, timeout=timeout,
                                input=input_text.encode() if input_text is not None else None)
        if check and result.returncode != 0:
            raise StepFailed(f"{' '.join(argv)} failed: {result.stderr.decode(errors='replace').strip()}")
        return result

    # -- windows ------------------------------------------------------------

    def window_ids(self, title):
        """The shown windows carrying exactly this title."""
        result = self.run(["xdotool", "search", "--onlyvisible", "--name", _title_pattern(title)], check=False)
        return [int(line) for line in result.stdout.decode().split()]

    def wait_window(self, title, timeout=DEFAULT_TIMEOUT):
        return wait_until(lambda: self.window_ids(title), timeout, f"the window «{title}»")[0]

    def wait_window_gone(self, title, timeout=DEFAULT_TIMEOUT):
        wait_until(lambda: not self.window_ids(title), timeout, f"the window «{title}» to close")

    def request_close(self, window_id):
        """What a click on the title bar's close box does: the window manager
        asks the window to close."""
        self.run(["wmctrl", "-i", "-c", hex(window_id)])

    # -- input --------------------------------------------------------------

    def click(self, x, y):
        self.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1"])

    def park_pointer(self):
        """Moves the pointer out of the way, so no hovering changes what a window shows."""
        self.run(["xdotool", "mousemove", "0", "0"])

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "20", *keys])

    def type_text(self, text):
        if text:
            self.run(["xdotool", "type", "--delay", "6", "--", text], timeout=60)

    # -- clipboard ----------------------------------------------------------

    def mark_clipboard(self):
        """Puts a marker on the clipboard, so a copy that did not happen shows."""
        # xclip keeps serving the marker until another program takes the clipboard.
        subprocess.Popen(["xclip", "-selection", "clipboard", "-i"], env=self.env, stdin=subprocess.PIPE,
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).communicate(
            _CLIPBOARD_SENTINEL.encode(), timeout=10)

    def copied_text(self, timeout=3.0):
        """The clipboard's text once a copy replaced the marker; None when none did."""
        def read():
            result = self.run(["xclip", "-selection", "clipboard", "-o"], check=False)
            text = result.stdout.decode("utf-8") if result.returncode == 0 else None
            return None if text is None or text == _CLIPBOARD_SENTINEL else [text]
        try:
            return wait_until(read, timeout, "a copy to the clipboard")[0]
        except StepFailed:
            return None
