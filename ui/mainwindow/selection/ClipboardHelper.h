#pragma once

// The texts about the user's own meeting room and the hand-over to the
// desktop: the room invitation as plain text with an HTML form on the
// clipboard, the same as a mail to compose in the user's mail program, the
// short invitation taken from the room alone, and the room's tooltip.
//
// The invitation, copy and room-operation paths that need the room's
// current data ask the account's room-data fetcher first (when the account
// says a fetch is needed) and act once on its answer.
//
// The room's texts come from the provider and may hold anything: in the
// HTML form every text is escaped and only http and https links become
// anchors; in a mail address the subject and body are fully
// percent-encoded, so that no text can add a header or recipient. The
// invitation and the mail address carry the access code and the link:
// the log gets their lengths only.

#include <QObject>
#include <QPointer>
#include <QString>

class CoreAccount;
class CoreRoom;

class ClipboardHelper : public QObject
{
    Q_OBJECT

public:
    enum Form { PlainForm, HtmlForm };

    // coreContext may be null: there is no room then.
    explicit ClipboardHelper(CoreAccount *coreContext, QObject *parent = nullptr);
    ~ClipboardHelper() override;

    // The room invitation in one form. fetchedLink (the room-data fetch's
    // result) replaces the room's stored link when not empty; forMail
    // chooses which client configuration (101, else 100) adds the access
    // code.
    QString invitationText(Form form, const QString &fetchedLink, bool forMail) const;
    // The short invitation made from the room alone; empty without one.
    QString shortInvitationText(Form form) const;
    // The mail address (mailto) with the subject and body; empty without a
    // room.
    QString mailUrl(const QString &body) const;

    // The room's tooltip: a heading, the room's title, number, access code
    // and (unless noLink) link; the heading alone for a contact without a
    // room title (nothing when noTitle).
    static QString roomToolTip(QObject *contact, bool noTitle, bool noLink);
    // Puts the text and its HTML form on the clipboard.
    static void copyTextAndHtml(const QString &text, const QString &html);

public slots:
    void copyInvitation();
    void copyInvitationFromRoom();
    // The fetched link as text and as an anchor.
    void copyRoomLink();
    void emailInvitation();
    void emailInvitationAfterFetch();
    void emailInvitationFromRoom();
    // The account's personal-link operation with the fetched link.
    void runRoomOperation();
    // The invitation lines of the live meeting the user is in.
    bool copyLiveMeetingDetails();
    // Opens a mail address with the desktop's mail program; other schemes
    // are refused.
    void openMailUrl(const QString &url);

signals:
    void mailUrlReady(const QString &url);
    // After a copied invitation and after a copied room link.
    void invitationCopied();
    void roomLinkCopied();

private slots:
    void onInvitationFetched(const QString &result);
    void onMailInvitationFetched(const QString &result);
    void onRoomOperationFetched(const QString &result);
    void onRoomLinkFetched(const QString &result);

private:
    using FetchSlot = void (ClipboardHelper::*)(const QString &);
    // Acts at once (empty result) when no fetch is needed, else once when
    // the fetch completes; false when it acted at once.
    bool fetchThen(FetchSlot slot);
    void endFetch(FetchSlot slot);
    CoreRoom *ownRoom() const;
    bool configuration(int id) const;
    void sendMail(const QString &body);

    QPointer<CoreAccount> m_coreContext;
};
