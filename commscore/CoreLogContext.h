#pragma once

// The logging context a caller hands to a core operation that writes to the
// core's log: a category the core's records of that operation go under. A
// default-constructed context uses the core's own category.

#include <QString>

class CoreLogContext
{
public:
    CoreLogContext() = default;
    explicit CoreLogContext(const QString &category);

    // The category of the records; "core" for a default-constructed context.
    QString category() const;

private:
    QString m_category;
};
