#pragma once

// The client's listener for the core library's process events; the
// application registers it at the end of its construction.
//
// When a stored setting cannot be written, the user is told once per run,
// in a box that names the settings folder; the client goes on working with
// the values it holds.

#include "commscore/CoreListener.h"

#include <QPointer>

class MessageBoxDialog;
class QString;

class CoreEventListener : public CoreListener
{
public:
    CoreEventListener();
    ~CoreEventListener() override;

    void onCoreEvent(int event, const QString &detail) override;

    // The box that says settings cannot be saved, while it is open.
    MessageBoxDialog *settingsNotSavedBox() const { return m_settingsNotSavedBox.data(); }
    static QString settingsNotSavedText(const QString &folder);

private:
    bool m_settingsNotSavedTold = false;
    QPointer<MessageBoxDialog> m_settingsNotSavedBox;
};
