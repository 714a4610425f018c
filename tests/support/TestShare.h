#pragma once

// A session's share as the share windows see it through the names the core
// publishes: a numeric state, whether its preview is on, and start(bool).
// Records each start request; attach it to a session with attachTo.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

class TestShare : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(bool previewEnabled READ previewEnabled WRITE setPreviewEnabled NOTIFY previewEnabledChanged)

public:
    explicit TestShare(int state = 0, QObject *parent = nullptr)
        : QObject(parent)
        , m_state(state)
    {
    }

    // A share that goes detaches itself from its session.
    ~TestShare() override
    {
        if (m_session && m_session->property("share").value<QObject *>() == this)
            m_session->setProperty("share", QVariant());
    }

    int state() const { return m_state; }
    void setState(int state)
    {
        if (m_state == state)
            return;
        m_state = state;
        emit stateChanged();
    }
    bool previewEnabled() const { return m_previewEnabled; }
    void setPreviewEnabled(bool on)
    {
        if (m_previewEnabled == on)
            return;
        m_previewEnabled = on;
        emit previewEnabledChanged();
    }

    // Every start (true) and stop (false) asked for, in order.
    QList<bool> startRequests;

    Q_INVOKABLE void start(bool on) { startRequests.append(on); }

    // Makes share the session's share (null detaches the current one).
    static void attach(QObject *session, TestShare *share)
    {
        if (share)
            share->m_session = session;
        session->setProperty("share", QVariant::fromValue(static_cast<QObject *>(share)));
    }

signals:
    void stateChanged();
    void previewEnabledChanged();

private:
    QPointer<QObject> m_session;
    int m_state = 0;
    bool m_previewEnabled = true;
};
