/*
 * Serves one HTML file from the program's resources whatever the path, or an empty body if it
 * cannot be opened.
 */
#include "commscore/provider/ProviderHubPage.h"

#include <QFile>

ProviderHubPage::ProviderHubPage(QObject *parent)
    : ProviderLocalPages("hub test page", parent)
{
}

QByteArray ProviderHubPage::page(const QByteArray &) const
{
    QFile page(QStringLiteral(":/commscore/hub/index.html"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}
