#pragma once

// The updater takes its command line as wide strings; tests write theirs as
// Qt string lists.

#include <QStringList>

#include <string>
#include <vector>

inline std::vector<std::wstring> wideList(const QStringList &list)
{
    std::vector<std::wstring> out;
    for (const QString &item : list)
        out.push_back(item.toStdWString());
    return out;
}
