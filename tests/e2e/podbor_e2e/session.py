"""A private desktop for one run.

An X server on a free display, a window manager (so windows get their
title-bar close box), the accessibility bus, and folders of the run's own
(HOME, TMPDIR, the spreadsheet stand-in and what it keeps, a throwaway
LibreOffice profile). Every process started during the run is ended when the
session closes, also when the run fails: the session makes itself the
subreaper of its descendants, so even the detached ones (the stand-in the
program starts, the helpers the accessibility bus starts) come back to it.
"""

import ctypes
import importlib.util
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

_PR_SET_CHILD_SUBREAPER = 36
SCREEN = "1280x1024x24"

# Executables the run needs, by the package that brings them on Debian.
REQUIRED_TOOLS = {
    "Xvfb": "xvfb",
    "xdotool": "xdotool",
    "xclip": "xclip",
    "openbox": "openbox",
    "wmctrl": "wmctrl",
    "setxkbmap": "x11-xkb-utils",
    "dbus-daemon": "dbus-daemon",
    "dbus-send": "dbus-bin",
}
AT_SPI_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REAL_SOFFICE_CANDIDATES = ("/usr/lib/libreoffice/program/soffice", "/usr/bin/soffice")


class SessionError(RuntimeError):
    pass


def real_soffice():
    for path in REAL_SOFFICE_CANDIDATES:
        if os.access(path, os.X_OK):
            return path
    return None


def missing_prerequisites():
    """What this machine lacks for the run, as 'tool (package)' texts."""
    missing = [f"{tool} ({package})" for tool, package in REQUIRED_TOOLS.items() if not shutil.which(tool)]
    if not os.access(AT_SPI_LAUNCHER, os.X_OK):
        missing.append("at-spi-bus-launcher (at-spi2-core)")
    # Found, not imported: importing it would tie it to this process's buses.
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi (python3-pyatspi)")
    if not real_soffice():
        missing.append("soffice (libreoffice-calc)")
    return missing


def _become_subreaper():
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) != 0:
        raise SessionError("cannot become the subreaper of the run's processes")


def _children_of(pid):
    children = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read().decode("latin-1")
        except OSError:
            continue
        # The command name is in parentheses and may hold blanks.
        fields = stat[stat.rfind(")") + 2:].split()
        if len(fields) > 1 and int(fields[1]) == pid and fields[0] != "Z":
            children.append(int(entry))
    return children


def _reap_zombies():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


class Session:
    def __init__(self, stand_in_soffice):
        self.root = tempfile.mkdtemp(prefix="podbor-e2e-")
        self.folders = {}
        for name in ("home", "tmp", "runtime", "bin", "kept", "converted", "office-profile", "logs"):
            path = os.path.join(self.root, name)
            os.makedirs(path, mode=0o700)
            self.folders[name] = path
        self._stand_in_source = stand_in_soffice
        self._processes = []
        self.display = None
        self.bus_address = None
        self.env = None

    # -- life cycle ---------------------------------------------------------

    def __enter__(self):
        _become_subreaper()
        self._previous_handlers = {
            sig: signal.signal(sig, self._on_signal) for sig in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT)
        }
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    @staticmethod
    def _on_signal(signum, _frame):
        raise SystemExit(f"stopped by signal {signum}")

    def close(self):
        for process in reversed(self._processes):
            self._end_group(process)
        self._processes.clear()
        # Whatever was started detached came back to this process: end it too.
        for _ in range(20):
            orphans = _children_of(os.getpid())
            if not orphans:
                break
            for pid in orphans:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)
            _reap_zombies()
        _reap_zombies()
        for sig, handler in getattr(self, "_previous_handlers", {}).items():
            signal.signal(sig, handler)
        self._previous_handlers = {}

    def remove_folders(self):
        shutil.rmtree(self.root, ignore_errors=True)

    @staticmethod
    def _end_group(process, grace=3.0):
        if process.poll() is not None:
            return
        try:
            os.killpg(process.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            pass
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            pass

    # -- starting the desktop -----------------------------------------------

    def log_path(self, name):
        return os.path.join(self.folders["logs"], name + ".log")

    def spawn(self, name, argv, env=None, **kwargs):
        """Starts a process in a group of its own, its output in the run's logs."""
        log = open(self.log_path(name), "ab")
        try:
            process = subprocess.Popen(argv, env=env or self.env, stdin=subprocess.DEVNULL,
                                       stdout=kwargs.pop("stdout", log), stderr=log,
                                       start_new_session=True, **kwargs)
        finally:
            log.close()
        self._processes.append(process)
        return process

    def forget(self, process):
        """Ends a process started by spawn before the session closes."""
        self._end_group(process)
        if process in self._processes:
            self._processes.remove(process)

    def _start(self):
        base = {
            "PATH": os.pathsep.join([self.folders["bin"], "/usr/local/bin", "/usr/bin", "/bin"]),
            "HOME": self.folders["home"],
            "TMPDIR": self.folders["tmp"],
            "XDG_RUNTIME_DIR": self.folders["runtime"],
            "XDG_CONFIG_HOME": os.path.join(self.folders["home"], ".config"),
            "XDG_CACHE_HOME": os.path.join(self.folders["home"], ".cache"),
            "XDG_DATA_HOME": os.path.join(self.folders["home"], ".local", "share"),
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "PODBOR_E2E_KEPT": self.folders["kept"],
        }
        self.env = base
        self._install_stand_in()
        self._start_x_server()
        self._start_session_bus()
        self._start_accessibility_bus()
        self._start_window_manager()

    def _install_stand_in(self):
        target = os.path.join(self.folders["bin"], "soffice")
        shutil.copyfile(self._stand_in_source, target)
        os.chmod(target, 0o755)

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        try:
            self.spawn("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                                "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        finally:
            os.close(write_end)
        try:
            number = self._read_line(read_end, 15, "the X server did not start").strip()
        finally:
            os.close(read_end)
        self.display = ":" + number
        self.env["DISPLAY"] = self.display
        # Russian letters typed by xdotool come from the second group rather
        # than from keys remapped on the fly, which drops characters.
        subprocess.run(["setxkbmap", "-layout", "us,ru"], env=self.env, check=True, timeout=15)

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        try:
            self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                       pass_fds=(write_end,))
        finally:
            os.close(write_end)
        try:
            self.bus_address = self._read_line(read_end, 15, "the session bus did not start").strip()
        finally:
            os.close(read_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

    def _start_accessibility_bus(self):
        self.spawn("at-spi", [AT_SPI_LAUNCHER, "--launch-immediately"])
        self._wait(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, timeout=10).returncode == 0,
            15, "the accessibility bus did not start")

    def _start_window_manager(self):
        self.spawn("openbox", ["openbox", "--sm-disable"])
        self._wait(lambda: subprocess.run(["wmctrl", "-m"], env=self.env, capture_output=True,
                                          timeout=10).returncode == 0,
                   15, "the window manager did not start")

    @staticmethod
    def _read_line(fd, timeout, failure):
        data = b""
        deadline = time.monotonic() + timeout
        while not data.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise SessionError(failure)
            ready, _, _ = select.select([fd], [], [], remaining)
            if not ready:
                continue
            chunk = os.read(fd, 256)
            if not chunk:
                raise SessionError(failure)
            data += chunk
        return data.decode()

    @staticmethod
    def _wait(condition, timeout, failure):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.1)
        raise SessionError(failure)
