#pragma once

// One action as the actions provider hands it to the client: the core action
// id (CoreAction::Kind), an integer parameter and a value. Copied freely.

#include <QMetaType>
#include <QVariant>

class CoreActionValue
{
public:
    CoreActionValue() = default;
    CoreActionValue(int id, int parameter, const QVariant &value);

    int id() const { return m_id; }
    int parameter() const { return m_parameter; }
    QVariant value() const { return m_value; }

private:
    int m_id = 0;
    int m_parameter = 0;
    QVariant m_value;
};

Q_DECLARE_METATYPE(CoreActionValue)
