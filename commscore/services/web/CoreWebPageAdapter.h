#pragma once

// The core's adapter of a web-page action whose address the core completes
// later: when the action has run, continueAction hands the value for its
// address back through valueChanged on a later event-loop turn. Made by
// the action it serves when the web-page service allows adapters.

#include <QObject>
#include <QPointer>
#include <QString>

class CoreWebPageService;

class CoreWebPageAdapter : public QObject
{
    Q_OBJECT

public:
    // value: what the core completes the address with (the configured
    // value the action was made with); parent: the action.
    CoreWebPageAdapter(CoreWebPageService *source, const QString &value, QObject *parent);
    ~CoreWebPageAdapter() override;

    // The action ran: the value follows on a later turn.
    void continueAction();
    int continueCount() const { return m_continueCount; }

signals:
    // value: the address's value; flag: the core opens the page itself.
    void valueChanged(const QString &value, bool flag);

private:
    QPointer<CoreWebPageService> m_source;
    QString m_value;
    int m_continueCount = 0;
};
