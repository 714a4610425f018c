#pragma once

// Base of the client's add-in host: the core side of the add-ins. The core
// starts nothing of its own yet; it records that the host was started and
// which pages were requested, so a subclass may rely on the calls being safe.

#include <QObject>
#include <QPointer>

class CoreAddinHostBase : public QObject
{
    Q_OBJECT

public:
    explicit CoreAddinHostBase(QObject *parent = nullptr);
    ~CoreAddinHostBase() override;

    // Starts the add-in host; a second call changes nothing.
    virtual void startAddinHost();
    bool isAddinHostStarted() const { return m_started; }

    // The last page handed to onPageRequested, while it lives.
    QObject *lastRequestedPage() const { return m_lastPage.data(); }

public slots:
    virtual void onPageRequested(QObject *page);

private:
    bool m_started = false;
    QPointer<QObject> m_lastPage;
};
