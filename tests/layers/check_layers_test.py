#!/usr/bin/env python3
"""The layer check on small trees: what it refuses and what it lets pass.

Usage: check_layers_test.py <check_layers.py>
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1)

# One subsystem, shop, whose rules are rules.h and rules.cpp.
LAYERS = "shop||rules\n"

CLEAN = {
    "platform/db/store.h": "#include <QDate>\n#include <QString>\n",
    "platform/db/store.cpp": '#include "platform/db/store.h"\n#include <QtCore/QVariant>\n',
    "shop/rules.h": '#include "platform/db/store.h"\n#include <QColor>\n#include <QtGui/QFont>\n',
    "shop/rules.cpp": '#include "shop/rules.h"\n',
    # A window may use widgets; a source including its own header is no circle.
    "shop/listform.h": "#include <QLabel>\n#include <QtWidgets/QDialog>\n",
    "shop/listform.cpp": '#include "shop/listform.h"\n#include "shop/rules.h"\n#include <QPrinter>\n',
}


def run(files, qt_include=None):
    with tempfile.TemporaryDirectory() as d:
        root = pathlib.Path(d)
        for rel, text in files.items():
            path = root / "src" / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        (root / "layers.txt").write_text(LAYERS)
        env = dict(os.environ)
        if qt_include is not None:
            env["QT_INCLUDE_DIR"] = qt_include
        done = subprocess.run([sys.executable, CHECK, str(root), str(root / "layers.txt")],
                              capture_output=True, text=True, env=env)
        return done.returncode, done.stdout


class LayerCheck(unittest.TestCase):
    def test_a_clean_tree_passes(self):
        code, out = run(CLEAN)
        self.assertEqual((code, out.strip()), (0, "layering holds"))

    def test_widgets_and_print_support_are_refused_in_the_core_and_the_rules(self):
        with tempfile.TemporaryDirectory() as empty:
            # Qt's own headers where they are installed, and the list kept for where they are not.
            for qt in (None, empty):
                files = dict(CLEAN)
                files["shop/rules.h"] += "#include <QtWidgets/QLabel>\n"
                files["shop/rules.cpp"] += "#include <QPrinter>\n#include <QComboBox>\n"
                files["platform/db/store.cpp"] += "#include <QtPrintSupport/QPrinterInfo>\n#include <QWidget>\n"
                code, out = run(files, qt)
                where = "installed headers" if qt is None else "fallback list"
                self.assertEqual(code, 1, where)
                for line in ("shop/rules.h:4: rules file includes Qt's widgets or print support <QtWidgets/QLabel>",
                             "shop/rules.cpp:2: rules file includes Qt's widgets or print support <QPrinter>",
                             "shop/rules.cpp:3: rules file includes Qt's widgets or print support <QComboBox>",
                             "platform/db/store.cpp:3: core file includes Qt's widgets or print support "
                             "<QtPrintSupport/QPrinterInfo>",
                             "platform/db/store.cpp:4: core file includes Qt's widgets or print support <QWidget>"):
                    self.assertIn(line, out, where)
                self.assertIn("5 layering problem(s)", out, where)

    def test_files_including_each_other_round_are_reported_as_one_circle(self):
        files = dict(CLEAN)
        files["shop/editform.h"] = "#pragma once\n"
        files["shop/editform.cpp"] = '#include "shop/editform.h"\n#include "shop/pickform.h"\n'
        files["shop/pickform.h"] = '#include "shop/kinds.h"\n'
        files["shop/pickform.cpp"] = '#include "shop/pickform.h"\n'
        files["shop/kinds.h"] = '#include "shop/editform.h"\n'
        code, out = run(files)
        self.assertEqual(code, 1)
        self.assertIn("include circle: shop/editform, shop/kinds, shop/pickform\n"
                      "    shop/editform.cpp:2 includes shop/pickform.h\n"
                      "    shop/kinds.h:1 includes shop/editform.h\n"
                      "    shop/pickform.h:1 includes shop/kinds.h\n", out)
        self.assertIn("1 layering problem(s)", out)


if __name__ == "__main__":
    unittest.main()
