/*
 * Builds the meeting room's invitation texts and puts them on the clipboard or into a mail. The
 * texts are made as blocks of lines and rendered once per form, so plain text and HTML share their
 * content. Actions that want fresh room data go through fetchThen, which calls a slot at once with
 * an empty result or later with the fetched one; each such slot calls endFetch before its own
 * work. Mails pass from sendMail through mailUrl and the queued mailUrlReady signal to
 * openMailUrl. Without an own room the invitation texts and the mail address are empty.
 */
#include "ui/mainwindow/selection/ClipboardHelper.h"

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreItem.h"
#include "commscore/CoreItemRef.h"
#include "commscore/services/CoreService.h"
#include "commscore/session/meetings/CoreRoom.h"
#include "commscore/session/meetings/LiveMeetingSession.h"
#include "commscore/session/meetings/CoreRoomDataFetcher.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/text/WebAddress.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Client configuration of the invitation: the dial-in part at all (124),
// the numbers with the conference texts (95 or 105), the meeting-id lines
// (157, when 159 reads like a number) and the access code (100 for the
// copied, 101 for the mailed invitation).
constexpr int dialInPartConfiguration = 124;
constexpr int conferenceNumbersConfigurationA = 95;
constexpr int conferenceNumbersConfigurationB = 105;
constexpr int meetingIdConfiguration = 157;
constexpr int meetingIdFormatConfiguration = 159;
constexpr int copiedAccessCodeConfiguration = 100;
constexpr int mailedAccessCodeConfiguration = 101;
// The room's further dial-in lines and its meeting id fields.
constexpr int extraDialInFieldA = 54;
constexpr int extraDialInFieldB = 55;
constexpr int meetingIdField = 57;
constexpr int meetingPasscodeField = 58;
// Where a newcomer learns how to join the service's meetings.
constexpr const char *meetingHelpLink = "https://meetings.lumeris.test/ready/";

// One line of an invitation: a text, or a link that the HTML form makes an
// anchor of; markup, when set, is the line's own HTML form, made by the
// program around escaped texts.
struct InvitationLine {
    QString text;
    bool isLink = false;
    QString markup = QString();
};
using InvitationBlock = QList<InvitationLine>;

QString anchorFor(const QString &link)
{
    // Escaping covers quotes too, so the link cannot close the href attribute, and "&" becomes
    // "&amp;" in both the attribute and the visible text. The test below needs the raw link.
    const QString escaped = link.toHtmlEscaped();
    if (!isWebAddress(QUrl(link, QUrl::StrictMode)))
        return escaped;
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(escaped);
}

QString htmlLine(const InvitationLine &line)
{
    // Markup goes out as it is, so whoever sets it must have escaped its texts already.
    if (!line.markup.isEmpty())
        return line.markup;
    if (line.isLink)
        return anchorFor(line.text);
    // Escaping comes first: the other way round the inserted break tags would be escaped and show
    // up as text.
    return line.text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

// A label in bold in the HTML form.
InvitationLine labelLine(const QString &label)
{
    return {label, false, QStringLiteral("<b>%1</b>").arg(label.toHtmlEscaped())};
}

// Lines of a block end with the form's line break, blocks with a paragraph
// break.
QString renderInvitation(const QList<InvitationBlock> &blocks, ClipboardHelper::Form form)
{
    const bool html = form == ClipboardHelper::HtmlForm;
    QStringList rendered;
    // Breaks stand only between lines and between blocks: a block of "a" and "b" followed by a
    // block of "c" gives a, one break, b, two breaks, c. An empty block list gives an empty text.
    for (const InvitationBlock &block : blocks) {
        QStringList lines;
        for (const InvitationLine &line : block)
            lines.append(html ? htmlLine(line) : line.text);
        rendered.append(lines.join(html ? QStringLiteral("<br>") : QStringLiteral("\n")));
    }
    return rendered.join(html ? QStringLiteral("<br><br>") : QStringLiteral("\n\n"));
}

} // namespace

ClipboardHelper::ClipboardHelper(CoreAccount *coreContext, QObject *parent)
    : QObject(parent)
    , m_coreContext(coreContext)
{
    // Queued: the menu command returns before the mail program is asked.
    CHECKED_CONNECT(this, &ClipboardHelper::mailUrlReady, this, &ClipboardHelper::openMailUrl,
                    Qt::QueuedConnection);
}

ClipboardHelper::~ClipboardHelper() = default;

CoreRoom *ClipboardHelper::ownRoom() const
{
    if (!m_coreContext)
        return nullptr;
    // Item 0 of the core service stands for the user's own entry. The room pointer is not kept:
    // callers ask again each time, so a text made after a fetch reads the room as it is then.
    const CoreItem *own = m_coreContext->coreService()->item(0).item();
    return own ? own->roomObject() : nullptr;
}

bool ClipboardHelper::configuration(int id) const
{
    // Without an account or a configuration every option reads as off. A true result therefore
    // proves that both pointers are set.
    return m_coreContext && m_coreContext->configuration() && m_coreContext->configuration()->boolValue(id);
}

QString ClipboardHelper::invitationText(Form form, const QString &fetchedLink, bool forMail) const
{
    const CoreRoom *room = ownRoom();
    if (!room)
        return QString();
    QList<InvitationBlock> blocks;

    if (configuration(dialInPartConfiguration)) {
        InvitationBlock dialIn;
        // Either option is enough to put the number through conferenceNumberText; with both off it
        // stands as the room gives it. The account pointer is set here, since ownRoom found the
        // room through it.
        const bool conferenceNumbers =
            configuration(conferenceNumbersConfigurationA) || configuration(conferenceNumbersConfigurationB);
        const QString numbers = conferenceNumbers ? m_coreContext->conferenceNumberText(room->dialInNumber())
                                                  : room->dialInNumber();
        for (const QString &text : {numbers, room->field(extraDialInFieldA), room->field(extraDialInFieldB)}) {
            if (!text.isEmpty())
                dialIn.append({text});
        }
        // Three leading digits are enough and what follows is not looked at: "123" and "1234 x"
        // pass, "12" and "x123" do not.
        static const QRegularExpression meetingIdFormat(QStringLiteral("^\\d{3,}"));
        // The boolean test must stay first, as it also guards the configuration pointer used in
        // the second half.
        if (configuration(meetingIdConfiguration)
            && meetingIdFormat.match(m_coreContext->configuration()->stringValue(meetingIdFormatConfiguration))
                   .hasMatch()) {
            if (!room->field(meetingIdField).isEmpty())
                dialIn.append({tr("Meeting ID: %1").arg(room->field(meetingIdField))});
            if (!room->field(meetingPasscodeField).isEmpty())
                dialIn.append({tr("Meeting passcode: %1").arg(room->field(meetingPasscodeField))});
        }
        // Heading and access code depend on the lines gathered so far: a room with an access code
        // but no number, extra line, meeting id or passcode to show gets no dial-in block at all.
        if (!dialIn.isEmpty()) {
            dialIn.prepend({tr("Join %1 by phone:").arg(room->title())});
            const int accessCodeConfiguration = forMail ? mailedAccessCodeConfiguration : copiedAccessCodeConfiguration;
            if (configuration(accessCodeConfiguration) && !room->accessCode().isEmpty())
                dialIn.append({tr("Access code: %1").arg(room->accessCode())});
            blocks.append(dialIn);
        }
    }

    // An empty result, as fetchThen passes when no fetch was needed, falls back to the room's
    // stored address; if that is empty too, the link block is left out.
    const QString link = fetchedLink.isEmpty() ? room->address() : fetchedLink;
    if (!link.isEmpty())
        blocks.append({labelLine(tr("Join the meeting online:")), {link, true}});
    return renderInvitation(blocks, form);
}

QString ClipboardHelper::shortInvitationText(Form form) const
{
    const CoreRoom *room = ownRoom();
    if (!room) {
        LOG(4) << "No own room: the short invitation is empty";
        return QString();
    }
    // The placeholder stays open so that each form can fill it. Plain text takes the bare link;
    // for HTML the sentence is escaped first and then given the anchor, since escaping afterwards
    // would turn the anchor into visible text.
    const QString help = tr("New to meetings? Get ready at %1");
    const QString helpLink = QString::fromLatin1(meetingHelpLink);
    const QList<InvitationBlock> blocks{
        {{tr("You are invited to my meeting room.")}},
        {labelLine(tr("Join my meeting room:")), {room->address(), true}},
        {{help.arg(helpLink), false, help.toHtmlEscaped().arg(anchorFor(helpLink))}},
        {{tr("See you there.")}}};
    // The result begins with a paragraph break of the chosen form, which invitationText does not
    // add.
    const bool html = form == HtmlForm;
    return (html ? QStringLiteral("<br><br>") : QStringLiteral("\n\n")) + renderInvitation(blocks, form);
}

QString ClipboardHelper::mailUrl(const QString &body) const
{
    const CoreRoom *room = ownRoom();
    if (!room)
        return QString();
    // A room that is not ready or has no address gets the second subject, which does not ask
    // anyone to join now.
    const QString subject = room->state() == CoreRoom::ReadyState && !room->address().isEmpty()
                                ? tr("Join me in %1").arg(room->name())
                                : tr("Invitation to %1").arg(room->name());
    // Every character outside the unreserved set is percent-encoded, also
    // "&", "=", "#", "%" and line breaks: the texts stay one subject and
    // one body, and cannot add a header or a recipient.
    QUrlQuery query;
    // QUrlQuery takes its values as already encoded, so percent sequences in raw text would be
    // read as codes. The body "A & B" goes in as "A%20%26%20B".
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString ClipboardHelper::roomToolTip(QObject *contact, bool noTitle, bool noLink)
{
    // A null contact or an object that is no CoreItem counts as having no room. noTitle matters
    // only in the early return; with a room title the heading is there in any case.
    const auto *item = qobject_cast<CoreItem *>(contact);
    const CoreRoom *room = item ? item->roomObject() : nullptr;
    const QString heading = tr("My Room");
    if (!room || room->title().isEmpty())
        return noTitle ? QString() : heading;
    QStringList lines{heading, tr("Title: %1").arg(room->title())};
    if (!room->dialInNumber().isEmpty())
        lines.append(tr("Number: %1").arg(room->dialInNumber()));
    if (!room->accessCode().isEmpty())
        lines.append(tr("Access code: %1").arg(room->accessCode()));
    if (!noLink && !room->address().isEmpty())
        lines.append(tr("Link: %1").arg(room->address()));
    return lines.join(QLatin1Char('\n'));
}

void ClipboardHelper::copyTextAndHtml(const QString &text, const QString &html)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        LOG(4) << "No clipboard to copy to";
        return;
    }
    // The clipboard takes ownership of this object, so it is not deleted here. Both forms sit in
    // one object because each setMimeData replaces the whole content.
    auto *data = new QMimeData;
    data->setHtml(html);
    data->setText(text);
    clipboard->setMimeData(data);
}

bool ClipboardHelper::fetchThen(FetchSlot slot)
{
    CoreRoomDataFetcher *fetcher = m_coreContext ? m_coreContext->roomDataFetcher() : nullptr;
    // The slot runs before this returns, so a caller that sees false finds the work already done.
    if (!fetcher || !m_coreContext->isRoomDataFetchNeeded()) {
        (this->*slot)(QString());
        return false;
    }
    // Unique: a second request before the answer still acts once.
    CHECKED_CONNECT(fetcher, &CoreRoomDataFetcher::fetched, this, slot, Qt::UniqueConnection);
    // Started only after connecting, so that an answer given at once is not missed. Different
    // slots may wait together; one fetched signal then serves them all.
    fetcher->start();
    return true;
}

void ClipboardHelper::endFetch(FetchSlot slot)
{
    // Without this the connection would outlast its answer, and a later fetch, even one begun for
    // another action, would run the slot again.
    if (CoreRoomDataFetcher *fetcher = m_coreContext ? m_coreContext->roomDataFetcher() : nullptr)
        disconnect(fetcher, &CoreRoomDataFetcher::fetched, this, slot);
}

void ClipboardHelper::copyInvitation()
{
    fetchThen(&ClipboardHelper::onInvitationFetched);
}

void ClipboardHelper::onInvitationFetched(const QString &result)
{
    endFetch(&ClipboardHelper::onInvitationFetched);
    const QString text = invitationText(PlainForm, result, false);
    copyTextAndHtml(text, invitationText(HtmlForm, result, false));
    LOG(1) << "Copied the room invitation (" << text.size() << "characters)";
    emit invitationCopied();
}

void ClipboardHelper::copyInvitationFromRoom()
{
    const QString text = shortInvitationText(PlainForm);
    copyTextAndHtml(text, shortInvitationText(HtmlForm));
    LOG(1) << "Copied the short room invitation (" << text.size() << "characters)";
}

void ClipboardHelper::copyRoomLink()
{
    fetchThen(&ClipboardHelper::onRoomLinkFetched);
}

void ClipboardHelper::onRoomLinkFetched(const QString &result)
{
    endFetch(&ClipboardHelper::onRoomLinkFetched);
    copyTextAndHtml(result, anchorFor(result));
    LOG(1) << "Copied the room link (" << result.size() << "characters)";
    emit roomLinkCopied();
}

void ClipboardHelper::emailInvitation()
{
    // Nothing is fetched here: the empty result makes the invitation use the room's stored
    // address.
    sendMail(invitationText(PlainForm, QString(), true));
}

void ClipboardHelper::emailInvitationAfterFetch()
{
    fetchThen(&ClipboardHelper::onMailInvitationFetched);
}

void ClipboardHelper::onMailInvitationFetched(const QString &result)
{
    endFetch(&ClipboardHelper::onMailInvitationFetched);
    sendMail(invitationText(PlainForm, result, true));
}

void ClipboardHelper::emailInvitationFromRoom()
{
    sendMail(shortInvitationText(PlainForm));
}

void ClipboardHelper::sendMail(const QString &body)
{
    // The address is empty only without an own room; an empty body alone would still give one.
    const QString url = mailUrl(body);
    if (url.isEmpty()) {
        LOG(4) << "No own room: no invitation mail";
        return;
    }
    emit mailUrlReady(url);
}

void ClipboardHelper::runRoomOperation()
{
    if (!fetchThen(&ClipboardHelper::onRoomOperationFetched))
        LOG(3) << "The room operation ran without fetched room data";
}

void ClipboardHelper::onRoomOperationFetched(const QString &result)
{
    endFetch(&ClipboardHelper::onRoomOperationFetched);
    // The guarded pointer is null if the account was deleted while the fetch ran.
    if (m_coreContext)
        m_coreContext->runPersonalLinkOperation(result);
}

bool ClipboardHelper::copyLiveMeetingDetails()
{
    // The meeting the user is in: the account's own, else the one of the
    // user's room.
    QString meetingId = m_coreContext ? m_coreContext->liveMeetingId() : QString();
    // When the account reports no live meeting id, the id stored in the user's room names the
    // meeting. An id that matches no live meeting ends in the false return below.
    if (meetingId.isEmpty()) {
        const CoreRoom *room = ownRoom();
        meetingId = room ? room->field(meetingIdField) : QString();
    }
    const LiveMeetingSession *meeting = m_coreContext ? m_coreContext->liveMeetingById(meetingId) : nullptr;
    if (!meeting) {
        LOG(4) << "No live meeting of an id of" << meetingId.size() << "characters: nothing is copied";
        return false;
    }
    // Lines are joined with carriage return and line feed here, where the invitations use a line
    // feed alone.
    const QString text = (QStringList{tr("Meeting details")} + meeting->invitationLines()).join(QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(text);
    LOG(2) << "The meeting's details are on the clipboard (" << text.size() << "characters)";
    return true;
}

void ClipboardHelper::openMailUrl(const QString &url)
{
    const QUrl mail(url, QUrl::StrictMode);
    // The address carries the invitation: the log gets its length only.
    LOG(1) << "Opening an invitation mail (" << url.size() << "characters)";
    // The slot is public, so it tests the scheme itself instead of relying on sendMail. QUrl keeps
    // schemes in lower case, so "MAILTO:" passes too.
    if (mail.scheme() != QLatin1String("mailto")) {
        LOG(4) << "Only mail addresses open here";
        return;
    }
    if (!QDesktopServices::openUrl(mail))
        LOG(4) << "The desktop did not open the invitation mail";
}
