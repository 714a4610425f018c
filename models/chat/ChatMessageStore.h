#pragma once

// The client's own rows of one chat: short, time-stamped, translated notices
// (a participant joined or left, the other party changed, a link was
// shared, a file was declined or received) and, at the end, at most one
// new-messages banner row. The chat message model owns one store and shows
// its rows after the chat's messages; QML reaches it only through that
// model.
//
// The texts are rich text that the store builds itself from escaped parts:
// names are escaped, and a shared link becomes an anchor only when it is an
// http or https address.

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>
#include <QVector>

#include <memory>

class AccountContext;
class ParticipantKeySource;

class ChatMessageStore : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        TimestampRole = 291,
        UtcTimeRole = 292,
        ShowReadMoreLinkRole = 301,
        UnsupportedFeatureMessageRole = 303,
        MessageTextRole = 319,
        ItemTypeRole = 323
    };

    // nameSource, when given, turns participant ids into contact look-up
    // keys; it may go first.
    ChatMessageStore(ParticipantKeySource *nameSource, AccountContext *context, QObject *parent = nullptr);
    ~ChatMessageStore() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Appends a row; a row with a non-empty id that is there already is
    // changed in place instead.
    void addOrUpdateRow(const QString &text, const QDateTime &localTime, const QDateTime &utcTime,
                        bool showReadMoreLink, bool unsupportedFeature, const QString &id = QString());
    // Every row goes (a reset); the banner stays.
    void clearRows();

    QDateTime bannerTime() const { return m_bannerTime; }
    // Adds the banner row at the end; only while there is none.
    void setBannerTime(const QDateTime &time);
    void removeBanner();

    // The display name of a participant; the id itself when the account has
    // no such contact or it has no name.
    QString displayNameForId(const QString &participantId) const;

    // The name set apart in a notice: escaped, then marked.
    static QString nameMarkup(const QString &name);
    // A shared address: an anchor for an http or https address, escaped
    // text for anything else.
    static QString linkMarkup(const QString &address);
    // A notice row with the current times.
    void addNotice(const QString &text);

    // The codes of a participant's state change: the first says whether the
    // participant left, the second why it left or how it came.
    enum ParticipantStateCode {
        ParticipantLeft = 2,
        RemovedByOther = 2,
        JoinedByThemselves = 0
    };

public slots:
    void addParticipantsInfo(const QStringList &names);
    void addParticipantStateInfo(const QString &name, int state, int reason);
    void addParticipantInfo(const QString &name);
    void addSingleParticipantInfo(const QString &name);
    // Said only when a call that is being recorded reports it.
    void addSessionNotice();
    void addPartyChangeInfo(const QString &previousId, const QString &newId);
    void addLinkInfo(const QString &participantId, const QString &address);
    void addChatNotice();
    // The course of the session's screen share: the user's own share, the
    // share of another (by name), its time limit (whole minutes) and its
    // failure.
    void addOwnShareInfo(bool started);
    void addSharerInfo(const QString &name, bool started);
    void addShareLimitInfo(uint minutes);
    void addShareFailureInfo();

private:
    struct Row
    {
        QString text;
        QString id;
        QDateTime localTime;
        QDateTime utcTime;
        bool showReadMoreLink = false;
        bool unsupportedFeature = false;
    };

    static QString timeText();

    QPointer<ParticipantKeySource> m_nameSource;
    QPointer<AccountContext> m_context;
    QVector<std::shared_ptr<Row>> m_rows;
    QDateTime m_bannerTime;
};
