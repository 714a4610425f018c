#!/usr/bin/env python3
"""Runs check_design.py on small page folders, each holding one page, and
expects it to name the size outside the design, or to pass.

    test_check_design.py
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECK = os.path.join(HERE, 'check_design.py')
sys.path.insert(0, HERE)
from check_design import NOT_YET_ON_THE_DESIGN  # noqa: E402


def page(body):
    return 'import QtQuick 2.15\n\nItem {\n' + body + '}\n'


# (name, page body, text the output must hold; none: the check passes)
CASES = [
    ('sizes from the Metrics singleton',
     '    Text {\n        font.pixelSize: Metrics.captionPixelSize\n    }\n'
     '    Column {\n        spacing: Metrics.spacingSmall\n    }\n'
     '    Rectangle {\n        radius: Metrics.radius\n    }\n', None),
    ('the type scale as numbers',
     '    Text { font.pixelSize: 11 }\n    Text { font.pixelSize: 20 }\n', None),
    ('a font size between the steps',
     '    Text {\n        font.pixelSize: 12\n    }\n', 'windows/Page.qml:5: a font size outside the type scale'),
    ('a choice between sizes with one off the scale',
     '    Text {\n        font.pixelSize: header ? 11 : 14\n    }\n', 'windows/Page.qml:5: a font size'),
    ('spacing off the 4 px steps',
     '    ColumnLayout {\n        spacing: 2\n    }\n', 'windows/Page.qml:5: a spacing off the 4 px steps'),
    ('row spacing off the steps',
     '    GridLayout {\n        rowSpacing: 6\n    }\n', 'windows/Page.qml:5: a spacing'),
    ('spacing in steps of 4',
     '    Row {\n        spacing: 12\n    }\n    Row {\n        spacing: 0\n    }\n', None),
    ('a radius outside the design',
     '    Rectangle {\n        implicitWidth: 6\n        radius: 3\n    }\n',
     'windows/Page.qml:6: a radius outside the design'),
    ('a circle: half of an equal width and height',
     '    Rectangle {\n        implicitWidth: 32\n        implicitHeight: 32\n        radius: 16\n    }\n', None),
    ('a card radius',
     '    Rectangle {\n        radius: 8\n    }\n', None),
    ('a number in a comment only',
     '    Rectangle {\n        // radius: 3 would be too round\n        radius: Metrics.radius\n    }\n', None),
]


class CheckDesign(unittest.TestCase):
    def run_check(self, files):
        # The pages still off the design are there, off it, unless a case
        # writes one of them.
        pages = {name: page('    Text { font.pixelSize: 12 }\n') for name in NOT_YET_ON_THE_DESIGN}
        pages.update(files)
        with tempfile.TemporaryDirectory() as root:
            for name, text in pages.items():
                path = os.path.join(root, name)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, 'w', encoding='utf-8') as out:
                    out.write(text)
            result = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            return result.returncode, result.stdout

    def test_cases(self):
        for name, body, expected in CASES:
            with self.subTest(name):
                code, output = self.run_check({'windows/Page.qml': page(body)})
                if expected is None:
                    self.assertEqual(code, 0, output)
                else:
                    self.assertEqual(code, 1, output)
                    self.assertIn(expected, output)

    def test_listed_page_that_keeps_to_the_design_is_named(self):
        # A page of the list that no longer needs it: the list is kept short.
        code, output = self.run_check({'windows/About/About.qml': page('    Text { font.pixelSize: 13 }\n')})
        self.assertEqual(code, 1, output)
        self.assertIn('windows/About/About.qml: keeps to the design now', output)


if __name__ == '__main__':
    unittest.main()
