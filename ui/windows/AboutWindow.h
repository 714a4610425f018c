#pragma once

// The About window: product name, version, copyright and the software the
// product is built on. Clicking the logo with Ctrl held reveals the hidden
// developer links: the application shortcut object's entries followed by the
// window's own ("showSessionDebugWindow", and "crash" in debug builds when the
// application asks for the debug entries).
//
// A link runs only an entry that activeShortcuts() lists and that is one of
// the known diagnostic entries; anything else the page sends is logged and
// ignored, so a page can never call an arbitrary method of the shortcut
// object.
//
// The window deletes itself when closed; the application keeps it in a
// guarded pointer and shows and raises the open one on a second request.

#include "ui/framework/window/QmlWindow.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class AboutWindow : public QmlWindow
{
    Q_OBJECT
    Q_PROPERTY(QString productName READ productName CONSTANT)
    Q_PROPERTY(QString organizationName READ organizationName CONSTANT)
    Q_PROPERTY(int buildYear READ buildYear CONSTANT)
    Q_PROPERTY(QString frameworkText READ frameworkText NOTIFY languageChanged)
    Q_PROPERTY(QString editionText READ editionText NOTIFY languageChanged)

public:
    // `shortcuts`: the application's shortcut object (not owned; null shows
    // no links); it offers an invokable shortcutTexts() -> QStringList and a
    // shortcutsChanged() signal. `debugEntries` adds the crash entry in
    // debug builds. Loads the page and centres the window on the main
    // window's screen; the caller shows it.
    AboutWindow(QObject *shortcuts, bool debugEntries, bool alwaysOnTop, QWindow *parent = nullptr);
    ~AboutWindow() override;

    static QString pageUrl();
    // The build year of a compiler build-date text ("Mmm dd yyyy"); 0 when
    // the text cannot be read.
    static int yearOfBuildDate(const QString &buildDate);

    QString productName() const;
    QString organizationName() const;
    int buildYear() const;
    QString frameworkText() const;
    QString editionText() const;
    QStringList ownEntries() const { return m_ownEntries; }

    Q_INVOKABLE QStringList activeShortcuts() const;
    Q_INVOKABLE void shortcutLinkClicked(const QString &entry);

    QSize minimumSize() const override;

signals:
    void shortcutsChanged();
    void sessionDebugRequested();

protected:
    bool event(QEvent *event) override;

private:
    void applyTitle();

    QPointer<QObject> m_shortcuts;
    QStringList m_ownEntries;
};
