#pragma once

#include <QKeySequence>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

class QApplication;

// Two hidden diagnostic keyboard shortcuts that work in every window. The
// object filters the application's events, so it sees each key press before
// the window does; it never consumes an event.
class ApplicationShortcuts : public QObject
{
    Q_OBJECT

public:
    // Becomes a child of the application and installs itself as its event
    // filter.
    explicit ApplicationShortcuts(QApplication *application);

    // The method names of the shortcuts, in key-sequence order. The About
    // window reads it through the meta-object.
    Q_INVOKABLE QStringList shortcutTexts() const;

    // Runs the method of this object with that name; an unknown name is
    // logged and ignored.
    void invokeShortcut(const QString &methodName);

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // The style view: the open one, or a new one, loaded and shown.
    void showStyleView();
    // The QML log window (made on first use).
    void showQmlLoggerWindow();

signals:
    // Never emitted: the shortcuts are fixed at construction.
    void shortcutsChanged();

private:
    QMap<QKeySequence, QString> m_shortcutMethods;
    // Letter, digit and function keys pressed since the last key release; a
    // chord of several keys maps to the sum of their codes.
    QSet<int> m_pressedKeys;
};
