#pragma once

// Everything the pages show or do about the signed-in user's own
// availability, in one process-wide object (QML presenceHelper):
//
// - the translated texts of the core's presence states for any contact
//   (availabilityText, conferaAvailabilityText, customStateToText,
//   formatExpirationTime);
// - the presence menu as a tree of menu items (menuModel) and its native
//   mirror (nativeMenu): choosing an entry publishes the state through the
//   core's own-presence object;
// - publishing the user's advanced presence and location, asking first in
//   the location dialog as the account's stored settings 8 to 13 say.
//
// Two variants, fixed when it is made: the telephony server's presence
// (states, an automatic entry and custom states) and the messaging
// service's (useConferaPresence: do not disturb for a chosen time).
//
// Texts that depend on the time read it from the helper's clock, which
// tests replace (setClock). Transfer numbers and location texts reach the
// log by length only.

#include "commscore/account/CoreAccount.h"
#include "commscore/presence/AdvancedPresenceRecord.h"
#include "commscore/presence/CoreOwnPresence.h"
#include "ui/framework/dialogs/PresenceNoteDialog.h"

#include <QDateTime>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class MenuBarItem;
class MenuModel;
class StateVoteSource;

class PresenceHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MenuModel *menuModel READ menuModel CONSTANT)
    Q_PROPERTY(QObject *nativeMenu READ nativeMenuObject CONSTANT)
    Q_PROPERTY(int advancedPresenceState READ advancedPresenceState NOTIFY advancedPresenceStateChanged)
    Q_PROPERTY(bool showPersonalAssistantSilentAlert READ showPersonalAssistantSilentAlert CONSTANT)
    Q_PROPERTY(bool useConferaPresence READ useConferaPresence CONSTANT)

public:
    using Clock = std::function<QDateTime()>;

    // Stored settings of the account.
    enum StoredSetting {
        DoNotAskSetting = 8,
        PublishLocationSetting = 9,
        LocationSecondTextSetting = 10,
        LocationUsableSetting = 11,
        LocationMainTextSetting = 12,
        PublishedPresenceKeySetting = 13
    };
    // The options flag every publish carries.
    static constexpr int PublishOptions = 1;
    // The automatic entry's state and the do-not-disturb state.
    static constexpr int AutomaticState = 33;
    static constexpr int DoNotDisturbState = 21;
    // A second text of a location that stands for none.
    static const QChar NoSecondText;

    // coreContext: the signed-in account; ownPresence: its own-presence
    // object (either may be null; the helper then publishes nothing).
    PresenceHelper(CoreAccount *coreContext, CoreOwnPresence *ownPresence, QObject *parent = nullptr);
    ~PresenceHelper() override;

    // The clock of the time-dependent texts (default: the system's).
    void setClock(Clock clock);

    MenuModel *menuModel() const;
    QMenu *nativeMenu() const { return m_nativeMenu; }
    QObject *nativeMenuObject() const;
    int advancedPresenceState() const { return m_advancedPresenceState; }
    bool showPersonalAssistantSilentAlert() const;
    bool useConferaPresence() const { return m_useConferaPresence; }

    // The menu's parts, null where the variant has none.
    MenuBarItem *rootItem() const { return m_rootItem; }
    MenuBarItem *extraItem() const { return m_extraItem; }
    MenuBarItem *automaticItem() const { return m_automaticItem; }
    MenuBarItem *advancedHeader() const { return m_advancedHeader; }
    MenuBarItem *customHeader() const { return m_customHeader; }
    PresenceNoteDialog *locationDialog() const;

    // The minutes of the messaging service's durations, in menu order.
    static const QVector<int> &durationMinutes();

    Q_INVOKABLE static QString availabilityText(int state, bool allowManual = false,
                                                bool isManual = false, bool withOnlineStates = true);
    Q_INVOKABLE QString conferaAvailabilityText(int state, const QDateTime &lastActive,
                                                const QDateTime &expiration = QDateTime()) const;
    Q_INVOKABLE QString formatExpirationTime(const QDateTime &time) const;
    Q_INVOKABLE bool isConferaDnDEnabled(int state) const;
    Q_INVOKABLE bool isConferaOoOEnabled(int state) const;
    Q_INVOKABLE static QString customStateToText(int state);
    // The translated name of a presence state (1 to 33): states of one kind
    // share a name; with both flags the states the user can set name
    // themselves as set by the user. Empty outside the range.
    static QString presenceName(int state, bool allowManual, bool isManual);
    // The text of a duration entry of the messaging service's menu.
    static QString durationText(int minutes);
    // The key of an advanced presence (texts 4 and 7).
    static QString advancedPresenceKey(const AdvancedPresenceRecord &record);

    // Re-announces the state items (all but "available") and the automatic
    // item to the menu bar.
    Q_INVOKABLE void refreshMenuItems();
    // The main window's settings entry (messaging-service variant only).
    void addSettingsEntry();
    // A further native menu mirroring the presence menu; it goes with the
    // helper. Null without a menu.
    QMenu *createNativeMenu();
    // The transfer number of the user's presence.
    Q_INVOKABLE QString currentNumber() const;

signals:
    void locationPublished();
    void presenceNoteDataChanged(const AdvancedPresenceRecord &presence,
                                 const AdvancedPresenceRecord &location);
    void presenceSettingsRequested();
    void advancedPresenceRequested();
    void menuItemUpdated(int kind, MenuBarItem *item);
    void automaticItemUpdated(MenuBarItem *item);
    void advancedPresenceStateChanged(int state);
    void corePresenceChanged(const QString &transferNumber);
    void presenceMenuRequested(bool open);

public slots:
    void showLocationPublish();
    void onMenuItemTriggered(MenuBarItem *item);
    void onDurationItemTriggered(MenuBarItem *item);
    void onConnectionReset(int reason, bool reconnected);
    void onCoreStateReported(int kind, QObject *object, int value);
    void publishLocation(const AdvancedPresenceRecord &record);
    void onAdvancedPresenceChanged(const AdvancedPresenceRecord &record);
    void onLocationChanged(const AdvancedPresenceRecord &record);
    void onAdvancedPresenceAvailable(bool available);
    static void showPresenceNotice(bool available);
    void applyLocationChoice(const AdvancedPresenceRecord &record, bool doNotAsk, bool share);
    void publishAdvancedPresence(const QDateTime &until, const QString &transferNumber,
                                 bool ringReminder, bool alertMeFirst, int numberOfRings);
    void setPresenceMenuVote(bool enabled);
    void setNoteDialogStaysOnTop(bool onTop);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The root item and its model; null when a menu was built already.
    MenuModel *startMenu();
    void buildClassicMenu();
    void buildDurationMenu();
    MenuBarItem *appendStateItem(int state, const QString &icon, int shortcutId);
    void finishMenu(bool durations);
    void setTexts();
    void runPublishProcedure();
    void publishLocationRecord(const AdvancedPresenceRecord &record, bool forced);
    void publishState(int state, int durationSeconds);
    QString lastActiveText(const QDateTime &lastActive) const;
    QVariant readSetting(int key, const QVariant &absent) const;
    void writeSetting(int key, const QVariant &value);

    QPointer<CoreOwnPresence> m_ownPresence;
    MenuBarItem *m_rootItem = nullptr;
    MenuBarItem *m_extraItem = nullptr;
    MenuBarItem *m_automaticItem = nullptr;
    MenuBarItem *m_advancedHeader = nullptr;
    MenuBarItem *m_customHeader = nullptr;
    StateVoteSource *m_voteSource;
    QPointer<QMenu> m_nativeMenu;
    bool m_publishing = false;
    bool m_locationExpected = false;
    bool m_locationPublished = false;
    QPointer<PresenceNoteDialog> m_locationDialog;
    std::unique_ptr<AdvancedPresenceRecord> m_pendingAdvancedPresence;
    std::unique_ptr<AdvancedPresenceRecord> m_lastLocation;
    QPointer<CoreAccount> m_coreContext;
    int m_advancedPresenceState = 0;
    bool m_useConferaPresence = false;
    bool m_menuBuilt = false;
    Clock m_clock;
};
