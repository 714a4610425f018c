#pragma once

// Small file-system helpers for tests that build and compare folder trees.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace FileTree {

// Writes a file, creating its folders; false when it cannot be written.
bool writeFile(const QString &path, const QByteArray &content);
// The file's content, or "<missing>" when it cannot be read.
QByteArray readFile(const QString &path);
// Relative path -> content of every regular file below root; symbolic links
// as "-> target", folders as "<dir>", anything else as "<special>".
QMap<QString, QByteArray> snapshot(const QString &root);

} // namespace FileTree
