#!/usr/bin/env python3
"""Checks the layering that the build declares (build/layers.txt):

- the core platform library (db, report, spreadsheet, net, money, dates)
  includes nothing of the widgets library nor of any subsystem;
- the widgets library (ui, ime) includes no subsystem;
- a subsystem's rules include only the core library and the rules of the
  subsystems it depends on;
- a subsystem's windows include only its own subsystem and those it
  depends on;
- start-up and main include no window class header;
- the subsystems' dependencies form no cycle;
- the core library and the rules include no header of Qt's widgets or
  print support, whether named <QLabel> or <QtWidgets/QLabel>;
- no files include each other round in a circle (a header and its source
  are one file here, so a source including its own header is no circle).

Usage: check_layers.py <source dir> <layers.txt>
(QT_INCLUDE_DIR names Qt's include folder where it is not a usual one.)
"""
import os
import pathlib
import re
import sys

CORE_AREAS = {"db", "report", "spreadsheet", "net"}
WIDGET_AREAS = {"ui", "ime"}

root = pathlib.Path(sys.argv[1])
src = root / "src"
subsystems = {}
for line in pathlib.Path(sys.argv[2]).read_text().splitlines():
    if not line.strip():
        continue
    name, deps, rules = line.split("|")
    subsystems[name] = (deps.split(), set(rules.split()))

errors = []

# No cycle, and every dependency is a known subsystem.
def closure(name, path=()):
    if name in path:
        errors.append("dependency cycle: " + " -> ".join(path + (name,)))
        return set()
    out = set()
    for d in subsystems.get(name, ([], set()))[0]:
        if d not in subsystems:
            errors.append(f"{name} depends on unknown subsystem {d}")
            continue
        out |= {d} | closure(d, path + (name,))
    return out

reach = {s: closure(s) for s in subsystems}


def kind(rel):
    """('core'|'widgets'|'rules'|'windows'|'startup', subsystem) of a path under src/."""
    parts = rel.split("/")
    if parts[0] == "platform":
        if len(parts) == 2 or parts[1] in CORE_AREAS:
            return "core", None
        if parts[1] in WIDGET_AREAS:
            return "widgets", None
        return "unknown", None
    if len(parts) == 1:
        return "startup", None
    name = parts[0]
    if name not in subsystems:
        return "unknown", name
    stem = pathlib.PurePosixPath(parts[-1]).stem
    return ("rules" if stem in subsystems[name][1] else "windows"), name


# The headers of Qt's widgets and print support: every name in their include
# folders, less the few that only pass on a core or gui header of the same
# name (qaction.h); without Qt's headers at hand, the classes this program uses.
QT_UI_MODULES = ("QtWidgets", "QtPrintSupport")
QT_UI_FALLBACK = {
    "QAbstractButton", "QAbstractItemView", "QAbstractScrollArea", "QAbstractSpinBox", "QApplication",
    "QBoxLayout", "QButtonGroup", "QCalendarWidget", "QCheckBox", "QComboBox", "QCompleter", "QDateEdit",
    "QDateTimeEdit", "QDialog", "QDialogButtonBox", "QDockWidget", "QDoubleSpinBox", "QFileDialog",
    "QFormLayout", "QFrame", "QGraphicsView", "QGridLayout", "QGroupBox", "QHBoxLayout", "QHeaderView",
    "QInputDialog", "QItemDelegate", "QLabel", "QLayout", "QLineEdit", "QListView", "QListWidget",
    "QMainWindow", "QMenu", "QMenuBar", "QMessageBox", "QPlainTextEdit", "QProgressBar", "QPushButton",
    "QRadioButton", "QScrollArea", "QScrollBar", "QSizePolicy", "QSlider", "QSpinBox", "QSplitter",
    "QStackedWidget", "QStatusBar", "QStyle", "QStyleOption", "QStyledItemDelegate", "QSystemTrayIcon",
    "QTabBar", "QTabWidget", "QTableView", "QTableWidget", "QTextBrowser", "QTextEdit", "QTimeEdit",
    "QToolBar", "QToolButton", "QTreeView", "QTreeWidget", "QVBoxLayout", "QWidget", "QtWidgets",
    "QAbstractPrintDialog", "QPageSetupDialog", "QPrintDialog", "QPrintEngine", "QPrintPreviewDialog",
    "QPrintPreviewWidget", "QPrinter", "QPrinterInfo", "QtPrintSupport",
}


def qt_ui_headers():
    given = os.environ.get("QT_INCLUDE_DIR")
    roots = [given] if given else ["/usr/include/x86_64-linux-gnu/qt6", "/usr/include/qt6"]
    for r in roots:
        base = pathlib.Path(r)
        if not all((base / m).is_dir() for m in QT_UI_MODULES):
            continue
        others = set()
        for m in ("QtCore", "QtGui"):
            if (base / m).is_dir():
                others |= {p.name for p in (base / m).iterdir()}
        return {p.name for m in QT_UI_MODULES for p in (base / m).iterdir()} - others
    return QT_UI_FALLBACK


QT_UI_HEADERS = qt_ui_headers()


def qt_ui_header(target):
    module, _, name = target.rpartition("/")
    if module:
        return module in QT_UI_MODULES
    return target in QT_UI_HEADERS


include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
any_include = re.compile(r'^\s*#\s*include\s*[<"]([^">]+)[">]')
# The files by their name without extension (a header and its source are
# one), each with the files it includes: (target, including file, line).
graph = {}
for f in sorted(src.rglob("*")):
    if f.suffix not in (".h", ".cpp"):
        continue
    rel = f.relative_to(src).as_posix()
    fk, fs = kind(rel)
    if fk == "unknown":
        errors.append(f"{rel}: not in any declared library")
        continue
    node = graph.setdefault(rel.rsplit(".", 1)[0], [])
    for n, line in enumerate(f.read_text().splitlines(), 1):
        if fk in ("core", "rules"):
            q = any_include.match(line)
            if q and not (src / q.group(1)).exists() and qt_ui_header(q.group(1)):
                errors.append(f"{rel}:{n}: {fk} file includes Qt's widgets or print support <{q.group(1)}>")
                continue
        m = include.match(line)
        if not m:
            continue
        target = m.group(1)
        if "/" not in target and f.parent != src and (f.parent / target).exists():
            errors.append(f"{rel}:{n}: include \"{target}\" should name its area from src/")
            continue
        if not (src / target).exists():
            continue   # a generated or system header
        to = target.rsplit(".", 1)[0]
        if to != rel.rsplit(".", 1)[0]:
            node.append((to, rel, n, target))
        tk, ts = kind(target)
        where = f"{rel}:{n}: {fk} file includes {tk} header {target}"
        if fk == "core" and tk != "core":
            errors.append(where)
        elif fk == "widgets" and tk not in ("core", "widgets"):
            errors.append(where)
        elif fk == "rules" and not (tk == "core" or (tk == "rules" and (ts == fs or ts in reach[fs]))):
            errors.append(where)
        elif fk == "windows" and tk in ("rules", "windows") and not (ts == fs or ts in reach[fs]):
            errors.append(where + f" (subsystem {fs} does not depend on {ts})")
        elif fk == "startup" and tk == "windows" and target.endswith("form.h"):
            errors.append(where + " (start-up reaches windows through registrations only)")


def circles(graph):
    """The strongly connected components of more than one file (Tarjan's, without recursion)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, 0)]
        while work:
            v, i = work.pop()
            if i == 0:
                index[v] = low[v] = len(index)
                stack.append(v)
                on_stack.add(v)
            edges = [e[0] for e in graph.get(v, [])]
            for j in range(i, len(edges)):
                w = edges[j]
                if w not in index:
                    work.append((v, j + 1))
                    work.append((w, 0))
                    break
                if w in on_stack:
                    low[v] = min(low[v], index[w])
            else:
                if low[v] == index[v]:
                    part = []
                    while True:
                        w = stack.pop()
                        on_stack.discard(w)
                        part.append(w)
                        if w == v:
                            break
                    if len(part) > 1:
                        found.append(sorted(part))
                if work:
                    u = work[-1][0]
                    low[u] = min(low[u], low[v])
    return sorted(found)


for part in circles(graph):
    inside = set(part)
    lines = [f"    {rel}:{n} includes {target}" for v in part for (to, rel, n, target) in graph[v] if to in inside]
    errors.append("include circle: " + ", ".join(part) + "\n" + "\n".join(lines))

for e in errors:
    print(e)
print(f"{len(errors)} layering problem(s)" if errors else "layering holds")
sys.exit(1 if errors else 0)
