#pragma once

// The action that opens a configured web page of the provider in the
// client: the main window's hub, a session's page and the banner. Its
// address is the configured template completed with a fixed set of query
// items (the configured site values, the client, the application, the UI
// language) and, for a call, with the data of the calling party that the
// session's web-pop source holds. A session's page opens only once that
// data is there; the source's changes open it again.

#include "menus/actions/UiAction.h"

#include <QPointer>

class CoreWebPopSource;

class WebPopAction : public UiAction
{
    Q_OBJECT

public:
    // Query keys of the address.
    static const char *const siteKeys[3];
    static const char *const clientKey;
    static const char *const clientValue;
    static const char *const applicationKey;
    static const char *const languageKey;
    static const char *const callerKeys[3];
    static const char *const sourceKey;

    // source: the web-pop source the page follows (a call session's), or
    // null for a page without one.
    WebPopAction(const QString &text, bool fillPlaceholder, CoreAccount *account, CoreWebPopSource *source,
                 QObject *owner);
    ~WebPopAction() override;

    bool isEnabled() const override;

protected:
    QUrl resolveUrl(const QString &value, bool flag) const override;
    void onTriggered() override;

private:
    void refreshFromSource();
    // The resolved template with the query items added.
    QUrl buildUrl(const QString &address) const;

    QPointer<CoreWebPopSource> m_source;
    const bool m_hasSource;
};
