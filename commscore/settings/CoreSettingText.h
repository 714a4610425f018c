#pragma once

// A stored setting watched as text: the settings pages' text fields and
// choices that keep a text. textChanged follows every change of the stored
// text, from this object or from anywhere else (on a later event-loop turn,
// as for every watched value); a stored bool or number reads as its text.

#include "commscore/settings/CoreSettingValue.h"

#include <QString>

class CoreSettingText : public CoreSettingValue
{
    Q_OBJECT

public:
    CoreSettingText(const StoredSettingKey &key, const QString &defaultText, const QObject *context,
                    QObject *parent = nullptr);
    ~CoreSettingText() override;

    QString text() const { return value().toString(); }
    // Stores the text; false when the store refused it.
    bool setText(const QString &text) { return setValue(text); }

signals:
    void textChanged(const QString &text);
};
