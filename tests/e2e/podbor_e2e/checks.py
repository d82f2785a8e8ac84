"""Comparisons that report every difference at once, not only the first."""

import datetime
import re

from .desktop import StepFailed


def run_dates():
    """Dates a report made during this run may carry (the run may pass midnight)."""
    today = datetime.date.today()
    return {d.strftime("%d.%m.%Y") for d in (today - datetime.timedelta(days=1), today)}


class Differences:
    def __init__(self, subject):
        self.subject = subject
        self.found = []

    def equal(self, actual, expected, where):
        if actual != expected:
            self.found.append(f"{where}: got {actual!r}, expected {expected!r}")

    def true(self, condition, what):
        if not condition:
            self.found.append(what)

    def matches(self, actual, pattern, where):
        match = re.fullmatch(pattern, actual)
        if not match:
            self.found.append(f"{where}: got {actual!r}, expected the form {pattern!r}")
        return match

    def date_line(self, actual, pattern, where):
        """A line with the date and time of making, the date being today's."""
        match = self.matches(actual, pattern, where)
        if match and match.group(1) not in run_dates():
            self.found.append(f"{where}: the date {match.group(1)} is not today's")

    def raise_if_any(self):
        if self.found:
            raise StepFailed(f"{self.subject}: {len(self.found)} difference(s):\n    " + "\n    ".join(self.found))
