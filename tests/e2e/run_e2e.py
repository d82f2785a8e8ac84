#!/usr/bin/python3
"""End-to-end run of the built program in a real X server.

    run_e2e.py PATH_TO_PODBOR [--keep] [--only WORD]

Starts a private X server with a window manager and the accessibility bus,
drives the program with real input events, catches every report the program
hands to the spreadsheet application with a stand-in "soffice", converts them
all with the real LibreOffice and compares their cells with what the windows
showed. Exit code 0 when everything held, 1 when something failed, 77 when
this machine lacks the X server, LibreOffice or another tool the run needs.
"""

import argparse
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # nothing written into the source tree

from podbor_e2e import (scenarios_feasibility, scenarios_hostile, scenarios_hub,  # noqa: E402
                        scenarios_questionnaires, scenarios_selection)
from podbor_e2e import scenarios_list  # noqa: E402
from podbor_e2e import scenarios_summary  # noqa: E402
from podbor_e2e.run import Run  # noqa: E402
from podbor_e2e.session import Session, missing_prerequisites  # noqa: E402

SKIP = 77


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("podbor", help="the built program")
    parser.add_argument("--keep", action="store_true", help="keep the run's folder (logs, kept workbooks)")
    parser.add_argument("--only", help="run only the scenarios whose name holds this text")
    args = parser.parse_args()

    missing = missing_prerequisites()
    if missing:
        print("SKIPPED: the end-to-end run needs a real X server and LibreOffice, and this machine lacks: "
              + ", ".join(missing) + ". Install them with `scripts/setup.sh test` (Debian packages).", flush=True)
        return SKIP
    if not os.access(args.podbor, os.X_OK):
        print(f"the program {args.podbor} is not built", flush=True)
        return 1

    scenarios = (scenarios_hub.SCENARIOS + scenarios_selection.SCENARIOS + scenarios_feasibility.SCENARIOS
                 + scenarios_list.SCENARIOS
                 + scenarios_summary.SCENARIOS
                 + scenarios_questionnaires.SCENARIOS + scenarios_hostile.SCENARIOS + scenarios_hub.EXIT_SCENARIOS)
    if args.only:
        scenarios = [s for s in scenarios if args.only in s[0]]

    started = time.monotonic()
    session = Session(os.path.join(HERE, "soffice_stand_in.py"))
    with session:
        print(f"      desktop {session.display}, folder {session.root}", flush=True)
        run = Run(session, os.path.abspath(args.podbor))
        for name, body in scenarios:
            run.scenario(name, body)
        run.program.stop()
        try:
            run.check_reports()
        except Exception as error:
            run.failures.append(f"converting the reports: {error}")
            print(f"FAIL  converting the reports: {error}", flush=True)
    failed = bool(run.failures)
    if failed or args.keep:
        print(f"      the run's logs and workbooks are kept in {session.root}", flush=True)
    else:
        session.remove_folders()

    print(f"{len(scenarios)} scenarios and {len(run.reports)} reports in {time.monotonic() - started:.0f} s; "
          f"{len(run.failures)} failure(s)", flush=True)
    for failure in run.failures:
        print("  - " + failure.split("\n")[0], flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
