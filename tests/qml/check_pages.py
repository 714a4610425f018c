#!/usr/bin/env python3
"""Every QML text item of the pages and modules says how its text is read
(outside names, addresses and titles must never be taken for markup), and no
page carries a colour of its own: every colour comes from the style.

Usage: check_pages.py <qml folder>
Prints one line per problem and the count; exits 1 when there is any."""

import pathlib
import re
import sys

TEXT_ITEM = re.compile(r'^(\s*)(?:[\w.]+\s*:\s*|component\s+\w+\s*:\s*)?Text\s*\{\s*(?://.*)?$')
ONE_LINE_TEXT_ITEM = re.compile(r'(?:^|[:{]\s*)Text\s*\{[^}]*\}')
HEX_COLOUR = re.compile(r'"#[0-9a-fA-F]{3,8}"')


def text_item_problems(path, lines):
    problems = []
    for number, line in enumerate(lines):
        if ONE_LINE_TEXT_ITEM.search(line) and 'textFormat' not in line:
            problems.append(f'{path}:{number + 1}: a Text without textFormat')
            continue
        match = TEXT_ITEM.match(line)
        if not match:
            continue
        indent = len(match.group(1))
        body = None
        has_format = False
        for inner in lines[number + 1:]:
            if not inner.strip():
                continue
            inner_indent = len(inner) - len(inner.lstrip())
            if body is None:
                body = inner_indent
            if inner.strip().startswith('}') and inner_indent == indent:
                break
            if inner_indent == body and re.match(r'\s*textFormat\s*:', inner):
                has_format = True
        if not has_format:
            problems.append(f'{path}:{number + 1}: a Text without textFormat')
    return problems


def main():
    root = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(root.rglob('*.qml')):
        lines = path.read_text(encoding='utf-8').split('\n')
        problems += text_item_problems(path.relative_to(root), lines)
        if 'windows' in path.relative_to(root).parts:
            for number, line in enumerate(lines):
                if HEX_COLOUR.search(line):
                    problems.append(f'{path.relative_to(root)}:{number + 1}: a colour of its own')
    for problem in problems:
        print(problem)
    print(f'{len(problems)} page problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
