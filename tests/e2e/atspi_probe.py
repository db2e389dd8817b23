#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader finds in the real program over AT-SPI: starts the
program in the caller's X and D-Bus session, types a run with xdotool,
pauses and resumes it with P and checks the names, roles and descriptions
of the windows and the news the program sends at pause, resume and end;
then Shift+F10's menu and its toggles, a view's news, the change dialog worked by keyboard
(the kind and the gas as radio groups, their checked states, the change
applied as chosen), Undo, and a second showing that opens without the
first one's news.

Usage: atspi_probe.py TAVROLIN1"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

# Only guards against a hang: every wait ends as soon as what it waits for
# is there.
LIMIT_SECONDS = 120

failures = []
news = []
focused_items = []  # menu items as they took the focus
item_states = {}  # each focused menu item's role and whether it was checked
box_events = []  # (box, "focus" or "caret") as the entry boxes tell them


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def find(root, role, name=None, starts=None):
    for node in walk(root):
        if node.getRoleName() != role:
            continue
        if name is not None and node.name != name:
            continue
        if starts is not None and not node.name.startswith(starts):
            continue
        return node
    return None


def program():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "tavrolin1":
            return application
    return None


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def on_event(event):
    try:
        source = event.source
        if source.getRoleName() == "notification" and event.detail1 == 1:
            news.append(source.name)
    except Exception:  # an object gone by the time the event is read
        pass


def on_focus(event):
    try:
        source = event.source
        if event.detail1 == 1 and "menu" in source.parent.getRoleName():
            focused_items.append(source.name)
            item_states[source.name] = (source.getRoleName(),
                                        source.getState().contains(pyatspi.STATE_CHECKED))
        if source.getRoleName() == "text" and event.detail1 == 1:
            box_events.append((source.name, "focus"))
    except Exception:
        pass


def on_caret(event):
    try:
        if event.source.getRoleName() == "text":
            box_events.append((event.source.name, "caret"))
    except Exception:
        pass


class Probe:
    """Each step runs when the one before it is done, polled on the main loop."""

    def __init__(self, app):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([app], env=env)
        self.steps = [self.parameter_window, self.run_paused, self.resumed,
                      self.run_ended, self.graph_window, self.menu_shown, self.menu_toggles,
                      self.view_told,
                      self.change_dialog, self.kind_chosen, self.gas_chosen,
                      self.changed_run_ended, self.undone, self.close, self.second_showing,
                      self.no_stale_news, self.close]
        self.heard = 0  # news heard before the second showing
        self.loop = GLib.MainLoop()

    def parameter_window(self):
        application = program()
        frame = application and find(application, "frame",
                                     "Hydrogen - Iodine - Hydrogen Iodide Equilibrium")
        if frame is None:
            return False
        boxes = [node.name for node in walk(frame) if node.getRoleName() == "text"]
        check(boxes == ["Hydrogen gas starting concentration (M)",
                        "Iodine gas starting concentration (M)",
                        "Hydrogen Iodide starting concentration (M)",
                        "Temperature (deg C )"], "the four boxes are named by their labels")
        window = subprocess.run(["xdotool", "search", "--name", frame.name],
                                capture_output=True, text=True).stdout.split()
        if not window:
            return False
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=True)
        subprocess.run(["xdotool", "type", "--delay", "40", "1"], check=True)
        for value in ("1", "0", "350"):
            key("Tab")
            subprocess.run(["xdotool", "type", "--delay", "40", value], check=True)
        key("Return")
        return True

    def run_paused(self):
        # A screen reader hears the first box's label as the window opens:
        # its focus is told before its caret moves. (The bus delivers the
        # later boxes' events only to a reader that has walked to them.)
        first = [kind for box, kind in box_events
                 if box == "Hydrogen gas starting concentration (M)"]
        check(first[:1] == ["focus"], "the first box tells of its focus before its caret: %r"
              % box_events)
        application = program()
        if find(application, "frame", "Graph of results") is None:
            return False
        key("p")
        return True

    def resumed(self):
        if not any(n.startswith("Paused at ") for n in news):
            return False
        key("p")
        return True

    def run_ended(self):
        return "Resumed" in news and any(n.startswith("The run has ended.") for n in news)

    def graph_window(self):
        graph = find(program(), "frame", "Graph of results")
        check(graph is not None, "the graph window is a frame named by its caption")
        plot = find(graph, "image", "Plot: Concentrations")
        check(plot is not None, "the plot is an image named by its view")
        check(plot is not None and plot.description.startswith(
            "At 350 °C: Q = 0 is below K = 46.5, so the net reaction runs forward."),
            "the plot's description summarises the curves")
        names = {node.name for node in walk(graph) if node.getRoleName() == "label"}
        check({"H2 0.227 mol/L", "I2 0.227 mol/L", "HI 1.547 mol/L"} <= names,
              "the final values are read with species and unit")
        check(news[0].startswith("Paused at ") and news[1] == "Resumed",
              "pause and resume are announced: %r" % news[:2])
        check(news[-1] == "The run has ended. H2 0.227 mol/L, I2 0.227 mol/L, "
              "HI 1.547 mol/L. K = 46.54, Q = 46.54.", "the end is announced: %r" % news[-1])
        key("shift+F10")
        return True

    # A popup menu is not in the tree: a screen reader hears of it through
    # the item that takes the focus as it opens.
    def menu_shown(self):
        if not focused_items:
            return False
        check(focused_items[0] == "Copy Picture",
              "Shift+F10 opens the context menu on its first item: %r" % focused_items)
        return True

    # Up from the first item wraps to the last, then climbs to the toggles.
    def menu_toggles(self):
        if "Fit to Screen" not in item_states:
            key("Up")
            return False
        check(item_states.get("Single-Key Shortcuts") == ("check box", True) and
              item_states.get("Projector Colours") == ("check box", False),
              "the menu's toggles are check boxes read with their state: %r" % item_states)
        key("Escape")
        return True

    def view_told(self):
        if "View: Q and K." not in news:
            key("3")
            return False
        key("1")
        return True

    def change_dialog(self):
        if find(program(), "dialog", "Change") is None:
            key("c")
            return False
        dialog = find(program(), "dialog", "Change")
        gases = [node for node in walk(dialog) if node.getRoleName() == "radio button"
                 and node.name in ("H2", "I2", "HI")]
        check([node.name for node in gases] == ["H2", "I2", "HI"] and
              gases[0].getState().contains(pyatspi.STATE_CHECKED),
              "the gas is a radio group, H2 checked")
        key("alt+r")
        return True

    def kind_chosen(self):
        remove = find(find(program(), "dialog", "Change"), "radio button", "Remove a gas")
        state = remove.getState()
        if not state.contains(pyatspi.STATE_FOCUSED):
            return False
        check(state.contains(pyatspi.STATE_CHECKED), "Alt+R gives the focus to a checked kind")
        key("Tab", "Down")
        return True

    def gas_chosen(self):
        iodine = find(find(program(), "dialog", "Change"), "radio button", "I2")
        state = iodine.getState()
        if not state.contains(pyatspi.STATE_FOCUSED):
            return False
        check(state.contains(pyatspi.STATE_CHECKED), "Down chooses the gas it moves to")
        key("Tab")
        subprocess.run(["xdotool", "type", "--delay", "40", "0.1"], check=True)
        key("Return")
        return True

    def changed_run_ended(self):
        if sum(n.startswith("The run has ended.") for n in news) < 2:
            return False
        plot = find(find(program(), "frame", "Graph of results"), "image", starts="Plot: ")
        check(plot is not None and "0.1 mol/L I2 was removed" in plot.description,
              "the change applied is the one chosen: %r" % (plot and plot.description[-160:]))
        key("ctrl+z")
        return True

    def undone(self):
        if not any(n.startswith("The change I2-0.1 is undone.") for n in news):
            return False
        key("Escape")  # one run again: no question
        return True

    def second_showing(self):
        self.heard = len(news)
        frame = find(program(), "frame", "Hydrogen - Iodine - Hydrogen Iodide Equilibrium")
        window = subprocess.run(["xdotool", "search", "--name", frame.name],
                                capture_output=True, text=True).stdout.split()
        subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], check=True)
        key("Return")
        return True

    def no_stale_news(self):
        graph = find(program(), "frame", "Graph of results")
        if graph is None or not graph.getState().contains(pyatspi.STATE_SHOWING):
            return False
        if not any(n.startswith("The run has ended.") for n in news[self.heard:]):
            return False
        check(all(n.startswith("The run has ended.") for n in news[self.heard:]),
              "a new showing opens with no news of the last: %r" % news[self.heard:])
        key("Escape")
        return True

    def close(self):
        if find(program(), "frame", "Graph of results") is not None:
            application = program()
            graph = find(application, "frame", "Graph of results")
            if graph.getState().contains(pyatspi.STATE_SHOWING):
                return False
        return True

    def tick(self):
        if self.steps and self.process.poll() is not None:
            return self.give_up()
        try:
            if self.steps and self.steps[0]():
                self.steps.pop(0)
        except Exception as error:  # the tree changes under the walk
            print("retrying after", error)
        if not self.steps:
            self.loop.quit()
            return False
        return True

    def give_up(self):
        status = self.process.poll()
        if status == 0:
            # The single-instance guard ends a copy at once, with status 0.
            check(False, "another copy of the program is running as this user: "
                  "this one ended at once")
        elif status is not None:
            check(False, "the program ended with status %d" % status)
        else:
            check(False, "timed out before: " + self.steps[0].__name__)
        self.loop.quit()
        return False

    def run(self):
        pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(on_caret, "object:text-caret-moved")
        GLib.timeout_add(200, self.tick)
        GLib.timeout_add_seconds(LIMIT_SECONDS, self.give_up)
        self.loop.run()
        self.process.kill()
        self.process.wait()


Probe(sys.argv[1]).run()
print("news:", news)
sys.exit(1 if failures else 0)
