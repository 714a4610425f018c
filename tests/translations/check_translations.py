#!/usr/bin/env python3
"""Fails when a user-visible text is missing from a language, is left
unfinished or obsolete there, or loses a placeholder in translation; when
the translation files no longer match the texts of the sources; and when
lupdate warns about a source (a text it files under another context than the
code translates it with, for one).

Usage: check_translations.py <source root> <lupdate> [language ...]
(by default the client's six languages)
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["de", "en", "es", "fr", "it", "pl"]
# The translation files and the source folders lupdate reads for each.
KINDS = {
    "lumeris": (["app", "ui", "menus", "settings", "models", "commscore"], "cpp,h"),
    "lumeris_qml": (["qml"], "qml,js"),
}
PLACEHOLDER = re.compile(r"%(?:L?\d+|n)")


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def key(context, message):
    return (context, message.findtext("source") or "", message.findtext("comment"))


def forms(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.iter("numerusform")]
    return [translation.text or ""]


def check_file(path, problems):
    keys = set()
    for context, message in messages(path):
        keys.add(key(context, message))
        source = message.findtext("source") or ""
        kind = message.find("translation").get("type")
        where = f"{os.path.basename(path)}: {context}: {source[:60]!r}"
        if kind in ("unfinished", "obsolete", "vanished"):
            problems.append(f"{where}: {kind}")
            continue
        wanted = sorted(set(PLACEHOLDER.findall(source)))
        for text in forms(message):
            if not text.strip():
                problems.append(f"{where}: empty translation")
            elif sorted(set(PLACEHOLDER.findall(text))) != wanted:
                problems.append(f"{where}: placeholders {wanted} became {sorted(set(PLACEHOLDER.findall(text)))}")
    return keys


def current_keys(root, lupdate, kind, work, problems):
    folders, extensions = KINDS[kind]
    folders = [folder for folder in folders if os.path.isdir(os.path.join(root, folder))]
    target = os.path.join(work, kind + ".ts")
    # Includes name their file from the project root.
    run = subprocess.run([lupdate, "-silent", "-locations", "none", "-I", root, "-extensions", extensions, *folders,
                          "-ts", target], cwd=root, check=True, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True)
    # With -silent lupdate writes only its warnings.
    prefix = os.path.abspath(root) + os.sep
    for line in run.stderr.splitlines():
        if line.strip():
            problems.append("lupdate: " + line.strip().replace(prefix, ""))
    return {key(context, message) for context, message in messages(target)}


def main():
    root, lupdate = sys.argv[1], sys.argv[2]
    languages = sys.argv[3:] or LANGUAGES
    problems = []
    with tempfile.TemporaryDirectory() as work:
        for kind in KINDS:
            wanted = current_keys(root, lupdate, kind, work, problems)
            for language in languages:
                path = os.path.join(root, "translations", f"{kind}_{language}.ts")
                have = check_file(path, problems)
                for context, source, _ in sorted(wanted - have):
                    problems.append(f"{os.path.basename(path)}: {context}: {source[:60]!r}: missing")
    for problem in problems:
        print(problem)
    print(f"{len(problems)} translation problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
