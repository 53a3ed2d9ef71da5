#!/usr/bin/python3
"""scripts/check-layers on a copy of the tree: the tree as it stands passes,
and each include planted below fails or passes as the layers say."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cc", ".cpp", ".inc", ".ipp")
ROOT = sys.argv.pop(1) if len(sys.argv) > 1 else os.getcwd()
CHECK = os.path.join(ROOT, "scripts", "check-layers")

# (file the include is planted in, the include, whether the check accepts it)
PLANTS = [
    ("rules/TCOMB.h", "server/CSMahJudge.h", False),
    ("rules/TCOMB.h", "lobby/LobbyRegistrar.h", False),
    ("server/CSMahJudge.h", "rules/TCOMB.h", True),
    ("server/CSMahJudge.h", "app/bridge/SysFunc.h", True),
    ("platform/engine/core/Node.h", "app/bridge/SysFunc.h", True),
    ("client/LCCFunc.h", "GUI/Source/GUI.h", True),
    ("GUI/Source/GUI.h", "config/CCfg.h", False),
    ("server/CSMahJudge.h", "GUI/Source/GUI.h", False),
    ("config/CCfg.h", "table/widgets/uiButton.h", True),
    ("table/widgets/uiButton.h", "config/CCfg.h", False),
    ("table/widgets/uiButton.h", "table/TableRegistrar.h", False),
    ("table/frame/MainWnd.h", "table/tiles/MahUI.h", True),
    ("table/area/uiGameArea.h", "table/frame/MainWnd.h", True),
    ("table/tiles/MahUI.h", "table/frame/MainWnd.h", False),
    ("table/cards/uiCard.h", "table/TableRegistrar.h", False),
    ("table/tiles/MahUI.h", "table/widgets/uiButton.h", True),
    ("app/flow/SceneIds.h", "table/TableRegistrar.h", False),
    ("tools/GameTranscript.h", "tests/server/MahTable.h", False),
    ("tools/GameTranscript.h", "lobby/LobbyRegistrar.h", True),
]


class CheckLayersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.copy = tempfile.mkdtemp(prefix="layers-")
        for top in {line.split()[0].split("/")[0] for line in layer_lines()}:
            if os.path.isdir(os.path.join(ROOT, top)):
                shutil.copytree(os.path.join(ROOT, top), os.path.join(cls.copy, top), ignore=not_source)
        shutil.copytree(os.path.join(ROOT, "scripts"), os.path.join(cls.copy, "scripts"))
        for top in ("tests", "bench"):
            os.mkdir(os.path.join(cls.copy, top))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.copy)

    def check(self):
        return subprocess.run([sys.executable, CHECK, self.copy], capture_output=True, text=True)

    def test_the_tree_as_it_stands_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(result.stdout, "")

    def test_each_planted_include_is_judged_by_the_layers(self):
        for source, include, accepted in PLANTS:
            with self.subTest(source=source, include=include):
                path = os.path.join(self.copy, source)
                self.assertTrue(os.path.exists(path), source)
                with open(path, encoding="utf-8") as text:
                    kept = text.read()
                try:
                    with open(path, "a", encoding="utf-8") as text:
                        text.write(f'#include "{include}"\n')
                    result = self.check()
                finally:
                    with open(path, "w", encoding="utf-8") as text:
                        text.write(kept)
                if accepted:
                    self.assertEqual(result.returncode, 0, result.stdout)
                else:
                    self.assertEqual(result.returncode, 1)
                    self.assertIn(f"{source}:", result.stdout)
                    self.assertIn(f"may not include {include}", result.stdout)

    def test_a_folder_missing_from_the_layers_includes_nothing_and_is_included_by_none(self):
        path = os.path.join(self.copy, "server", "CSMahJudge.h")
        with open(path, encoding="utf-8") as text:
            kept = text.read()
        try:
            with open(path, "a", encoding="utf-8") as text:
                text.write('#include "bench/Nowhere.h"\n#include "json/json.h"\n')
            result = self.check()
        finally:
            with open(path, "w", encoding="utf-8") as text:
                text.write(kept)
        self.assertEqual(result.returncode, 1)
        self.assertIn("may not include bench/Nowhere.h", result.stdout)
        self.assertNotIn("json/json.h", result.stdout)


def not_source(folder, names):
    return [name for name in names
            if not os.path.isdir(os.path.join(folder, name)) and not name.endswith(SOURCE_SUFFIXES)]


def layer_lines():
    with open(os.path.join(ROOT, "scripts", "layers"), encoding="utf-8") as lines:
        return [line for line in lines if line.split("#", 1)[0].strip()]


if __name__ == "__main__":
    unittest.main()
