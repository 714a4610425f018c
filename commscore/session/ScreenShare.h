#pragma once

// A share of a screen or a window of the other side, with the title the
// sharer's side gives what it shares.

#include "commscore/session/ShareBase.h"

#include <QString>

class ScreenShare : public ShareBase
{
    Q_OBJECT

public:
    explicit ScreenShare(const QString &title = QString(), QObject *parent = nullptr);
    ~ScreenShare() override;

    QString title() const { return m_title; }
    // Control API.
    void setTitle(const QString &title) { m_title = title; }

private:
    QString m_title;
};
