#!/usr/bin/env python3
"""Every QML item that draws text (Text, Label, TextEdit, TextArea) says how
its text is read: plain text, or markup that reaches it only through
Markup.contained() (outside names, addresses and titles must never be taken
for markup, and markup must load nothing). No page carries a colour of its
own: every colour comes from the style.

TextField and TextInput read their text as plain text only and are not looked at.

Usage: check_pages.py <qml folder>
Prints one line per problem and the count; exits 1 when there is any."""

import pathlib
import re
import sys

TEXT_TYPES = r'(?:[A-Za-z]\w*\.)?(?:Text|Label|TextEdit|TextArea)'
TEXT_ITEM = re.compile(r'^(\s*)(?:[\w.]+\s*:\s*|component\s+\w+\s*:\s*)?' + TEXT_TYPES + r'\s*\{\s*(?://.*)?$')
ONE_LINE_TEXT_ITEM = re.compile(r'(?:^\s*|[:{]\s*)' + TEXT_TYPES + r'\s*\{[^}]*\}')
TEXT_FORMAT = re.compile(r'^(\s*)textFormat\s*:\s*(?:\w+\.)?(\w+)')
INLINE_TEXT_FORMAT = re.compile(r'\btextFormat\s*:\s*(?:\w+\.)?(\w+)')
GUARDED_TEXT = re.compile(r'^\s*text\s*:\s*Markup\.contained\(')
MARKUP_FORMATS = ('RichText', 'StyledText')
TRAILING_COMMENT = re.compile(r'\s//[^"]*$')
HEX_COLOUR = re.compile(r'"#[0-9a-fA-F]{3,8}"')


def item_body(lines, number, indent):
    """The lines of the item opened at lines[number] with that indent, each
    with its indent, up to its closing brace."""
    body = []
    for inner in lines[number + 1:]:
        if not inner.strip():
            continue
        inner_indent = len(inner) - len(inner.lstrip())
        if inner.strip().startswith('}') and inner_indent == indent:
            break
        body.append((inner_indent, inner))
    return body


def without_comment(line):
    return TRAILING_COMMENT.sub('', line)


def format_problems(path, lines):
    """A text item's format must say plain or markup (a guess may take an
    outside text for markup), and markup comes only through Markup.contained()."""
    problems = []
    for number, line in enumerate(lines):
        where = f'{path}:{number + 1}'
        inline = INLINE_TEXT_FORMAT.search(without_comment(line))
        if not inline:
            continue
        value = inline.group(1)
        if value not in ('PlainText',) + MARKUP_FORMATS:
            problems.append(f'{where}: a text format that is not PlainText, RichText or StyledText')
            continue
        if value == 'PlainText':
            continue
        match = TEXT_FORMAT.match(line)
        if not match:
            # An item on one line: its text is on the same line.
            if 'Markup.contained(' not in without_comment(line):
                problems.append(f'{where}: markup that does not come through Markup.contained()')
            continue
        indent = len(match.group(1))
        opener = number - 1
        while opener >= 0 and (not lines[opener].strip()
                               or len(lines[opener]) - len(lines[opener].lstrip()) >= indent):
            opener -= 1
        if opener < 0:
            continue
        opener_indent = len(lines[opener]) - len(lines[opener].lstrip())
        siblings = [inner for inner_indent, inner in item_body(lines, opener, opener_indent)
                    if inner_indent == indent]
        if not any(GUARDED_TEXT.match(inner) for inner in siblings):
            problems.append(f'{where}: markup that does not come through Markup.contained()')
    return problems


def text_item_problems(path, lines):
    problems = []
    for number, line in enumerate(lines):
        one_line = ONE_LINE_TEXT_ITEM.search(without_comment(line))
        if one_line and 'textFormat' not in one_line.group(0):
            problems.append(f'{path}:{number + 1}: a text item without textFormat')
            continue
        match = TEXT_ITEM.match(line)
        if not match:
            continue
        indent = len(match.group(1))
        body = item_body(lines, number, indent)
        body_indent = body[0][0] if body else None
        has_format = any(inner_indent == body_indent and re.match(r'\s*textFormat\s*:', inner)
                         for inner_indent, inner in body)
        if not has_format:
            problems.append(f'{path}:{number + 1}: a text item without textFormat')
    return problems + format_problems(path, lines)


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
