#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Vornak developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""An accessibility client, as a screen reader is one: for each line on its
standard input it walks the accessible tree of the application with the given
pid over AT-SPI, reading every node's role, name and states, and the text and
the children of every node that is showing, and answers with one line: how
many nodes it read and how many of them are showing.
  atspi-reader.py PID
Debian's own python3 has the pyatspi package."""
import sys
import time

import pyatspi

# How long the application may take to join the accessibility bus.
JOIN_DEADLINE_S = 10


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, counts):
    counts[0] += 1
    node.getRole()
    node.name
    states = node.getState()
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    counts[1] += 1
    try:
        node.queryText().getText(0, -1)
    except NotImplementedError:
        pass
    for child in node:
        if child is not None:
            walk(child, counts)


def joined(pid):
    deadline = time.monotonic() + JOIN_DEADLINE_S
    while time.monotonic() < deadline:
        app = application(pid)
        if app is not None:
            return app
        time.sleep(0.05)
    sys.exit("atspi-reader: no application of pid %d on the accessibility bus" % pid)


def main():
    pid = int(sys.argv[1])
    app = None
    for _ in sys.stdin:
        if app is None:
            app = joined(pid)
        counts = [0, 0]
        walk(app, counts)
        print("%d nodes, %d showing" % (counts[0], counts[1]), flush=True)


if __name__ == "__main__":
    main()
