#pragma once

// A condition on one property of a core object, for menus and their
// providers: the property's current value (as a bool for kind code 1, a text
// for 10, an object for 39) and a signal when its truth changes. Made as a
// child of the object whose lifetime it shares.

#include "commscore/CorePropertyWatcher.h"

class CorePropertyCondition : public CorePropertyWatcher
{
    Q_OBJECT

public:
    // kindCode: the meta-type number of the property (QMetaType::Bool,
    // QMetaType::QString, QMetaType::QObjectStar).
    CorePropertyCondition(QObject *subject, const QByteArray &propertyName, int kindCode, QObject *parent);
    ~CorePropertyCondition() override;

    // True while the property holds a true bool, a text or an object.
    bool state() const;

signals:
    void stateChanged(bool state);

private slots:
    void onValueChanged();

private:
    bool m_state = false;
};
