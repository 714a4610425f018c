#pragma once

#include <QObject>

class QWidget;

// Lets the application hide, delete or close every registered widget dialog
// at once: on the release of the signed-in account (dismiss) and on sign-out
// or exit (close). Registered widgets are reached only through connections,
// so a widget that is gone is simply no longer reached.
class WindowDismissalRelay : public QObject
{
    Q_OBJECT

public:
    explicit WindowDismissalRelay(QObject *parent = nullptr);

signals:
    void hideWindows();
    void closeWindows();
    void destroyWindows();

public slots:
    // Hides every registered widget, then schedules its deletion.
    void dismissWindows();
    // Asks every registered widget to close.
    void closeAllWindows();
    // Registers a top-level widget; other widgets are refused and logged.
    void registerForDismissal(QWidget *widget);
};

// Registers a top-level widget with the relay; a missing relay or widget is
// logged and nothing is connected.
void registerForDismissal(WindowDismissalRelay *relay, QWidget *widget);
