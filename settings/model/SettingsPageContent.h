#pragma once

// The base of every settings page content: the object that knows one page's
// settings. It fills the page's sections with items, answers the texts and
// choices the items show, takes the values the user edits and keeps the
// items in step with the core library's stored settings and services.
//
// A value that comes from the core is shown through showCoreOn,
// showCoreValue or showCoreCurrentIndex (or a binding made with bindOn):
// while it is shown, the item neither hands it to valueEdited or
// currentIndexEdited, nor reports it, nor writes it back through a
// binding, so nothing the core said returns to the core as a request.

#include "settings/model/SettingsContext.h"

#include <QObject>
#include <QString>
#include <QStringList>

class CoreSettingValue;
class SettingsItem;
class SettingsSection;

class SettingsPageContent : public QObject
{
    Q_OBJECT

public:
    // parent is the page that owns the content.
    explicit SettingsPageContent(QObject *parent);
    ~SettingsPageContent() override;

    // Whether this content's page is the one the settings window shows;
    // overrides call the base first, then refresh from the core.
    virtual void setActive(bool active);
    // Adds the items of the section's kind (SettingsSection::type) with
    // SettingsSection::addItem, parented to parent (the section) or to a
    // container item below it.
    virtual void fillSection(SettingsSection *section, const SettingsContext &context, QObject *parent) = 0;
    // The texts of an item, read whenever the user interface reads them;
    // retranslate is true on the re-read after a language change.
    virtual QString description(SettingsItem *item, bool retranslate) = 0;
    virtual QString inactiveText(SettingsItem *item);
    virtual QString errorText(SettingsItem *item, bool retranslate) = 0;
    virtual QString value(SettingsItem *item, bool retranslate) = 0;
    // The user gave the item another value or chose another entry. The
    // results are not used by the items.
    virtual bool valueEdited(SettingsItem *item, const QString &text);
    virtual bool currentIndexEdited(SettingsItem *item, int index);
    virtual QStringList values(SettingsItem *item, bool retranslate) = 0;
    // The text reported for the shown value of the language choice.
    virtual QString reportText(const QString &shownText);
    bool isActive() const { return m_active; }

    // Logs, when ok is false, that the item named by textId is not bound as
    // expected; context says where.
    static void checkItemConnection(bool ok, const QString &context, int textId);

protected:
    // Show what the core holds, without any of it going back to the core.
    static void showCoreOn(SettingsItem *item, bool on);
    static void showCoreValue(SettingsItem *item, const QString &text);
    static void showCoreCurrentIndex(SettingsItem *item, int index);
    // Binds the item's on state to a stored value read as bool: the item
    // shows it now and after every change in the store, and a change the
    // user makes is written to the store. False, logged, when a connection
    // cannot be made.
    bool bindOn(SettingsItem *item, CoreSettingValue *stored);

private:
    bool m_active = false;
};
