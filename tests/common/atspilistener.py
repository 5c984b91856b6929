#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Calvento developers <developers@calvento.ch>
# SPDX-License-Identifier: GPL-3.0-or-later

# A screen reader's ears for the session tests: registers on the AT-SPI bus for the events Orca listens to,
# asks back for each event's object as Orca does, and writes one tab-separated line per event to stdout:
#   event <type> <detail1> <role> <name> <window role> <window name> <description>
# "ready" follows the registration. Commands on stdin: "tree <n>" writes "tree-begin <n>", the client's
# accessible tree as
#   tree <depth> <role> <name> <states, comma-separated>
# lines and then "tree-end <n>"; "quit" ends.
import sys

import pyatspi
from gi.repository import Atspi, GLib

# A sanitizer build on a busy machine answers slower than the library's 0.8 s, after which it calls the
# client hung.
Atspi.set_timeout(10000, 30000)

KINDS = (
    "object:children-changed",
    "object:property-change:accessible-name",
    "object:state-changed:focused",
    "object:state-changed:checked",
    "focus:",
    "window:activate",
    "window:create",
)
WINDOW_ROLES = {pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW,
                pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU}
STATES = (("focused", pyatspi.STATE_FOCUSED), ("selected", pyatspi.STATE_SELECTED),
          ("checked", pyatspi.STATE_CHECKED), ("focusable", pyatspi.STATE_FOCUSABLE),
          ("modal", pyatspi.STATE_MODAL), ("editable", pyatspi.STATE_EDITABLE),
          ("showing", pyatspi.STATE_SHOWING))


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def describe(node):
    try:
        return node.getRoleName(), clean(node.name)
    except Exception:
        return "?", ""


def window_of(node):
    try:
        while node is not None:
            if node.getRole() in WINDOW_ROLES:
                return describe(node)
            node = node.parent
    except Exception:
        pass
    return "", ""


def say(*fields):
    sys.stdout.write("\t".join(str(f) for f in fields) + "\n")
    sys.stdout.flush()


def heard(event):
    role, name = describe(event.source) if event.source is not None else ("?", "")
    window_role, window_name = window_of(event.source)
    try:
        description = clean(event.source.description) if event.source is not None else ""
    except Exception:
        description = ""
    say("event", event.type, event.detail1, role, name, window_role, window_name, description)


def client():
    # An application that does not answer in time (a busy client, one that ended) raises; it is skipped, and
    # the caller asks again.
    try:
        apps = list(pyatspi.Registry.getDesktop(0))
    except Exception:
        return None
    for app in apps:
        try:
            if app is not None and app.name.lower() == "calvento":
                return app
        except Exception:
            continue
    return None


def tree(number):
    def walk(node, depth):
        try:
            states = node.getState()
            marks = [label for label, state in STATES if states.contains(state)]
            role, name = describe(node)
            say("tree", depth, role, name, ",".join(marks))
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    walk(child, depth + 1)
        except Exception:
            pass

    say("tree-begin", number)
    try:
        app = client()
        if app is not None:
            walk(app, 0)
    finally:
        say("tree-end", number)


def command(source, condition):
    line = sys.stdin.readline()
    if not line or line.strip() == "quit":
        pyatspi.Registry.stop()
        return False
    # An exception here would end the watch, and with it every later command.
    try:
        words = line.split()
        if words and words[0] == "tree":
            tree(words[1] if len(words) > 1 else "0")
    except Exception as error:
        sys.stderr.write("atspilistener: %s\n" % error)
    return True


for kind in KINDS:
    pyatspi.Registry.registerEventListener(heard, kind)
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
GLib.idle_add(lambda: say("ready") and False)
pyatspi.Registry.start()
