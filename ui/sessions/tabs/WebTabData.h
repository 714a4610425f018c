#pragma once

#include "ui/sessions/tabs/TabData.h"

#include <QString>

// A web page shown as a tab beside the communication tabs: the address the
// tab's page loads. The communications window manager makes one per web tab
// and redirects it when the add-ins ask; the page binds its view to url.
class WebTabData : public TabData
{
    Q_OBJECT
    Q_PROPERTY(QString url READ url WRITE setUrl NOTIFY urlChanged)

public:
    explicit WebTabData(const QString &url, QObject *parent = nullptr);
    ~WebTabData() override;

    QString url() const { return m_url; }
    void setUrl(const QString &url);

    // Tab titles come from outside (add-ins, pages): one line, bounded, so
    // that a long or multi-line title cannot stretch the tab bar.
    static QString oneLineTitle(const QString &title);
    static constexpr int maxTitleLength = 200;

signals:
    void urlChanged(const QString &url);

private:
    QString m_url;
};
