#pragma once

// The one object of a kind that an owner (an account) keeps as a direct
// child: found when it exists, made by make(owner) on first use, so each
// part of the account is made once and goes with it.

#include <QObject>
#include <QString>

template <typename Part, typename Make>
Part *accountChild(QObject *owner, Make make)
{
    if (!owner)
        return nullptr;
    if (auto *existing = owner->findChild<Part *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return make(owner);
}
