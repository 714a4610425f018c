#!/usr/bin/env python3
"""The page check names exactly the text items of its fixture that are marked
"// expected: <what it says>", and fails on them."""

import pathlib
import re
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
FIXTURES = HERE / 'fixtures'
EXPECTED = re.compile(r'// expected: (.*)$')


class CheckPagesTest(unittest.TestCase):
    def test_names_the_marked_lines(self):
        expected = set()
        for path in sorted(FIXTURES.rglob('*.qml')):
            for number, line in enumerate(path.read_text(encoding='utf-8').split('\n')):
                match = EXPECTED.search(line)
                if match:
                    expected.add(f'{path.relative_to(FIXTURES)}:{number + 1}: {match.group(1)}')
        self.assertTrue(expected)
        run = subprocess.run([sys.executable, str(HERE / 'check_pages.py'), str(FIXTURES)],
                             capture_output=True, text=True)
        named = set(run.stdout.splitlines()[:-1])
        self.assertEqual(named, expected)
        self.assertEqual(run.returncode, 1)


if __name__ == '__main__':
    unittest.main()
