#!/usr/bin/env python3
"""Runs check_layering.py on small trees, each with one way to break the layers.

    test_check_layering.py

Each case writes its files over a clean tree of three layers (platform, commscore,
ui/mainwindow) and expects the check to fail naming the offending line, or to pass.
"""
import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layering.py')

CLEAN = {
    'CMakeLists.txt': 'project(fixture)\n',
    'platform/Base.h': '#pragma once\n',
    'platform/Base.cpp': '#include "platform/Base.h"\n',
    'platform/CMakeLists.txt': 'add_library(lumeris_platform STATIC Base.cpp)\n',
    'commscore/Core.h': '#pragma once\n',
    'commscore/Core.cpp': '#include "commscore/Core.h"\n#include "platform/Base.h"\n',
    'commscore/CMakeLists.txt': 'add_library(lumeris_commscore STATIC Core.cpp)\n'
                                'target_link_libraries(lumeris_commscore PUBLIC lumeris_platform)\n',
    'ui/mainwindow/MainWindow.h': '#pragma once\n',
    'ui/mainwindow/MainWindow.cpp': '#include "ui/mainwindow/MainWindow.h"\n',
    'ui/mainwindow/CMakeLists.txt': 'add_library(lumeris_mainwindow STATIC MainWindow.cpp)\n'
                                    'target_link_libraries(lumeris_mainwindow PUBLIC lumeris_commscore)\n',
}

CORE_CPP = '#include "commscore/Core.h"\n'
CORE_LIB = 'add_library(lumeris_commscore STATIC Core.cpp)\n'
HIGHER_INCLUDE = 'commscore/Core.cpp:2: commscore/ (layer 2) includes "ui/mainwindow/MainWindow.h"'
HIGHER_LINK = 'commscore/CMakeLists.txt:{}: lumeris_commscore (commscore/, layer 2) links lumeris_mainwindow'

# (name, files written over the clean tree, lines the output must hold; none: the check passes)
CASES = [
    ('clean tree', {}, []),
    ('system and lower headers in angle brackets',
     {'commscore/Core.cpp': CORE_CPP + '#include <QString>\n#include <memory>\n#include <platform/Base.h>\n'}, []),
    ('quoted include of a higher layer',
     {'commscore/Core.cpp': CORE_CPP + '#include "ui/mainwindow/MainWindow.h"\n'}, [HIGHER_INCLUDE]),
    ('angle include of a higher layer',
     {'commscore/Core.cpp': CORE_CPP + '#include <ui/mainwindow/MainWindow.h>\n'}, [HIGHER_INCLUDE]),
    ('angle include of the layer above',
     {'platform/Base.cpp': '#include "platform/Base.h"\n#  include<commscore/Core.h>\n'},
     ['platform/Base.cpp:2: platform/ (layer 1) includes "commscore/Core.h"']),
    ('bare name in angle brackets',
     {'commscore/Core.cpp': CORE_CPP + '#include <MainWindow.h>\n'},
     ['commscore/Core.cpp:2: "MainWindow.h" names a project header without its path from the project root; '
      'write "ui/mainwindow/MainWindow.h"']),
    ('include relative to its own folder',
     {'commscore/Core.cpp': CORE_CPP + '#include "./Core.h"\n'},
     ['commscore/Core.cpp:2: "./Core.h" names a header relative to its own folder; '
      'write its path from the project root, "commscore/Core.h"']),
    ('angle include relative to its own folder',
     {'commscore/Core.cpp': CORE_CPP + '#include <./Core.h>\n'}, ['commscore/Core.cpp:2: "./Core.h" names a header']),
    ('include of a higher layer through ..',
     {'commscore/Core.cpp': CORE_CPP + '#include "../ui/mainwindow/MainWindow.h"\n'},
     ['commscore/Core.cpp:2: "../ui/mainwindow/MainWindow.h" names a header relative', HIGHER_INCLUDE]),
    ('.. inside a path from the root',
     {'commscore/Core.cpp': CORE_CPP + '#include "commscore/../ui/mainwindow/MainWindow.h"\n'},
     ['commscore/Core.cpp:2: "commscore/../ui/mainwindow/MainWindow.h" names a header relative']),
    ('link of a higher layer',
     {'commscore/CMakeLists.txt': CORE_LIB + 'target_link_libraries(lumeris_commscore PRIVATE lumeris_mainwindow)\n'},
     [HIGHER_LINK.format(2)]),
    ('link through a variable',
     {'commscore/CMakeLists.txt': CORE_LIB + 'set(libs lumeris_mainwindow)\n'
                                  'target_link_libraries(lumeris_commscore PRIVATE ${libs})\n'},
     [HIGHER_LINK.format(3)]),
    ('link through a variable of a variable set in the parent folder',
     {'CMakeLists.txt': 'project(fixture)\nset(ui_libs lumeris_mainwindow)\n',
      'commscore/CMakeLists.txt': CORE_LIB + 'list(APPEND libs lumeris_platform ${ui_libs})\n'
                                  'target_link_libraries(lumeris_commscore PRIVATE "${libs}")\n'},
     [HIGHER_LINK.format(3)]),
    ('link in a nested generator expression',
     {'commscore/CMakeLists.txt': CORE_LIB + 'target_link_libraries(lumeris_commscore PRIVATE '
                                  '$<$<BOOL:ON>:lumeris_mainwindow>)\n'},
     [HIGHER_LINK.format(2)]),
    ('link only',
     {'commscore/CMakeLists.txt': CORE_LIB + 'TARGET_LINK_LIBRARIES(lumeris_commscore\n'
                                  '    PRIVATE $<LINK_ONLY:lumeris_mainwindow>)\n'},
     [HIGHER_LINK.format(2)]),
    ('objects of a higher library as sources',
     {'commscore/CMakeLists.txt': CORE_LIB + 'target_sources(lumeris_commscore PRIVATE '
                                  '$<TARGET_OBJECTS:lumeris_mainwindow>)\n'},
     [HIGHER_LINK.format(2)]),
    ('objects of a higher library in add_library',
     {'commscore/CMakeLists.txt': 'add_library(lumeris_commscore STATIC Core.cpp $<TARGET_OBJECTS:lumeris_mainwindow>)\n'},
     [HIGHER_LINK.format(1)]),
]


class CheckLayering(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                for rel, text in {**CLEAN, **files}.items():
                    os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
                    with open(os.path.join(root, rel), 'w', encoding='utf-8') as f:
                        f.write(text)
                run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
                lines = run.stdout.splitlines()
                if not expected:
                    self.assertEqual(run.returncode, 0, run.stdout)
                    continue
                self.assertNotEqual(run.returncode, 0, run.stdout)
                for want in expected:
                    self.assertTrue(any(line.startswith(want) for line in lines),
                                    f'no line starting with {want!r} in:\n{run.stdout}')


if __name__ == '__main__':
    unittest.main()
