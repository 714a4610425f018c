#pragma once

// One place a core menu row's action can go to: a kind (a ContactProperties
// kind, such as the work or the mobile number) and the value there (the
// number itself). Copied freely.

#include <QMetaType>
#include <QString>

class CoreMenuTarget
{
public:
    CoreMenuTarget() = default;
    CoreMenuTarget(int kind, const QString &value) : m_kind(kind), m_value(value) {}

    int kind() const { return m_kind; }
    QString value() const { return m_value; }

private:
    int m_kind = 0;
    QString m_value;
};

Q_DECLARE_METATYPE(CoreMenuTarget)
