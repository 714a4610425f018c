#pragma once

// The core keeps one object of each kind of per-account part (a service, a
// source, a state record) as a direct child of its owner, made on first
// use. `make` constructs the part for the owner (a lambda in the part's own
// member function, so a private constructor stays private).

#include <QObject>
#include <QString>

template <typename Part, typename Owner, typename Make>
Part *attachedPart(Owner *owner, Make make)
{
    if (!owner)
        return nullptr;
    if (auto *part = owner->template findChild<Part *>(QString(), Qt::FindDirectChildrenOnly))
        return part;
    return make(owner);
}
