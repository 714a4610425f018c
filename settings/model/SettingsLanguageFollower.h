#pragma once

// Hands the user-interface language change to the settings sections and
// items, which are no widgets and get no language-change event of their
// own. One filter on the application serves every registered object, so the
// many items of a page add nothing to the delivery of other events; each
// object gets the framework's language-change event in its own event().
// GUI thread only.

#include <QSet>
#include <QObject>
#include <QPointer>

class SettingsLanguageFollower : public QObject
{
    Q_OBJECT

public:
    ~SettingsLanguageFollower() override;

    // Registers the object; it is forgotten when it is destroyed. Without an
    // application object there is no language change to follow: logged.
    static void addObject(QObject *object);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsLanguageFollower();
    static SettingsLanguageFollower *instance();
    void forget(QObject *object);

    QSet<QObject *> m_objects;
};
