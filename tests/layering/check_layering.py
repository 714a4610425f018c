#!/usr/bin/env python3
"""Checks that the client's code keeps its layers.

    check_layering.py <project root>

Fails, naming file and line, when
- a production source includes a header of a folder in a higher layer,
- a source names a project header by its bare name, or by a path relative to
  its own folder ("./x.h", "../x.h"), instead of its path from the project root
  (in quotes or in angle brackets alike),
- a library links a library of a higher layer, or libraries link each other
  in a circle (named directly, through a CMake variable or inside a generator
  expression such as $<LINK_ONLY:...> or $<TARGET_OBJECTS:...>),
- the updater reaches into the client beyond the Qt-free platform base, or
  the client into the updater.
"""
import os
import re
import sys

# Folder -> layer, from the bottom; the longest matching folder counts.
LAYERS = [
    ('platform', 1),
    ('commscore', 2),
    ('menus/model', 3),
    ('settings/model', 3),
    ('ui/framework', 4),
    ('menus', 5),
    ('settings/content', 5),
    ('settings', 5),
    ('ui/windows', 5),
    ('models', 6),
    ('ui/sessions', 7),
    ('ui/mainwindow', 8),
    ('app', 9),
]
# The updater stands apart: it uses only the Qt-free platform base.
UPDATER = 'updater'
PLATFORM_BASE_HEADERS = {'platform/Registry.h', 'platform/KnownFolders.h', 'platform/FileAccess.h'}
PLATFORM_BASE_LIBRARY = 'lumeris_platform_base'
# Folders whose sources are checked for bare-name includes as well.
OTHER_SOURCES = ['tests', 'bench', 'qml', 'translations']
SOURCE_EXT = ('.h', '.cpp', '.hpp', '.cc')
SKIP_DIRS = {'.git'}
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def layer_of(rel):
    best = None
    for folder, layer in LAYERS:
        if rel == folder or rel.startswith(folder + '/'):
            if best is None or len(folder) > len(best[0]):
                best = (folder, layer)
    return best


def walk(root, top, names=None, exts=SOURCE_EXT):
    for dp, dn, fn in os.walk(os.path.join(root, top)):
        dn[:] = sorted(d for d in dn if d not in SKIP_DIRS and not d.startswith('build'))
        for f in sorted(fn):
            if (names and f in names) or (not names and f.endswith(exts)):
                yield os.path.relpath(os.path.join(dp, f), root)


def check_includes(root, errors):
    tops = [folder for folder, _ in LAYERS if '/' not in folder] + ['ui', UPDATER] + OTHER_SOURCES
    tops = [t for t in dict.fromkeys(tops) if os.path.isdir(os.path.join(root, t))]
    files = [rel for top in tops for rel in walk(root, top)]
    headers = {}
    for rel in files:
        if rel.endswith(('.h', '.hpp')):
            headers.setdefault(os.path.basename(rel), rel)
    for rel in files:
        own = layer_of(rel)
        in_updater = rel.startswith(UPDATER + '/')
        for n, line in enumerate(open(os.path.join(root, rel), encoding='utf-8', errors='replace'), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1) or m.group(2)
            if target.startswith('./') or '..' in target.split('/'):
                # Resolve as the compiler would, so a higher layer reached this way is named too.
                resolved = os.path.normpath(os.path.join(os.path.dirname(rel), target))
                if os.path.isfile(os.path.join(root, resolved)):
                    errors.append(f'{rel}:{n}: "{target}" names a header relative to its own folder; '
                                  f'write its path from the project root, "{resolved}"')
                    target = resolved
                else:
                    errors.append(f'{rel}:{n}: "{target}" names a header relative to a folder; '
                                  'write its path from the project root')
                    continue
            if not os.path.isfile(os.path.join(root, target)):
                if os.path.basename(target) in headers:
                    errors.append(f'{rel}:{n}: "{target}" names a project header without its path from the '
                                  f'project root; write "{headers[os.path.basename(target)]}"')
                continue  # else a system or library header, such as <QString> or <memory>
            if rel.startswith(tuple(OTHER_SOURCES)):
                continue
            theirs = layer_of(target)
            if in_updater:
                if theirs and target not in PLATFORM_BASE_HEADERS:
                    errors.append(f'{rel}:{n}: the updater includes "{target}"; it may use only the '
                                  'platform base (' + ', '.join(sorted(PLATFORM_BASE_HEADERS)) + ')')
                continue
            if target.startswith(UPDATER + '/') and own:
                errors.append(f'{rel}:{n}: {own[0]}/ includes the updater\'s "{target}"')
                continue
            if own and theirs and theirs[1] > own[1]:
                errors.append(f'{rel}:{n}: {own[0]}/ (layer {own[1]}) includes "{target}" of '
                              f'{theirs[0]}/ (layer {theirs[1]}), a higher layer')


def strip_comments(text):
    return re.sub(r'#[^\n]*', lambda m: ' ' * len(m.group(0)), text)


# Commands that make a target use another library: the first argument is the target.
LINKING = re.compile(r'\b(target_link_libraries|target_sources|add_library)\(\s*([\w-]+)([^)]*)\)', re.IGNORECASE)
SETTING = re.compile(r'\b(?:set\(\s*([\w-]+)|list\(\s*(?:APPEND|PREPEND|INSERT)\s+([\w-]+)(?:\s+\d+)?)'
                     r'([^)]*)\)', re.IGNORECASE)
VARIABLE = re.compile(r'\$\{([\w-]+)\}')


def variables_of(text, inherited):
    """The variables a CMakeLists sets (each with every value it may take), over those of its parents."""
    variables = {name: list(values) for name, values in inherited.items()}
    for m in SETTING.finditer(text):
        name = m.group(1) or m.group(2)
        variables.setdefault(name, []).extend(m.group(3).split())
    return variables


def expand(items, variables, depth=0):
    """The words a list of arguments names, with variables and generator expressions opened."""
    words = []
    for item in items:
        for name in VARIABLE.findall(item):
            if depth < 8 and name in variables:
                words += expand(variables[name], variables, depth + 1)
        # $<$<BOOL:ON>:lib>, $<LINK_ONLY:lib>, $<TARGET_OBJECTS:lib>: every word inside may be a library.
        words += [w for w in re.split(r'[$<>:,;{}"\s]+', VARIABLE.sub(' ', item)) if w]
    return words


def check_libraries(root, errors):
    libraries = {}   # name -> (CMakeLists path, layer or None, folder)
    links = []       # (name, linked, CMakeLists path, line)
    tops = ['platform', 'commscore', 'menus', 'settings', 'ui', 'models', 'app', UPDATER]
    lists = [rel for top in tops if os.path.isdir(os.path.join(root, top))
             for rel in walk(root, top, names={'CMakeLists.txt'})]
    texts = {rel: strip_comments(open(os.path.join(root, rel), encoding='utf-8').read()) for rel in lists}
    scopes = {}  # folder -> variables seen there, inherited by its sub-folders

    def scope(folder):
        if folder not in scopes:
            parent = scope(os.path.dirname(folder)) if folder else {}
            path = os.path.join(root, folder, 'CMakeLists.txt')
            text = texts.get(os.path.join(folder, 'CMakeLists.txt') if folder else 'CMakeLists.txt')
            if text is None and os.path.isfile(path):
                text = strip_comments(open(path, encoding='utf-8').read())
            scopes[folder] = variables_of(text or '', parent)
        return scopes[folder]
    for rel, text in texts.items():
        folder = os.path.dirname(rel)
        for m in re.finditer(r'\badd_library\(\s*([\w-]+)', text, re.IGNORECASE):
            layer = layer_of(folder)
            libraries[m.group(1)] = (rel, layer, folder)
    for rel, text in texts.items():
        variables = scope(os.path.dirname(rel))
        for m in LINKING.finditer(text):
            line = text.count('\n', 0, m.start()) + 1
            for item in dict.fromkeys(expand(m.group(3).split(), variables)):
                if item in libraries and item != m.group(2):
                    links.append((m.group(2), item, rel, line))
    graph = {}
    for name, linked, rel, line in links:
        graph.setdefault(name, set()).add(linked)
        if name not in libraries:
            continue
        own, theirs = libraries[name][1], libraries[linked][1]
        own_folder, their_folder = libraries[name][2], libraries[linked][2]
        if own_folder.startswith(UPDATER):
            if not their_folder.startswith(UPDATER) and linked != PLATFORM_BASE_LIBRARY:
                errors.append(f'{rel}:{line}: the updater\'s {name} links {linked}; it may link only '
                              f'{PLATFORM_BASE_LIBRARY}')
            continue
        if their_folder.startswith(UPDATER):
            errors.append(f'{rel}:{line}: {name} links the updater\'s {linked}')
            continue
        if own and theirs and theirs[1] > own[1]:
            errors.append(f'{rel}:{line}: {name} ({own[0]}/, layer {own[1]}) links {linked} '
                          f'({theirs[0]}/, layer {theirs[1]}), a higher layer')
    # Circles of any length.
    state = {}

    def visit(node, path):
        state[node] = 1
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == 1:
                circle = path[path.index(nxt):] + [nxt] if nxt in path else [node, nxt]
                errors.append(f'{libraries.get(circle[0], ("CMakeLists.txt",))[0]}: libraries link each other: '
                              + ' -> '.join(circle))
            elif nxt not in state:
                visit(nxt, path + [nxt])
        state[node] = 2

    for node in sorted(graph):
        if node not in state:
            visit(node, [node])


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = os.path.abspath(sys.argv[1])
    errors = []
    check_includes(root, errors)
    check_libraries(root, errors)
    for e in errors:
        print(e)
    if errors:
        print(f'{len(errors)} layering error(s)')
        return 1
    print('layering: every include and link points downwards')
    return 0


if __name__ == '__main__':
    sys.exit(main())
