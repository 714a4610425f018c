#pragma once

// The QML singleton of small helpers that pages call (QmlHelper of the
// module "Quorvane"): text and markup conversions, search-hit highlighting,
// resource checks, phone-number, e-mail and web helpers of the core, chat
// mentions as inline images, and the translated formatting of dates, times,
// durations, sizes, presence icons, names and contact texts. Stateless but
// for the midnight timer (dateChanged) and the UI language it follows: the
// language's locale and short time pattern are kept, as list rows format
// their times while scrolling, and taken again when the stored language
// changes.

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFont>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>
#include <QVariant>

#include <memory>

class CoreSettingValue;
class QTimer;

class QmlHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dateChangeProperty READ dateChangeProperty NOTIFY dateChanged)
    Q_PROPERTY(QString activeLanguage READ activeLanguage NOTIFY activeLanguageChanged)
    // Whether an assistive technology (a screen reader) is reading the
    // windows. Long lists make their rows' spoken names only while one is:
    // made for every row that scrolls in, they would be a large part of
    // what the script engine has to collect.
    Q_PROPERTY(bool accessibilityActive READ accessibilityActive NOTIFY accessibilityActiveChanged)

public:
    explicit QmlHelper(QObject *parent = nullptr);
    ~QmlHelper() override;

    QString dateChangeProperty() const { return QString(); }
    QString activeLanguage() const;
    bool accessibilityActive() const { return m_accessibilityActive; }

signals:
    // A page asks to open a hub address; only http and https reach the
    // application.
    void customHubUrlClicked(const QString &url);
    // Local midnight passed: day texts ("Today") must be formatted again.
    void dateChanged();
    void activeLanguageChanged(const QString &language);
    void accessibilityActiveChanged();

public:
    Q_INVOKABLE QString shortcutHintText() const;
    Q_INVOKABLE QString getCallNumberPrefix(const QVariant &contact) const;
    Q_INVOKABLE bool checkResource(const QString &url) const;
    Q_INVOKABLE int calcTextWidth(const QString &text, const QFont &font) const;
    // The text elided to maxWidth and HTML-escaped, with every hit of
    // searchText (or, when the phrase is not found, of its words) wrapped in
    // a span of the given style. Hits after the elision mark the ellipsis.
    Q_INVOKABLE QString modifyStyle(const QString &text, const QString &searchText, const QString &style,
                                    const QString &fontFamily, int fontSize, int maxWidth) const;
    Q_INVOKABLE bool use24HourClock() const;
    Q_INVOKABLE QString amText() const;
    Q_INVOKABLE QString pmText() const;
    Q_INVOKABLE QString formatTime(const QDateTime &dateTime) const;
    Q_INVOKABLE QString formatDate(const QDateTime &dateTime) const;
    Q_INVOKABLE QString formatDate(const QDate &date) const;
    Q_INVOKABLE QString formatDateTime(const QDateTime &dateTime) const;
    Q_INVOKABLE QString formatPresenceExpirationTime(const QDateTime &dateTime) const;
    Q_INVOKABLE QString formatHistoryEntryDay(const QDate &date) const;
    Q_INVOKABLE QString formatHistoryEntryTime(const QDateTime &dateTime) const;
    // The same for a time kept in any zone (the core keeps UTC), written in
    // the system's zone, which is taken again with the date.
    QString formatHistoryEntryTimeLocally(const QDateTime &dateTime) const;
    // A chat's day heading ("yyyy-MM-dd" in, the long date out) and a
    // message's time without seconds, both in the language the pages show.
    // Bindings that read activeLanguage follow a change of it.
    Q_INVOKABLE QString formatDayHeading(const QString &isoDate) const;
    Q_INVOKABLE QString formatMessageTime(const QDateTime &dateTime) const;
    Q_INVOKABLE QString formatSize(qint64 bytes) const;
    Q_INVOKABLE QString formatTimeDuration(const QTime &time, bool padded = true) const;
    Q_INVOKABLE QString formatDurationinMsecs(qint64 milliseconds, bool padded = true) const;
    Q_INVOKABLE QString translatedEnumKey(int value) const;
    Q_INVOKABLE QString toPlainText(const QString &text) const;
    Q_INVOKABLE QString toHtmlEscaped(const QString &text) const;
    Q_INVOKABLE QString elideText(const QString &text, int maxWidth, const QString &fontFamily, int fontSize) const;
    Q_INVOKABLE QString collapsePattern(const QString &text) const;
    Q_INVOKABLE QString getPresenceIcon(int state) const;
    Q_INVOKABLE QString getAvatarPresenceIcon(int state) const;
    Q_INVOKABLE QString getTooltip(int actionId, QObject *actionsProvider) const;
    Q_INVOKABLE QString getGroupName(const QVariant &group) const;
    // The name a contact group shows under: the client's own for the core's
    // groups, else `name`; from a row's plain values (its group id and name).
    Q_INVOKABLE QString groupDisplayName(int id, const QString &name) const;
    Q_INVOKABLE QString getParticipantListHeaderName(const QVariant &group) const;
    // Indented by 4 per level; empty for text that is not XML.
    Q_INVOKABLE QString formatXmlToTree(const QString &xml) const;
    Q_INVOKABLE QString getBlfIcon(int state) const;
    Q_INVOKABLE QColor colorWithScaledSaturation(const QColor &colour, double factor) const;
    // The pictures of a history row, from the row's plain values (a long
    // history's rows never make an entry object for them): a call's status
    // from whether it was missed, its direction (1 incoming, 0 outgoing) and
    // whether another device answered it; a voice mail's from its subtype.
    Q_INVOKABLE QString getTimelineStatusImageSource(bool missed, int direction, bool answeredElsewhere) const;
    Q_INVOKABLE QString getVoicemailTypeIndicatorImage(int subtype) const;
    // A history entry as its row reads, from the row's plain values: the
    // name of its kind ("voicemail", "chat", "missed", "outgoing" or
    // "incoming"; `type` a TimelineEntry::EntryType) that the row's colour
    // follows, its picture, and the line below its name (a call's kind and
    // length, a voice mail's length, a chat's last message).
    Q_INVOKABLE QString historyEntryKind(int type, bool missed, int direction) const;
    Q_INVOKABLE QString historyEntryPicture(const QString &kind, int voiceMailSubtype, bool missed, int direction,
                                            bool answeredElsewhere) const;
    // The pictures a history row can show, in the style's colours, and the
    // number of an entry's picture among them: a long list's rows each take
    // a number and share the few addresses.
    Q_INVOKABLE QStringList historyEntryPictures() const;
    static int historyEntryPictureIndex(const QString &kind, int voiceMailSubtype, bool missed, int direction,
                                        bool answeredElsewhere);
    Q_INVOKABLE QString historyEntryDetail(const QString &kind, int durationSeconds, bool declined,
                                           bool answeredElsewhere, const QString &chatText) const;
    // The object of a list model's row under a role named by its name (null
    // for none), for a page that acts on the row: the row's delegate reads
    // plain roles only and keeps no object.
    Q_INVOKABLE QVariant rowObject(QObject *model, int row, const QString &roleName) const;
    Q_INVOKABLE QString getNameToDisplay(const QString &name) const;
    // The web profile's user agent with the core's tokens, added once.
    Q_INVOKABLE QString createWebEngineUserAgent(QObject *profile) const;
    Q_INVOKABLE QString getHubTranslation(bool flag) const;
    Q_INVOKABLE QString applyFontIfMsgHasUnicodeEmojis(QString text) const;
    Q_INVOKABLE QString resolvePrivacyPolicyUrl(QString url) const;
    Q_INVOKABLE bool comparePhoneNumbers(const QString &a, const QString &b) const;
    Q_INVOKABLE QString normalizePhoneNumber(const QString &number) const;
    Q_INVOKABLE QString standardKeyText(int key) const;
    Q_INVOKABLE QString getTranslatedSmileyDescription(const QVariant &description) const;
    Q_INVOKABLE int getPhoneNumberMaxLength() const;
    Q_INVOKABLE QString processConferaMentionsInMessage(const QString &text, int maxWidth, const QFont &font,
                                                        const QColor &colour, bool flag) const;
    Q_INVOKABLE void addMentionImageResource(const QString &guid, const QString &name, QObject *textItem,
                                             const QFont &font, double pixelRatio, const QColor &textColor,
                                             const QColor &backgroundColor) const;
    Q_INVOKABLE QString getConferaMentionAllGuid() const;
    Q_INVOKABLE QString getSenderSimpleName(QObject *contact) const;
    Q_INVOKABLE QString getMessagePreview(const QString &sender, const QString &message) const;
    Q_INVOKABLE bool isOwnContact(QObject *contact) const;
    Q_INVOKABLE bool isMyRoom(const QString &context) const;
    Q_INVOKABLE bool isAdhoc(const QString &context) const;
    // Web addresses of a plain text as links; the text of each link is
    // escaped.
    Q_INVOKABLE QString addHrefs(QString text) const;
    Q_INVOKABLE int getURLMaxLength() const;
    Q_INVOKABLE int getPortMaxValue() const;
    Q_INVOKABLE QString getUnsupportedFeatureText() const;
    Q_INVOKABLE bool isValidEmail(const QString &address) const;
    Q_INVOKABLE void clearTextDocument(QObject *textDocument) const;
    Q_INVOKABLE bool isOSWindowsTen() const;
    Q_INVOKABLE QString getEmptyLastConferaMessageText(QObject *conversation) const;

    // The milliseconds from now to the next local midnight.
    static qint64 msecsToMidnight(const QDateTime &now);

private:
    class AccessibilityObserver;

    void rescheduleMidnight();
    void relayHubUrl(const QString &url);
    void takeUiLocale();
    // Today's date as the history rows compare with it. Reading the clock's
    // date costs more than the rest of a row's text, so the date is kept
    // for up to a minute, never past the midnight ahead of it; the system's
    // time zone is kept with it, as the C library's local time reads the
    // zone's file again for every time it converts.
    QDate today() const;

    QMap<int, QString> m_presenceIcons;
    QMap<int, QString> m_avatarPresenceIcons;
    QMap<int, QString> m_busyLampIcons;
    QTimer *m_midnightTimer = nullptr;
    CoreSettingValue *m_languageValue = nullptr;
    // The locale of the stored UI language (the process locale while none
    // is stored) and its short time pattern without seconds.
    QLocale m_uiLocale;
    QString m_uiTimePattern;
    mutable QDate m_today;
    mutable QTimeZone m_zone;
    mutable QDeadlineTimer m_todayKept;
    std::unique_ptr<AccessibilityObserver> m_accessibilityObserver;
    bool m_accessibilityActive = false;
};
