#pragma once

// Stands in for the system browser in tests: register it with
// QDesktopServices::setUrlHandler(scheme, &recorder, "open") and it keeps
// every address handed over, in order, instead of opening it.

#include <QList>
#include <QObject>
#include <QUrl>

class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};
