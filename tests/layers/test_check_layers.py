#!/usr/bin/env python3
"""The layers check rejects each kind of wrong arrow in a small house, and passes a sound one."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import check_layers  # noqa: E402

FIXTURE = Path(__file__).parent / "fixture"


class CheckLayersTest(unittest.TestCase):
    def test_each_wrong_arrow_is_named(self):
        errors = check_layers.check(FIXTURE / "table.md", FIXTURE / "src")
        self.assertEqual(errors, [
            "high/High.cpp:2: includes side/Side.h: high (level 1) may not use side (level 1), "
            "the arrow points sideways",
            "low/Low.h:2: includes high/High.h: low (level 0) may not use high (level 1), the arrow points up",
            "stray/Stray.cpp: its folder is not in the layer table",
            "circle between folders: high, low, side",
        ])
        self.assertEqual(check_layers.main(["check_layers.py", str(FIXTURE / "table.md"), str(FIXTURE / "src")]), 1)

    def test_downward_includes_and_nested_libraries_pass(self):
        with tempfile.TemporaryDirectory() as home:
            src = Path(home)
            (src / "low").mkdir()
            (src / "low" / "views").mkdir()
            (src / "low" / "inner").mkdir()
            (src / "low" / "Low.h").write_text("#pragma once\n")
            (src / "low" / "inner" / "Inner.h").write_text('#include "low/Low.h"\n')
            # A views library includes its parent folder, which is below it.
            (src / "low" / "views" / "View.cpp").write_text('#include "low/inner/Inner.h"\n#include <QWidget>\n')
            table = src / "table.md"
            table.write_text("<!-- The layers test reads the rows -->\n| 0 | `low` | x |\n| 1 | `low/views` | y |\n")
            self.assertEqual(check_layers.check(table, src), [])
            (src / "low" / "Low.h").write_text('#include "low/views/View.cpp"\n')
            self.assertEqual(len(check_layers.check(table, src)), 2)  # up, and the circle it closes


if __name__ == "__main__":
    unittest.main()
