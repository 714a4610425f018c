#include "ui/framework/window/QmlHelper.h"

#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreGroup.h"
#include "commscore/contacts/CoreGroupEntry.h"
#include "commscore/services/CoreTextServices.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/CoreSettingValue.h"
#include "commscore/timeline/TimelineEntry.h"
#include "menus/model/KeyboardShortcuts.h"
#include "menus/model/NativeMenuText.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"
#include "ui/framework/items/ModelRowObject.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/window/QmlEngineHolder.h"
#include "ui/framework/window/SharedHelpers.h"
#include "ui/framework/window/WindowServices.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr int uiLanguageKey = 61;
constexpr int hintShortcutId = 43;
constexpr int phoneNumberMaxLength = 64;
const char mentionImagePrefix[] = "mention://";
constexpr double mentionLineHeight = 1.2;
// Configuration ids of the name lists getNameToDisplay compares with.
constexpr int unknownNamesId = 259;
constexpr int withheldNamesId = 258;
constexpr int specialNamesId = 260;

const char presenceInactive[] = "presence_inactive";
const char presenceInCall[] = "presence_incall";
const char presenceInMeeting[] = "presence_inmeeting";
const char presenceBusy[] = "presence_busy";
const char presenceAway[] = "presence_away";
const char presencePresent[] = "presence_present";
const char presencePending[] = "presence_pending";

struct HitRange
{
    int start;
    int length;
    int end() const { return start + length; }
    bool operator==(const HitRange &other) const { return start == other.start && length == other.length; }
};

// Adds the hits of one term in full (plain text) to hits, clipped to the
// shown length; a hit past the shown part marks its last character.
void collectHits(const QString &full, int shownLength, const QString &term, QList<HitRange> &hits)
{
    if (term.isEmpty() || shownLength <= 0)
        return;
    int from = 0;
    while (true) {
        const int at = full.indexOf(term, from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        HitRange range{at, term.size()};
        bool stop = false;
        if (at < shownLength) {
            range.length = qMin(term.size(), shownLength - at);
            stop = at + term.size() >= shownLength;
        } else {
            range = HitRange{shownLength - 1, 1};
            stop = true;
        }
        if (!hits.contains(range))
            hits.prepend(range);
        if (stop)
            break;
        from = at + term.size();
    }
}

QString contactPrefixText(int kind)
{
    switch (kind) {
    case 20: return QmlHelper::tr("Work");
    case 21: return QmlHelper::tr("Mobile");
    case 22: return QmlHelper::tr("Home");
    case 23: return QmlHelper::tr("Extension");
    case 24: return QmlHelper::tr("Pager");
    case 49: return QmlHelper::tr("Other");
    default: return QString();
    }
}

template <typename T>
T *objectOf(const QVariant &value)
{
    return qobject_cast<T *>(value.value<QObject *>());
}

const char defaultLanguage[] = "en_US";

} // namespace

// Hears the platform tell that an assistive technology started or stopped
// reading the windows.
class QmlHelper::AccessibilityObserver : public QAccessible::ActivationObserver
{
public:
    explicit AccessibilityObserver(QmlHelper *helper)
        : m_helper(helper)
    {
        QAccessible::installActivationObserver(this);
    }
    ~AccessibilityObserver() override { QAccessible::removeActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (m_helper->m_accessibilityActive == active)
            return;
        m_helper->m_accessibilityActive = active;
        emit m_helper->accessibilityActiveChanged();
    }

private:
    QmlHelper *m_helper;
};

QmlHelper::QmlHelper(QObject *parent)
    : QObject(parent)
    , m_accessibilityObserver(std::make_unique<AccessibilityObserver>(this))
    , m_accessibilityActive(QAccessible::isActive())
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        if (app->metaObject()->indexOfSignal("customHubUrlClicked(QString)") >= 0)
            CHECKED_CONNECT(this, &QmlHelper::customHubUrlClicked, this, &QmlHelper::relayHubUrl);
    }

    // Presence state numbers to the stems of the presence images.
    for (int state : {2, 3, 6})
        m_presenceIcons.insert(state, QLatin1String(presenceInactive));
    m_presenceIcons.insert(0, QString());
    m_presenceIcons.insert(1, QLatin1String(presencePending));
    for (int state : {4, 5, 7, 8, 25, 26, 27, 29, 30, 32})
        m_presenceIcons.insert(state, QLatin1String(presenceAway));
    for (int state : {9, 10, 11, 12})
        m_presenceIcons.insert(state, QLatin1String(presencePresent));
    for (int state : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 28, 31})
        m_presenceIcons.insert(state, QLatin1String(presenceBusy));
    m_avatarPresenceIcons = m_presenceIcons;
    m_avatarPresenceIcons.insert(0, QLatin1String(presenceInactive));
    m_avatarPresenceIcons.insert(6, QLatin1String(presenceInCall));
    m_avatarPresenceIcons.insert(14, QLatin1String(presenceInMeeting));
    m_avatarPresenceIcons.insert(15, QLatin1String(presenceInMeeting));
    m_avatarPresenceIcons.insert(16, QLatin1String(presenceInCall));
    m_avatarPresenceIcons.insert(17, QLatin1String(presenceInCall));
    m_avatarPresenceIcons.insert(33, QString());
    m_busyLampIcons.insert(1, QStringLiteral("qrc:/images/blf/blf_idle.png"));
    m_busyLampIcons.insert(2, QStringLiteral("qrc:/images/blf/blf_ringing.png"));
    m_busyLampIcons.insert(3, QStringLiteral("qrc:/images/blf/blf_busy.png"));
    m_busyLampIcons.insert(4, QStringLiteral("qrc:/images/blf/blf_busy.png"));
    m_busyLampIcons.insert(5, QStringLiteral("qrc:/images/blf/blf_unknown.png"));

    m_midnightTimer = new QTimer(this);
    m_midnightTimer->setSingleShot(true);
    // The day kept for the rows goes before the pages format them again.
    CHECKED_CONNECT(m_midnightTimer, &QTimer::timeout, this, [this] { m_todayKept = QDeadlineTimer(); });
    CHECKED_CONNECT(m_midnightTimer, &QTimer::timeout, this, &QmlHelper::dateChanged);
    CHECKED_CONNECT(m_midnightTimer, &QTimer::timeout, this, &QmlHelper::rescheduleMidnight);
    rescheduleMidnight();

    // No default of its own: the first language stored is a change, whatever
    // it is, as the locale leaves the process locale then.
    const CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    m_languageValue = new CoreSettingValue(scope.makeKey(uiLanguageKey), QVariant(), nullptr, this);
    CHECKED_CONNECT(m_languageValue, &CoreSettingValue::valueChanged, this, [this] {
        takeUiLocale();
        emit activeLanguageChanged(activeLanguage());
    });
    takeUiLocale();
}

QmlHelper::~QmlHelper() = default;

QString QmlHelper::activeLanguage() const
{
    const QString language = m_languageValue ? m_languageValue->value().toString() : QString();
    return language.isEmpty() ? QLatin1String(defaultLanguage) : language;
}

void QmlHelper::takeUiLocale()
{
    const QString name = m_languageValue ? m_languageValue->value().toString() : QString();
    // Before a language was chosen the pages follow the process locale.
    m_uiLocale = name.isEmpty() ? QLocale() : QLocale(name);
    m_uiTimePattern = timeFormatWithoutSeconds(m_uiLocale.timeFormat(QLocale::ShortFormat));
}

QDate QmlHelper::today() const
{
    if (!m_today.isValid() || m_todayKept.hasExpired()) {
        const QDateTime now = QDateTime::currentDateTime();
        m_today = now.date();
        m_zone = QTimeZone::systemTimeZone();
        // A minute at most, so that a clock or time zone set by hand shows
        // soon.
        m_todayKept.setRemainingTime(qBound<qint64>(1, msecsToMidnight(now), 60 * 1000));
    }
    return m_today;
}

qint64 QmlHelper::msecsToMidnight(const QDateTime &now)
{
    return now.msecsTo(QDateTime(now.date().addDays(1), QTime(0, 0)));
}

void QmlHelper::rescheduleMidnight()
{
    if (!m_midnightTimer) {
        LOG(4) << "No midnight timer";
        return;
    }
    const qint64 wait = msecsToMidnight(QDateTime::currentDateTime());
    LOG(2) << "Next date change in" << wait << "ms";
    m_midnightTimer->start(static_cast<int>(qBound<qint64>(1, wait, 25 * 3600 * 1000)));
}

void QmlHelper::relayHubUrl(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        LOG(3) << "Hub address refused: not http or https, length" << url.size();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), "customHubUrlClicked", Q_ARG(QString, url));
}

QString QmlHelper::shortcutHintText() const
{
    const QString keys = KeyboardShortcuts::keySequenceFor(hintShortcutId).toString(QKeySequence::NativeText);
    if (keys.isEmpty())
        return QString();
    //: A keyboard shortcut hint after a title; %1 is the key sequence.
    return tr(" (%1)").arg(keys);
}

QString QmlHelper::getCallNumberPrefix(const QVariant &contact) const
{
    auto *core = objectOf<Contact>(contact);
    const QString prefix = core ? contactPrefixText(core->callAddressKind()) : QString();
    return prefix.isEmpty() ? QString() : prefix + QLatin1Char(' ');
}

bool QmlHelper::checkResource(const QString &url) const
{
    if (url.startsWith(QLatin1String("image://"))) {
        const QString providerId = url.mid(8).section(QLatin1Char('/'), 0, 0);
        QQmlEngine *engine = sharedQmlEngine();
        return engine && engine->imageProvider(providerId);
    }
    if (url.startsWith(QLatin1String("qrc:/")))
        return QFile::exists(url.mid(3));
    return QFile::exists(url);
}

int QmlHelper::calcTextWidth(const QString &text, const QFont &font) const
{
    return textPixelWidth(text, font);
}

QString QmlHelper::elideText(const QString &text, int maxWidth, const QString &fontFamily, int fontSize) const
{
    QFont font(fontFamily);
    font.setPixelSize(qMax(1, fontSize));
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, maxWidth);
}

QString QmlHelper::modifyStyle(const QString &text, const QString &searchText, const QString &style,
                               const QString &fontFamily, int fontSize, int maxWidth) const
{
    // Hits are found on the plain text and escaped only when the result is
    // written, so no hit can split an entity or a tag.
    const QString shown = elideText(text, maxWidth, fontFamily, fontSize);
    if (searchText.isEmpty())
        return shown.toHtmlEscaped();
    QList<HitRange> hits;
    collectHits(text, shown.size(), searchText, hits);
    if (hits.isEmpty()) {
        const QStringList words = searchText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &word : words)
            collectHits(text, shown.size(), word, hits);
    }
    std::sort(hits.begin(), hits.end(), [](const HitRange &a, const HitRange &b) { return a.start < b.start; });
    QList<HitRange> merged;
    for (const HitRange &hit : qAsConst(hits)) {
        if (!merged.isEmpty() && hit.start < merged.last().end()) {
            HitRange &last = merged.last();
            last.length = qMax(last.end(), hit.end()) - last.start;
        } else {
            merged.append(hit);
        }
    }
    QString result;
    int done = 0;
    for (const HitRange &hit : qAsConst(merged)) {
        result += shown.mid(done, hit.start - done).toHtmlEscaped();
        result += QStringLiteral("<span style=\"") + style.toHtmlEscaped() + QStringLiteral("\">")
                  + shown.mid(hit.start, hit.length).toHtmlEscaped() + QStringLiteral("</span>");
        done = hit.end();
    }
    result += shown.mid(done).toHtmlEscaped();
    return result;
}

bool QmlHelper::use24HourClock() const
{
    return !QLocale().timeFormat(QLocale::ShortFormat).contains(QLatin1Char('a'), Qt::CaseInsensitive);
}

QString QmlHelper::amText() const
{
    return QLocale().amText();
}

QString QmlHelper::pmText() const
{
    return QLocale().pmText();
}

QString QmlHelper::formatTime(const QDateTime &dateTime) const
{
    return formatTimeWithoutSeconds(dateTime.time());
}

QString QmlHelper::formatDate(const QDateTime &dateTime) const
{
    return formatDate(dateTime.date());
}

QString QmlHelper::formatDate(const QDate &date) const
{
    return QLocale().toString(date, QLocale::NarrowFormat);
}

QString QmlHelper::formatDateTime(const QDateTime &dateTime) const
{
    if (!dateTime.isValid())
        return QString();
    //: A date and a time: %1 is the date, %2 the time.
    return tr("%1 %2").arg(formatDate(dateTime.date()), formatTime(dateTime));
}

QString QmlHelper::formatPresenceExpirationTime(const QDateTime &dateTime) const
{
    if (dateTime.date() == QDate::currentDate()) {
        //: The end time of a presence state today; %1 is the time.
        return tr("until %1").arg(formatTime(dateTime));
    }
    return QLocale().toString(dateTime, QLocale::NarrowFormat);
}

QString QmlHelper::formatHistoryEntryDay(const QDate &date) const
{
    if (!date.isValid())
        return QString();
    const qint64 days = date.daysTo(today());
    if (days == 0)
        return tr("Today");
    if (days == 1)
        return tr("Yesterday");
    if (days >= 2 && days <= 6)
        return m_uiLocale.dayName(date.dayOfWeek(), QLocale::LongFormat);
    return formatDate(date);
}

QString QmlHelper::formatHistoryEntryTime(const QDateTime &dateTime) const
{
    if (!dateTime.isValid())
        return QString();
    // Every line of the history reads its time the same way: the short
    // time of the language the pages show, without seconds. Each row calls
    // this as it scrolls in, so the locale and pattern are the kept ones.
    const QString time = m_uiLocale.toString(dateTime.time(), m_uiTimePattern);
    const QDate date = dateTime.date();
    const qint64 days = date.daysTo(today());
    if (days == 0)
        return time;
    const QString day = days >= 1 && days <= 6 ? m_uiLocale.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                                               : m_uiLocale.toString(date, QLocale::NarrowFormat);
    //: A history time: %1 is the short day name within the last week, else the date; %2 the time.
    return tr("%1 %2").arg(day, time);
}

QString QmlHelper::formatHistoryEntryTimeLocally(const QDateTime &dateTime) const
{
    if (!dateTime.isValid() || dateTime.timeSpec() == Qt::LocalTime)
        return formatHistoryEntryTime(dateTime);
    today();
    return formatHistoryEntryTime(m_zone.isValid() ? dateTime.toTimeZone(m_zone) : dateTime.toLocalTime());
}

QString QmlHelper::formatDayHeading(const QString &isoDate) const
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    return date.isValid() ? m_uiLocale.toString(date, QLocale::LongFormat) : isoDate;
}

QString QmlHelper::formatMessageTime(const QDateTime &dateTime) const
{
    if (!dateTime.isValid())
        return QString();
    return m_uiLocale.toString(dateTime.toLocalTime().time(), m_uiTimePattern);
}

QString QmlHelper::formatSize(qint64 bytes) const
{
    return formatByteCount(bytes);
}

QString QmlHelper::formatTimeDuration(const QTime &time, bool padded) const
{
    if (!time.isValid())
        return QString();
    // With hours, both forms read h:mm:ss: a padded pattern of its own
    // would only add a leading zero nobody reads.
    if (time.hour() > 0)
        return time.toString(QStringLiteral("h:mm:ss"));
    return time.toString(padded ? QStringLiteral("mm:ss") : QStringLiteral("m:ss"));
}

QString QmlHelper::formatDurationinMsecs(qint64 milliseconds, bool padded) const
{
    return formatTimeDuration(QTime(0, 0).addMSecs(static_cast<int>(milliseconds % (24LL * 3600 * 1000))), padded);
}

QString QmlHelper::translatedEnumKey(int value) const
{
    const QString key =
        CommsCore::enumKeyByName(ContactProperties::staticMetaObject, "Property", value);
    return key.isEmpty() ? QString() : QCoreApplication::translate("QmlHelper", key.toUtf8().constData());
}

QString QmlHelper::toPlainText(const QString &text) const
{
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString QmlHelper::toHtmlEscaped(const QString &text) const
{
    return text.toHtmlEscaped();
}

QString QmlHelper::collapsePattern(const QString &text) const
{
    // Line breaks, tabs and the invisible formatting characters of pasted
    // text read as one blank.
    static const QRegularExpression pattern(QStringLiteral("[\\r\\n\\t\\x{200B}\\x{2028}\\x{2029}]+"));
    return QString(text).replace(pattern, QStringLiteral(" ")).trimmed();
}

QString QmlHelper::getPresenceIcon(int state) const
{
    return m_presenceIcons.value(state);
}

QString QmlHelper::getAvatarPresenceIcon(int state) const
{
    return m_avatarPresenceIcons.value(state);
}

QString QmlHelper::getTooltip(int actionId, QObject *actionsProvider) const
{
    return nativeMenuItemText(actionId, actionsProvider);
}

QString QmlHelper::getGroupName(const QVariant &group) const
{
    // A group of a list (CoreGroup) or of the user's contact groups
    // (CoreGroupEntry): the core's own groups take the client's names.
    quint32 id = 0;
    QString name;
    if (auto *core = objectOf<CoreGroup>(group)) {
        id = core->groupId();
        name = core->name();
    } else if (auto *entry = objectOf<CoreGroupEntry>(group)) {
        id = quint32(entry->id());
        name = entry->name();
    } else {
        return QString();
    }
    return groupDisplayName(int(id), name);
}

QString QmlHelper::groupDisplayName(int id, const QString &name) const
{
    switch (id) {
    case 0xFFFFF3: return tr("Favourites");
    case 0xFFFFF4: return tr("Other contacts");
    default: return name;
    }
}

QString QmlHelper::getParticipantListHeaderName(const QVariant &group) const
{
    auto *core = objectOf<CoreGroup>(group);
    if (!core)
        return QString();
    switch (core->groupId()) {
    case 0xFFFFF5: return tr("Moderators");
    case 0xFFFFF6: return tr("Participants");
    default: return core->name();
    }
}

QString QmlHelper::formatXmlToTree(const QString &xml) const
{
    QXmlStreamReader reader(xml);
    QString tree;
    QXmlStreamWriter writer(&tree);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    bool hasElement = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError())
            break;
        if (reader.isWhitespace())
            continue;
        if (reader.isStartElement())
            hasElement = true;
        // A declaration is written only when the text had one.
        if (reader.isStartDocument() && reader.documentVersion().isEmpty())
            continue;
        writer.writeCurrentToken(reader);
    }
    if (reader.hasError() || !hasElement)
        return QString();
    // Automatic formatting opens every element on a new line, the first too.
    if (tree.startsWith(QLatin1Char('\n')))
        tree.remove(0, 1);
    return tree;
}

QString QmlHelper::getBlfIcon(int state) const
{
    return m_busyLampIcons.value(state);
}

QColor QmlHelper::colorWithScaledSaturation(const QColor &colour, double factor) const
{
    const int saturation = qMin(255, static_cast<int>(colour.hsvSaturation() * factor));
    return QColor::fromHsv(colour.hsvHue(), qMax(0, saturation), colour.value(), colour.alpha());
}

QString QmlHelper::getTimelineStatusImageSource(bool missed, int direction, bool answeredElsewhere) const
{
    return historyEntryPicture(QString(), 0, missed, direction, answeredElsewhere);
}

QString QmlHelper::getVoicemailTypeIndicatorImage(int subtype) const
{
    return historyEntryPicture(QStringLiteral("voicemail"), subtype, false, 0, false);
}

QString QmlHelper::historyEntryKind(int type, bool missed, int direction) const
{
    if (type == TimelineEntry::VoiceMail)
        return QStringLiteral("voicemail");
    if (type == TimelineEntry::Chat)
        return QStringLiteral("chat");
    if (missed)
        return QStringLiteral("missed");
    return direction == TimelineEntry::Outgoing ? QStringLiteral("outgoing") : QStringLiteral("incoming");
}

namespace {

// The history's pictures below the icon prefix, in the order of their
// numbers.
const char *const historyPictureFiles[] = {
    "history/history_outgoing.png", "history/history_incoming.png", "history/history_incoming_elsewhere.png",
    "history/history_missed.png",   "history/voicemail_audio.png",  "history/voicemail_video.png",
    "history/voicemail_other.png",  "mainlist/chat.png"};
enum HistoryPicture {
    PictureOutgoing,
    PictureIncoming,
    PictureIncomingElsewhere,
    PictureMissed,
    PictureAudioMail,
    PictureVideoMail,
    PictureOtherMail,
    PictureChat
};

} // namespace

QString QmlHelper::historyEntryPicture(const QString &kind, int voiceMailSubtype, bool missed, int direction,
                                       bool answeredElsewhere) const
{
    // One address, not the whole list: the search's rows ask for theirs one by one.
    return ThemedIconLoader::instance()->pathPrefix()
           + QLatin1String(historyPictureFiles[historyEntryPictureIndex(kind, voiceMailSubtype, missed, direction,
                                                                        answeredElsewhere)]);
}

QStringList QmlHelper::historyEntryPictures() const
{
    const QString prefix = ThemedIconLoader::instance()->pathPrefix();
    QStringList pictures;
    for (const char *file : historyPictureFiles)
        pictures.append(prefix + QLatin1String(file));
    return pictures;
}

int QmlHelper::historyEntryPictureIndex(const QString &kind, int voiceMailSubtype, bool missed, int direction,
                                        bool answeredElsewhere)
{
    if (kind == QLatin1String("chat"))
        return PictureChat;
    if (kind == QLatin1String("voicemail"))
        return voiceMailSubtype == 0 ? PictureAudioMail : voiceMailSubtype == 1 ? PictureVideoMail : PictureOtherMail;
    if (missed)
        return PictureMissed;
    if (direction == TimelineEntry::Incoming)
        return answeredElsewhere ? PictureIncomingElsewhere : PictureIncoming;
    return PictureOutgoing;
}

QString QmlHelper::historyEntryDetail(const QString &kind, int durationSeconds, bool declined,
                                      bool answeredElsewhere, const QString &chatText) const
{
    if (kind == QLatin1String("chat"))
        return chatText;
    if (kind == QLatin1String("missed"))
        return tr("Missed call");
    const QString length =
        durationSeconds > 0 ? formatDurationinMsecs(qint64(durationSeconds) * 1000, false) : QString();
    if (kind == QLatin1String("voicemail")) {
        if (length.isEmpty())
            return tr("Voicemail");
        //: A voice mail's length, as in "Voicemail, 0:38".
        return tr("Voicemail, %1").arg(length);
    }
    const QString direction = kind == QLatin1String("outgoing") ? tr("Outgoing call")
                            : declined                          ? tr("Declined call")
                            : answeredElsewhere                 ? tr("Answered on another device")
                                                                : tr("Incoming call");
    //: A call's kind and its length, as in "Outgoing call, 5:12".
    return length.isEmpty() ? direction : tr("%1, %2").arg(direction, length);
}

QVariant QmlHelper::rowObject(QObject *model, int row, const QString &roleName) const
{
    QObject *object = modelRowObject(qobject_cast<const QAbstractItemModel *>(model), row, roleName.toUtf8());
    // A variant: handing the object back as such would give an object
    // without a parent to the script engine to own.
    return object ? QVariant::fromValue(object) : QVariant();
}

QString QmlHelper::getNameToDisplay(const QString &name) const
{
    CoreConfiguration *configuration = WindowServices::coreConfiguration();
    if (!configuration || name.isEmpty())
        return tr("Unknown");
    auto listOf = [configuration](int id) { return configuration->value(id).toStringList(); };
    if (listOf(unknownNamesId).contains(name))
        return tr("Unknown");
    if (listOf(withheldNamesId).contains(name))
        return tr("Number withheld");
    if (listOf(specialNamesId).contains(name, Qt::CaseInsensitive)) {
        if (name.compare(QLatin1String("anonymous"), Qt::CaseInsensitive) == 0)
            return tr("Anonymous");
        if (name.compare(QLatin1String("voicemail"), Qt::CaseInsensitive) == 0)
            return tr("Voice mail");
        if (name.compare(QLatin1String("conference"), Qt::CaseInsensitive) == 0)
            return tr("Conference");
    }
    return name;
}

QString QmlHelper::createWebEngineUserAgent(QObject *profile) const
{
    const QString agent = profile ? profile->property("httpUserAgent").toString() : QString();
    const QString product = CommsCore::productToken();
    if (agent.contains(product))
        return agent;
    return agent + QLatin1Char(' ') + CommsCore::versionToken() + QLatin1Char(' ') + product;
}

QString QmlHelper::getHubTranslation(bool flag) const
{
    return flag ? tr("Open the hub") : tr("The hub is not available");
}

QString QmlHelper::applyFontIfMsgHasUnicodeEmojis(QString text) const
{
    CommsCore::applyEmojiFont(text);
    return text;
}

QString QmlHelper::resolvePrivacyPolicyUrl(QString url) const
{
    // The program's own application hands the address to the core, which may
    // put the provider's own page in its place. The application lives above
    // this library, so it is reached through its meta-object.
    QObject *application = QCoreApplication::instance();
    if (application
        && application->metaObject()->indexOfMethod("forwardCommandToCore(QString&)") >= 0)
        QMetaObject::invokeMethod(application, "forwardCommandToCore", Qt::DirectConnection,
                                  Q_ARG(QString &, url));
    return url;
}

bool QmlHelper::comparePhoneNumbers(const QString &a, const QString &b) const
{
    return CommsCore::normalizePhoneNumber(a) == CommsCore::normalizePhoneNumber(b);
}

QString QmlHelper::normalizePhoneNumber(const QString &number) const
{
    return CommsCore::normalizePhoneNumber(number);
}

QString QmlHelper::standardKeyText(int key) const
{
    return QKeySequence(static_cast<QKeySequence::StandardKey>(key)).toString(QKeySequence::NativeText);
}

QString QmlHelper::getTranslatedSmileyDescription(const QVariant &description) const
{
    static const int smileyType = qRegisterMetaType<CoreSmileys::Smiley>("CoreSmileys::Smiley");
    Q_UNUSED(smileyType)
    QVariant converted = description;
    const int value = converted.convert(QMetaType::Int) ? converted.toInt() : 0;
    switch (value) {
    case CoreSmileys::Smile: return tr("Smile");
    case CoreSmileys::Laugh: return tr("Laugh");
    case CoreSmileys::Wink: return tr("Wink");
    case CoreSmileys::Sad: return tr("Sad");
    case CoreSmileys::Cry: return tr("Cry");
    case CoreSmileys::Angry: return tr("Angry");
    case CoreSmileys::Surprised: return tr("Surprised");
    case CoreSmileys::Tongue: return tr("Tongue out");
    case CoreSmileys::Kiss: return tr("Kiss");
    case CoreSmileys::Cool: return tr("Cool");
    case CoreSmileys::Confused: return tr("Confused");
    case CoreSmileys::Embarrassed: return tr("Embarrassed");
    case CoreSmileys::Sleepy: return tr("Sleepy");
    case CoreSmileys::Sick: return tr("Sick");
    case CoreSmileys::Angel: return tr("Angel");
    case CoreSmileys::Devil: return tr("Devil");
    case CoreSmileys::Heart: return tr("Heart");
    case CoreSmileys::BrokenHeart: return tr("Broken heart");
    case CoreSmileys::ThumbsUp: return tr("Thumbs up");
    case CoreSmileys::ThumbsDown: return tr("Thumbs down");
    case CoreSmileys::Clap: return tr("Clap");
    case CoreSmileys::Party: return tr("Party");
    case CoreSmileys::Coffee: return tr("Coffee");
    case CoreSmileys::Beer: return tr("Beer");
    case CoreSmileys::Cake: return tr("Cake");
    case CoreSmileys::Gift: return tr("Gift");
    case CoreSmileys::Sun: return tr("Sun");
    case CoreSmileys::Rain: return tr("Rain");
    case CoreSmileys::Star: return tr("Star");
    case CoreSmileys::Flower: return tr("Flower");
    default:
        LOG(4) << "No description for smiley" << value;
        return QStringLiteral("Smiley");
    }
}

int QmlHelper::getPhoneNumberMaxLength() const
{
    return phoneNumberMaxLength;
}

QString QmlHelper::processConferaMentionsInMessage(const QString &text, int maxWidth, const QFont &font,
                                                   const QColor &colour, bool flag) const
{
    Q_UNUSED(maxWidth)
    Q_UNUSED(font)
    Q_UNUSED(colour)
    Q_UNUSED(flag)
    return text;
}

void QmlHelper::addMentionImageResource(const QString &guid, const QString &name, QObject *textItem,
                                        const QFont &font, double pixelRatio, const QColor &textColor,
                                        const QColor &backgroundColor) const
{
    if (!textItem) {
        LOG(4) << "Mention without a text item";
        return;
    }
    auto *wrapper = textItem->property("textDocument").value<QQuickTextDocument *>();
    if (!wrapper) {
        LOG(4) << "Mention into an item without a text document";
        return;
    }
    QTextDocument *document = wrapper->textDocument();
    if (!document) {
        LOG(4) << "Mention into an empty text document wrapper";
        return;
    }
    const QString imageName = QLatin1String(mentionImagePrefix) + guid;
    const QUrl imageUrl(imageName);
    if (document->resource(QTextDocument::ImageResource, imageUrl).isNull()) {
        const QFontMetrics metrics(font);
        const qreal ratio = pixelRatio > 0 ? pixelRatio : 1.0;
        const QSize logical(qMax(1, metrics.horizontalAdvance(name)),
                            qMax(1, qRound(metrics.height() * mentionLineHeight)));
        QPixmap pixmap(logical * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(backgroundColor);
        QPainter painter(&pixmap);
        painter.setFont(font);
        painter.setPen(textColor);
        painter.drawText(QRect(QPoint(0, 0), logical), Qt::AlignLeft | Qt::AlignBottom, name);
        painter.end();
        document->addResource(QTextDocument::ImageResource, imageUrl, pixmap);
    }
    QTextCursor cursor(document);
    cursor.setPosition(qBound(0, textItem->property("cursorPosition").toInt(), document->characterCount() - 1));
    QTextImageFormat format;
    format.setName(imageName);
    format.setVerticalAlignment(QTextCharFormat::AlignBottom);
    cursor.insertImage(format);
}

QString QmlHelper::getConferaMentionAllGuid() const
{
    static const QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    return guid;
}

QString QmlHelper::getSenderSimpleName(QObject *contact) const
{
    if (!contact)
        return QString();
    auto *core = qobject_cast<Contact *>(contact);
    if (!core) {
        LOG(4) << "Sender is not a contact";
        return QString();
    }
    if (core->contactKind() == 0)
        return tr("You");
    auto firstWord = [](const QString &text) {
        return text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    };
    // Bracketed additions to a display name ("Ann Lee (Sales)") are no name.
    static const QRegularExpression additions(QStringLiteral("\\([^)]*\\)|\\[[^\\]]*\\]"));
    for (const QString &candidate :
         {firstWord(core->firstName()), core->lastName(), core->nickname(),
          firstWord(QString(core->displayName()).remove(additions))}) {
        if (!candidate.isEmpty())
            return candidate.toHtmlEscaped();
    }
    return QString();
}

QString QmlHelper::getMessagePreview(const QString &sender, const QString &message) const
{
    return sender.isEmpty() ? message : sender + message;
}

bool QmlHelper::isOwnContact(QObject *contact) const
{
    auto *core = qobject_cast<Contact *>(contact);
    if (!core) {
        LOG(4) << "Not a contact";
        return false;
    }
    return core->contactKind() == 0;
}

bool QmlHelper::isMyRoom(const QString &context) const
{
    return !CommsCore::conversationContextPart(context, 2).isEmpty();
}

bool QmlHelper::isAdhoc(const QString &context) const
{
    return !CommsCore::conversationContextPart(context, 1).isEmpty();
}

QString QmlHelper::addHrefs(QString text) const
{
    const QRegularExpression pattern(CommsCore::webAddressPattern(), QRegularExpression::CaseInsensitiveOption);
    QRegularExpressionMatch match = pattern.match(text);
    while (match.hasMatch()) {
        const QString url = match.captured(0);
        const QString anchor = QStringLiteral("<a href=\"") + url.toHtmlEscaped() + QStringLiteral("\">")
                               + url.toHtmlEscaped() + QStringLiteral("</a>");
        text.replace(match.capturedStart(0), match.capturedLength(0), anchor);
        match = pattern.match(text, match.capturedStart(0) + anchor.size() + 1);
    }
    return text;
}

int QmlHelper::getURLMaxLength() const
{
    return CommsCore::urlMaxLength();
}

int QmlHelper::getPortMaxValue() const
{
    return CommsCore::portMaxValue();
}

QString QmlHelper::getUnsupportedFeatureText() const
{
    return tr("This feature is not supported in this version.");
}

bool QmlHelper::isValidEmail(const QString &address) const
{
    return CommsCore::isValidEmail(address);
}

void QmlHelper::clearTextDocument(QObject *textDocument) const
{
    auto *wrapper = qobject_cast<QQuickTextDocument *>(textDocument);
    if (wrapper && wrapper->textDocument())
        wrapper->textDocument()->clear();
}

bool QmlHelper::isOSWindowsTen() const
{
    return false;
}

QString QmlHelper::getEmptyLastConferaMessageText(QObject *conversation) const
{
    Q_UNUSED(conversation)
    return tr("No messages yet");
}
