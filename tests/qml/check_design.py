#!/usr/bin/env python3
"""The pages keep to the sizes of the visual design: a font size written as a
number is one of the type scale's (11 caption, 13 body, 15 subtitle,
20 title), a spacing written as a number is a multiple of 4, and a radius
written as a number is 4 (8 for cards and pills), 0, or half the size of an
item as wide as it is high (a circle). Sizes taken from the Metrics singleton
or from other items are no numbers here and pass.

The pages named in NOT_YET_ON_THE_DESIGN still carry sizes of their own; they
are held to the design once they are brought to it (take them off the list
then; the check fails on a listed page that has nothing left to hold back).

Usage: check_design.py <qml folder>
Prints one line per problem and the count; exits 1 when there is any."""

import pathlib
import re
import sys

TYPE_SCALE = (11, 13, 15, 20)
SPACING_STEP = 4
RADII = (0, 4, 8)

NOT_YET_ON_THE_DESIGN = {
    'windows/About/About.qml',
    'windows/CommunicationsWindow/SessionStage.qml',
    'windows/ConnectorNotification/ConnectorList.qml',
    'windows/Eula/EulaPage.qml',
    'windows/LiveMeeting/AlternateSettingsWindow.qml',
    'windows/LiveMeeting/LiveMeetingLoginWindow.qml',
    'windows/LoginWindow/LoginWindow.qml',
    'windows/MainWindow/AdvancedPresenceDialog.qml',
    'windows/MainWindow/BannerLink.qml',
    'windows/MainWindow/ErrorBanner.qml',
    'windows/MainWindow/MainHeader.qml',
    'windows/MainWindow/NavButton.qml',
    'windows/Notifications/CommunicationNotification.qml',
    'windows/PresenceRequestDialog/PresenceRequestItem.qml',
    'windows/QmlLoggerWindow/QmlLoggerWindow.qml',
    'windows/SessionDebugWindow/SessionDebugWindow.qml',
    'windows/Settings/SettingsItemDelegate.qml',
    'windows/StyleView/ItemGallery.qml',
    'windows/StyleView/StyleGallery.qml',
    'windows/StyleView/StyleView.qml',
    'windows/UpdateRequestDialog/UpdateRequestDialog.qml',
}

FONT_SIZE = re.compile(r'\bpixelSize\s*:\s*(.+)$')
SPACING = re.compile(r'(?<![\w.])(?:spacing|rowSpacing|columnSpacing)\s*:\s*(.+)$')
RADIUS = re.compile(r'(?<![\w.])radius\s*:\s*(.+)$')
# A number, or a choice between two numbers (`header ? 11 : 13`).
NUMBERS = re.compile(r'^(\d+(?:\.\d+)?)$|^[\w.!]+\s*\?\s*(\d+(?:\.\d+)?)\s*:\s*(\d+(?:\.\d+)?)$')
ITEM_SIZE = re.compile(r'^\s*(implicitWidth|width|implicitHeight|height|Layout\.preferredWidth|'
                       r'Layout\.preferredHeight)\s*:\s*(\d+(?:\.\d+)?)\s*$')


def numbers_of(value):
    # The value ends at the end of its statement (`Text { font.pixelSize: 12 }`).
    value = re.split(r'[;}]', value, maxsplit=1)[0].strip()
    match = NUMBERS.match(value)
    if not match:
        return []
    return [float(number) for number in match.groups() if number is not None]


def without_comment(line):
    # No QML string here holds "//", so the comment starts at the first one.
    return line.split('//', 1)[0].rstrip()


def circle_radii(lines, number):
    """The radii that make a circle of the item holding line `number`: half
    of each number it names as both its width and its height."""
    indent = len(lines[number]) - len(lines[number].lstrip())
    widths = set()
    heights = set()
    for step in (-1, 1):
        index = number + step
        while 0 <= index < len(lines):
            line = without_comment(lines[index])
            if line.strip():
                line_indent = len(line) - len(line.lstrip())
                if line_indent < indent:
                    break
                if line_indent == indent:
                    match = ITEM_SIZE.match(line)
                    if match:
                        kind = widths if 'idth' in match.group(1) else heights
                        kind.add(float(match.group(2)))
            index += step
    return {size / 2 for size in widths & heights}


def design_problems(path, lines):
    problems = []
    for number, raw in enumerate(lines):
        line = without_comment(raw)
        match = FONT_SIZE.search(line)
        if match:
            wrong = [n for n in numbers_of(match.group(1)) if n not in TYPE_SCALE]
            if wrong:
                problems.append(f'{path}:{number + 1}: a font size outside the type scale: {line.strip()}')
        match = SPACING.search(line)
        if match:
            wrong = [n for n in numbers_of(match.group(1)) if n % SPACING_STEP]
            if wrong:
                problems.append(f'{path}:{number + 1}: a spacing off the 4 px steps: {line.strip()}')
        match = RADIUS.search(line)
        if match:
            circles = circle_radii(lines, number)
            wrong = [n for n in numbers_of(match.group(1)) if n not in RADII and n not in circles]
            if wrong:
                problems.append(f'{path}:{number + 1}: a radius outside the design: {line.strip()}')
    return problems


def main():
    root = pathlib.Path(sys.argv[1])
    problems = []
    for path in sorted(root.rglob('*.qml')):
        name = path.relative_to(root).as_posix()
        found = design_problems(name, path.read_text(encoding='utf-8').split('\n'))
        if name in NOT_YET_ON_THE_DESIGN:
            if not found:
                problems.append(f'{name}: keeps to the design now: take it off the list')
            continue
        problems += found
    for name in sorted(NOT_YET_ON_THE_DESIGN):
        if not (root / name).exists():
            problems.append(f'{name}: listed, but there is no such page')
    for problem in problems:
        print(problem)
    print(f'{len(problems)} design problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
