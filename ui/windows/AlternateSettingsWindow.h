#pragma once

// The settings window of the meeting-guest client: the settings model's
// pages, published to the page as "settingsModel", under the title
// "<application> Settings". A language change titles it again.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>
#include <QSize>
#include <QString>

class SettingsModel;

class AlternateSettingsWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QString applicationName READ applicationName CONSTANT)

public:
    // The model is not owned; it may go before the window does.
    explicit AlternateSettingsWindow(SettingsModel *settingsModel, QWindow *parent = nullptr);
    ~AlternateSettingsWindow() override;

    static QString pageUrl();
    static QSize defaultSize();
    // The window's title for the application's name, in the current language.
    static QString titleFor(const QString &applicationName);

    QString applicationName() const;

protected:
    bool event(QEvent *event) override;

private:
    void applyTitle();
};
