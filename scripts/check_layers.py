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
- the subsystems' dependencies form no cycle.

Usage: check_layers.py <source dir> <layers.txt>
"""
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


include = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
for f in sorted(src.rglob("*")):
    if f.suffix not in (".h", ".cpp"):
        continue
    rel = f.relative_to(src).as_posix()
    fk, fs = kind(rel)
    if fk == "unknown":
        errors.append(f"{rel}: not in any declared library")
        continue
    for n, line in enumerate(f.read_text().splitlines(), 1):
        m = include.match(line)
        if not m:
            continue
        target = m.group(1)
        if "/" not in target and f.parent != src and (f.parent / target).exists():
            errors.append(f"{rel}:{n}: include \"{target}\" should name its area from src/")
            continue
        if not (src / target).exists():
            continue   # a generated or system header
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

for e in errors:
    print(e)
print(f"{len(errors)} layering problem(s)" if errors else "layering holds")
sys.exit(1 if errors else 0)
