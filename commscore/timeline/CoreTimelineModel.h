#pragma once

// The core's history (timeline) of the signed-in user as a list model: one
// row per timeline entry (calls, chats, voice mails), newest first, read
// from the timeline's rows (an entry's object is made only for EntryRole and
// entryAt), and its
// counters of things the user has not seen yet: missed calls, missed chats
// and new voice mails. The badges of the main window follow the three
// counters; the main window's lists show the rows through a
// CoreTimelineFilter.
//
// What the rows hold depends on the mode the main window picks from the
// client configuration: 0 (no visual voice mail) lists calls only, 1 lists
// the voice mails as well, 2 lists them once they were fetched (the voice-
// mail filter was chosen or refreshVoiceMails ran). Chats are listed once
// applyConfiguration157 ran. The voice-mail counter counts new voice mails
// in every mode; it is known, and announced, from the event-loop turn after
// the model was made.

#include "commscore/model/CoreListRoles.h"
#include "commscore/services/CoreServiceRef.h"
#include "commscore/timeline/CoreTimelineData.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>

class CoreAccount;
class TimelineEntry;

class CoreTimelineModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int missedCallCount READ missedCallCount NOTIFY missedCallCountChanged)
    Q_PROPERTY(int missedChatCount READ missedChatCount NOTIFY missedChatCountChanged)
    Q_PROPERTY(int voicemailCount READ voicemailCount NOTIFY voicemailCountChanged)
    Q_PROPERTY(int mode READ mode CONSTANT)
    Q_PROPERTY(bool canPlayVoiceMails READ canPlayVoiceMails NOTIFY canPlayVoiceMailsChanged)
    // The account's history is still to be filed: its rows come in a moment
    // (a list shows no empty state meanwhile).
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY waitingChanged)

public:
    enum Mode { NoVoiceMailMode = 0, VoiceMailMode = 1, VoiceMailOnDemandMode = 2 };

    enum Roles {
        // The row's TimelineEntry, as QObject * (made when first asked for).
        EntryRole = Qt::UserRole + 1,
        IdRole,
        KindRole, // TimelineEntry::EntryType
        NameRole,
        AddressRole,
        TimeRole,
        DirectionRole, // 1 incoming, 0 outgoing
        MissedRole,
        AnsweredElsewhereRole,
        DurationRole, // seconds
        UnreadRole,
        VoiceMailSubtypeRole, // 0 for entries that are not voice mails
        TextRole, // a chat's last message
        DeclinedRole, // an incoming call the user declined
        // The roles every core list answers for the client's selection
        // handlers: the row's kind (4 a call or chat, 6 a voice mail) and its
        // entry.
        ItemTypeRole = CoreListRoles::ItemTypeRole,
        ListEntryRole = CoreListRoles::EntryRole
    };
    Q_ENUM(Roles)

    // A model without an account: no rows, counters set through the
    // control API only.
    explicit CoreTimelineModel(QObject *parent = nullptr);
    // The timeline of the account (may be null: no rows) in a mode (0 to 2;
    // other values count as 0).
    CoreTimelineModel(CoreAccount *context, const CoreServiceRef &service, int mode,
                      QObject *parent = nullptr);
    ~CoreTimelineModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int mode() const { return m_mode; }
    TimelineEntry *entryAt(int row) const;
    // The row of the entry with this id, or -1.
    int rowOf(const QString &id) const;
    // The kind (a TimelineEntry::EntryType) of the entry in a row, as
    // KindRole gives it without a value to wrap; -1 for no row.
    int kindAt(int row) const;

    int missedCallCount() const { return m_missedCallCount; }
    int missedChatCount() const { return m_missedChatCount; }
    int voicemailCount() const { return m_voicemailCount; }
    // Whether the voice-mail box has answered, so that the count holds.
    bool isVoicemailCountKnown() const { return m_voiceMailCountKnown; }

    bool isCallHistoryViewActive() const { return m_callHistoryViewActive; }
    bool chatsListed() const { return m_chatsListed; }
    bool voiceMailsListed() const;
    bool canPlayVoiceMails() const { return m_audioDevices > 0; }
    bool isWaiting() const;
    QDateTime timeMark() const { return m_timeMark; }

    // Control API. The first two counters announce every report, also an
    // unchanged one, as the core does; the voice-mail counter likewise. The
    // timeline's data sets them again at its next change.
    void setMissedCallCount(int count);
    void setMissedChatCount(int count);
    void setVoicemailCount(int count);

public slots:
    // Whether the call history is the view the user looks at.
    void setCallHistoryViewActive(bool active);
    // The messaging service is on: chats join the rows.
    void applyConfiguration157();
    // The call list was chosen: the missed-call counter is reported again.
    void onCallFilterSelected();
    // The voice-mail list was chosen: in mode 2 the voice mails are fetched;
    // an unreachable voice-mail box raises noticeARequested.
    void onVoiceMailFilterSelected();
    // Fetches the voice mails again (nothing in mode 0).
    void refreshVoiceMails();
    // The time up to which the user has seen the call history; refresh
    // applies it.
    void setTimeMark(const QDateTime &mark);
    // Marks the missed calls up to the time mark as seen.
    void refresh();
    // The account's audio devices come and go: voice mails can be played
    // while there is one.
    void onAudioDeviceAdded();
    void onAudioDeviceRemoved();
    // The core's items changed: entries of provider contacts take the
    // contacts' current names.
    void onItemsChanged();
    // Deletes the entry with this id from the account's timeline (every
    // model of the account loses the row). Unknown ids are logged; a voice
    // mail while the voice-mail box does not answer stays and raises
    // noticeBRequested.
    void deleteEntry(const QString &id);
    // Marks every unseen entry the model lists (calls, chats, voice mails)
    // as seen; markAllChatsRead the chats only.
    void markAllRead();
    void markAllChatsRead();
    // Deletes every call of the history, or every voice mail; voice mails
    // stay while the voice-mail box does not answer (noticeBRequested).
    void clearCallHistory();
    void clearVoiceMails();

signals:
    void missedCallCountChanged();
    void missedChatCountChanged();
    void voicemailCountChanged();
    void canPlayVoiceMailsChanged();
    void waitingChanged();
    // The voice-mail box cannot be reached to show the voice mails (A) or
    // to delete one (B).
    void noticeARequested();
    void noticeBRequested();

private:
    using Row = CoreTimelineData::Row;
    bool isListed(int kind) const;
    void rebuildRows();
    QVector<const Row *> listedRows() const;
    void recount();
    int markSeenNow(int kind);
    void onEntryAdded(int index, const QString &id);
    void onEntryAboutToBeRemoved(int index, const QString &id);
    void onEntryChanged(const QString &id);
    void fetchVoiceMails();

    QPointer<CoreAccount> m_account;
    CoreServiceRef m_service;
    QPointer<CoreTimelineData> m_data;
    const int m_mode = NoVoiceMailMode;
    // The row of a listed entry, or -1; the rows are newest first, as the
    // timeline's entries are, so the entry is found among those of its time.
    int rowOfEntry(const Row *entry) const;

    // The timeline's rows of the listed entries (its rows stay where they
    // are while the entry is there).
    QVector<const Row *> m_rows;
    bool m_chatsListed = false;
    bool m_voiceMailsFetched = false;
    bool m_callHistoryViewActive = false;
    int m_audioDevices = 0;
    QDateTime m_timeMark;
    bool m_voiceMailCountKnown = false;
    int m_missedCallCount = 0;
    int m_missedChatCount = 0;
    int m_voicemailCount = 0;
};
