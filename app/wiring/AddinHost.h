#pragma once

// The client's add-in host over the core library's add-in side. The
// application makes it during start, routes page requests to it and starts
// it; the central wiring attaches it to each signed-in account and links its
// requests to the windows, and the release detaches it again.

#include "commscore/actions/CoreAddinHostBase.h"
#include "commscore/actions/CoreAddinValueSink.h"

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class AddinHost : public CoreAddinHostBase, public CoreAddinValueSink
{
    Q_OBJECT

public:
    explicit AddinHost(QObject *parent = nullptr);
    ~AddinHost() override;

    // The model of the add-ins whose notices the client shows (the core's
    // connectors, notificationKind true); null for the other kind, of which
    // the core has none.
    QObject *addinModel(bool notificationKind) const;

    // The signed-in account is gone: the add-ins let go of it.
    void detachAccount() override;

    // What the host was told last, for its owner's checks.
    bool styleFlag() const { return m_styleFlag; }
    int callMode() const { return m_callMode; }
    QVariantMap settingsValues() const { return m_settingsValues; }

signals:
    // An add-in asks for the client's main window.
    void showMainWindowRequested(bool activate);
    // An add-in asks for the client's current window (login or main).
    void showCurrentWindowRequested();
    // An add-in asks the sessions to follow the core's view mode.
    void viewModeRequested();
    // Requests of the add-ins to the account's session control.
    void addinRequestA();
    void addinRequestB(const QString &addinId, const QString &target, const QString &operation,
                       const QString &argument, int first, int second, bool flag);
    // A value of an add-in for the signed-in account.
    void accountSignal(const QVariant &value);
    // An add-in changed what the main window's selection shows.
    void selectionRefreshRequested();

public slots:
    void setStyleFlag(bool on);
    void onAppearanceDestroyed();
    void onSettingsValues(const QVariantMap &values) override;
    void onAccountValue(const QVariant &value) override;
    void onCallModeChanged(int mode);

private:
    bool m_styleFlag = false;
    int m_callMode = 0;
    QVariantMap m_settingsValues;
};
