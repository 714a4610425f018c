#pragma once

// Whether a program that handles a name (a link scheme) is registered with
// the system and present on this machine. The check reads the registry and
// the file system and changes nothing.
//
// Where it looks, in this order, until one place finds an installed program:
//   1. the user's list of programs chosen to open the name (the "MRUList"
//      value of ...\Explorer\FileExts\<name>\OpenWithList under the current
//      user): its letters name values holding program files, tried in order;
//      the first non-empty one decides this place;
//   2. the name's class registration under the classes root, and
//   3. the user's own class registration (Software\Classes\<name>): each
//      counts only with an icon entry ("DefaultIcon") and an open command
//      ("shell\open\command"), both non-empty; the icon's program is tested;
//   4. for handlerCheckName() only: the user's start-up commands
//      (...\CurrentVersion\Run) whose value name contains "Lumeris"; the last
//      non-empty one decides.
//
// A program is found when the text names an existing file, when its bare
// name (without ".exe") is on the search path or in a direct sub-folder of
// a program folder (/opt, /usr/local and the folder that
// $LUMERIS_PROGRAM_FOLDER names), or when the user's applications folder
// holds its ".desktop" entry or a folder of its name.

#include <QStandardPaths>
#include <QString>

// The name the UI controller asks about: the client's own link scheme.
QString handlerCheckName();

// False for an empty name.
bool hasInstalledHandler(const QString &name);
// An icon entry or a program value: "program" or "program,icon index".
bool isIconProgramInstalled(const QString &entry);
bool isProgramInstalled(const QString &program);
// Whether QStandardPaths::locate finds the name.
bool locateApplicationEntry(const QString &name, QStandardPaths::StandardLocation location,
                            QStandardPaths::LocateOptions options);
