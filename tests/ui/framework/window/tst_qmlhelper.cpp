// The QML helper: search-hit highlighting, XML trees, the web user agent,
// day and time buckets, durations, the icon maps, names and contact texts,
// links and the core's phone-number and e-mail answers.

#include "commscore/actions/CoreAction.h"
#include "commscore/actions/CoreActionsProvider.h"
#include "commscore/contacts/Contact.h"
#include "commscore/contacts/CoreGroup.h"
#include "commscore/settings/CoreConfiguration.h"
#include "commscore/settings/CoreSettingsScope.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/timeline/TimelineEntry.h"
#include "ui/framework/style/ThemedIconLoader.h"
#include "ui/framework/text/SharedTextFunctions.h"
#include "ui/framework/window/QmlHelper.h"
#include "ui/framework/window/WindowServices.h"

#include <QAccessible>
#include <QApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <ctime>

// The slots run in the order of their declaration, all in one process. Those that change
// process-wide state, such as the locale, the time zone or the stored language, put it back so
// that later slots start from the same ground.
class tst_QmlHelper : public QObject
{
    Q_OBJECT

private slots:
    void modifyStyle_data();
    void modifyStyle();
    void modifyStyleAfterElision();
    void formatXmlToTree_data();
    void formatXmlToTree();
    void userAgentGainsTokensOnce();
    void accessibilityFollowsTheScreenReader();
    void phoneNumbers();
    void historyEntryDay_data();
    void historyEntryDay();
    void historyEntryTime_data();
    void historyEntryTime();
    void historyEntryTimeInTheChosenLanguage_data();
    void historyEntryTimeInTheChosenLanguage();
    void historyEntryTimeLocally();
    void historyEntryTexts_data();
    void historyEntryTexts();
    void durations_data();
    void durations();
    void iconMaps_data();
    void iconMaps();
    void nameToDisplay_data();
    void nameToDisplay();
    void contactTexts();
    void addHrefs_data();
    void addHrefs();
    void smallAnswers();
    void midnight();
    void hubAddressesOnlyHttp_data();
    void hubAddressesOnlyHttp();
    void tooltipsAreTheCoreMenuTexts_data();
    void tooltipsAreTheCoreMenuTexts();

private:
    // Goes as the first constructor argument to most helpers and to the actions provider. As a
    // member it outlives the local objects that receive it.
    QObject m_owner;
};

namespace {
// Handed over as the font family when a text is measured or elided.
const QString wide = QStringLiteral("Roboto");
// Wide enough that none of the short texts in the table is elided, so those rows test the marking
// alone.
const int noLimit = 100000;
} // namespace

// The expected texts show the rules: matching ignores case, keeps the letters as written, and
// works on the raw text, with escaping done afterwards. The search is tried as a whole phrase
// first and word by word only when the phrase is not found.
void tst_QmlHelper::modifyStyle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<QString>("expected");
    const QString open = QStringLiteral("<span style=\"s\">");
    const QString close = QStringLiteral("</span>");

    QTest::newRow("no search escapes") << "a<b" << "" << noLimit << "a&lt;b";
    QTest::newRow("two hits") << "Ann and ann" << "ann" << noLimit
                              << open + "Ann" + close + " and " + open + "ann" + close;
    // The phrase with its blank is not in the text, so the words count. They cover characters 0 to
    // 3 and 2 to 5; the overlap turns them into one span.
    QTest::newRow("overlapping words merge") << "abcdef" << "abcd cdef" << noLimit
                                              << open + "abcdef" + close; // phrase not found
    // Because the whole phrase was found, its words are not searched singly, and the last "red"
    // stays unmarked.
    QTest::newRow("phrase before words") << "red car, red" << "red car" << noLimit
                                         << open + "red car" + close + ", red";
    // The text really contains the five characters of the entity. Its ampersand is escaped on its
    // own and only the typed "amp" is marked, so the span cannot cut an entity made by the
    // escaping.
    QTest::newRow("entity stays whole") << "a &amp; b" << "amp" << noLimit
                                        << "a &amp;" + open + "amp" + close + "; b";
    QTest::newRow("ampersand hit") << "a & b" << "&" << noLimit << "a " + open + "&amp;" + close + " b";
    // The hits end and begin at character 2 without sharing one, and only shared characters merge
    // spans.
    QTest::newRow("touching hits stay apart") << "abab" << "ab" << noLimit
                                              << open + "ab" + close + open + "ab" + close;
}

void tst_QmlHelper::modifyStyle()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(int, maxWidth);
    QFETCH(QString, expected);
    QmlHelper helper(&m_owner);
    // The third argument lands unchanged in the style attribute of each span, which is why the
    // table expects "s" there.
    QCOMPARE(helper.modifyStyle(text, search, QStringLiteral("s"), wide, 13, maxWidth), expected);
}

void tst_QmlHelper::modifyStyleAfterElision()
{
    QmlHelper helper(&m_owner);
    const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuvwxyz zebra & more");
    // Uses the same width, family and size as the calls below, so this is the very text that
    // modifyStyle has to mark up.
    const QString shown = helper.elideText(text, 80, wide, 13);
    // The text has 66 characters and "zebra" starts at index 54. At most 55 characters may be
    // shown, the last being the ellipsis, so the word is certain to be hidden. Without this check
    // a wide font result could make the next comparison meaningless.
    QVERIFY(shown.size() < text.size() - 10);
    // Only the ellipsis marks a hit that the elision hid.
    QCOMPARE(helper.modifyStyle(text, QStringLiteral("zebra"), QStringLiteral("s"), wide, 13, 80),
             shown.chopped(1).toHtmlEscaped() + QStringLiteral("<span style=\"s\">") + shown.right(1)
                 + QStringLiteral("</span>"));
    // A shown hit and a hidden one: both marked, nothing after the ellipsis.
    QCOMPARE(helper.modifyStyle(text, QStringLiteral("abc"), QStringLiteral("s"), wide, 13, 80),
             QStringLiteral("<span style=\"s\">abc</span>") + shown.mid(3, shown.size() - 4).toHtmlEscaped()
                 + QStringLiteral("<span style=\"s\">") + shown.right(1) + QStringLiteral("</span>"));
}

// Text that does not parse as XML gives an empty string. A tree is indented by four blanks per
// level, an element holding only text stays on one line, and each line ends with a line break.
void tst_QmlHelper::formatXmlToTree_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("expected");
    QTest::newRow("not XML") << "hello <b" << "";
    QTest::newRow("plain text") << "just words" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("nested") << "<a><b>x</b></a>" << "<a>\n    <b>x</b>\n</a>\n";
    QTest::newRow("declaration kept") << "<?xml version=\"1.0\"?><a/>" << "<?xml version=\"1.0\"?>\n<a/>\n";
}

void tst_QmlHelper::formatXmlToTree()
{
    QFETCH(QString, xml);
    QFETCH(QString, expected);
    QmlHelper helper(&m_owner);
    QCOMPARE(helper.formatXmlToTree(xml), expected);
}

// The lists make their rows' spoken names while a screen reader reads the
// windows: every helper hears it start and stop, once each.
void tst_QmlHelper::accessibilityFollowsTheScreenReader()
{
    QmlHelper first;
    QmlHelper second;
    // No reader may be active at this point, or the counts below would start from the wrong state.
    QVERIFY(!first.accessibilityActive());
    QSignalSpy firstChanged(&first, &QmlHelper::accessibilityActiveChanged);
    QSignalSpy secondChanged(&second, &QmlHelper::accessibilityActiveChanged);
    // The active flag belongs to the whole process. The guard switches it off even when a failed
    // comparison leaves the function early.
    const auto readerGone = qScopeGuard([] { QAccessible::setActive(false); });

    QAccessible::setActive(true);
    QVERIFY(first.accessibilityActive());
    QVERIFY(second.accessibilityActive());
    // Switching on what is already on must not be reported again, so both counts stay at 1.
    QAccessible::setActive(true);
    QCOMPARE(firstChanged.count(), 1);
    QCOMPARE(secondChanged.count(), 1);

    QAccessible::setActive(false);
    QVERIFY(!first.accessibilityActive());
    QCOMPARE(firstChanged.count(), 2);
    QCOMPARE(secondChanged.count(), 2);
}

void tst_QmlHelper::userAgentGainsTokensOnce()
{
    QmlHelper helper(&m_owner);
    // A plain QObject with a dynamic property is enough, since the helper takes a QObject and
    // reads the user agent by its property name.
    QObject profile;
    profile.setProperty("httpUserAgent", QStringLiteral("Mozilla/5.0 Engine/1"));
    const QString first = helper.createWebEngineUserAgent(&profile);
    QVERIFY(first.startsWith(QStringLiteral("Mozilla/5.0 Engine/1 ")));
    // The first part has 20 characters and the blank makes 21, so a longer result proves that
    // something was added after it.
    QVERIFY(first.size() > 21);
    // With its own result as input the helper must find its tokens already there; otherwise the
    // user agent would grow with each call.
    profile.setProperty("httpUserAgent", first);
    QCOMPARE(helper.createWebEngineUserAgent(&profile), first);
}

void tst_QmlHelper::phoneNumbers()
{
    QmlHelper helper(&m_owner);
    QCOMPARE(helper.getPhoneNumberMaxLength(), 64);
    // Blanks, brackets, hyphens and dots go; the leading plus sign stays because it carries the
    // meaning of an international number.
    QCOMPARE(helper.normalizePhoneNumber(QStringLiteral(" +49 (30) 123-45.6 ")), QStringLiteral("+4930123456"));
    // The international prefix may be written 00 or +, and separators do not count: both sides
    // stand for +49301234.
    QVERIFY(helper.comparePhoneNumbers(QStringLiteral("0049 30 1234"), QStringLiteral("+49-30-1234")));
    QVERIFY(!helper.comparePhoneNumbers(QStringLiteral("+49 30 1234"), QStringLiteral("+49 30 1235")));
    QVERIFY(helper.isValidEmail(QStringLiteral("ann.lee@example.org")));
    QVERIFY(!helper.isValidEmail(QStringLiteral("ann.lee@")));
    QVERIFY(!helper.isValidEmail(QStringLiteral("ann lee@example.org")));
}

// The limits of the buckets: a day name is used up to 6 days back, because at 7 days it would be
// the name of today. A future day is shown as a date.
void tst_QmlHelper::historyEntryDay_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<QString>("kind");
    QTest::newRow("today") << 0 << "today";
    QTest::newRow("yesterday") << 1 << "yesterday";
    QTest::newRow("6 days") << 6 << "day name";
    QTest::newRow("7 days") << 7 << "date";
    QTest::newRow("tomorrow") << -1 << "date";
}

void tst_QmlHelper::historyEntryDay()
{
    QFETCH(int, daysAgo);
    QFETCH(QString, kind);
    QmlHelper helper(&m_owner);
    // A negative number of days ago lies in the future, so -1 gives tomorrow.
    const QDate date = QDate::currentDate().addDays(-daysAgo);
    const QString text = helper.formatHistoryEntryDay(date);
    // The words are expected in English, as the source texts stand when no translation is loaded.
    if (kind == QLatin1String("today"))
        QCOMPARE(text, QStringLiteral("Today"));
    else if (kind == QLatin1String("yesterday"))
        QCOMPARE(text, QStringLiteral("Yesterday"));
    else if (kind == QLatin1String("day name"))
        QCOMPARE(text, QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat));
    else
        QCOMPARE(text, QLocale().toString(date, QLocale::NarrowFormat));
    // An invalid date gives an empty text, whatever the row.
    QCOMPARE(helper.formatHistoryEntryDay(QDate()), QString());
}

void tst_QmlHelper::historyEntryTime_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("time");
    // One of the two differs from the process locale's own clock, whatever
    // that is: every line must read the pages' language.
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1:05 PM";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "13:05";
}

void tst_QmlHelper::historyEntryTime()
{
    QFETCH(QLocale, language);
    QFETCH(QString, time);
    // A default-constructed QLocale is the current default, so this keeps the one to go back to.
    const QLocale before;
    // Comes before the helper is made, so the helper finds the row's language from its first
    // moment.
    QLocale::setDefault(language);
    QmlHelper helper(&m_owner);
    // The 56 seconds are there to show that the clock text leaves seconds out.
    const QTime afternoon(13, 5, 56);
    const QDateTime today(QDate::currentDate(), afternoon);
    const QDateTime threeDays(QDate::currentDate().addDays(-3), afternoon);
    const QDateTime weekAgo(QDate::currentDate().addDays(-7), afternoon);
    const QString todayText = helper.formatHistoryEntryTime(today);
    const QString threeDaysText = helper.formatHistoryEntryTime(threeDays);
    const QString weekAgoText = helper.formatHistoryEntryTime(weekAgo);
    // The default goes back before the first comparison: a failed QCOMPARE returns at once and
    // would leave the row's language to the following slots.
    QLocale::setDefault(before);

    QCOMPARE(todayText, time);
    // From one to six days back the short day name stands before the clock, from seven on the
    // numeric date. Today has the clock alone.
    QCOMPARE(threeDaysText, language.dayName(threeDays.date().dayOfWeek(), QLocale::ShortFormat)
                                + QLatin1Char(' ') + time);
    QCOMPARE(weekAgoText, language.toString(weekAgo.date(), QLocale::NarrowFormat) + QLatin1Char(' ') + time);
    QCOMPARE(helper.formatHistoryEntryTime(QDateTime()), QString());
}

void tst_QmlHelper::historyEntryTimeInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("daysAgo");
    // The clock at 09:05:56 and the numeric date of the language, written
    // out: a wrong locale or a pattern that keeps seconds or drops the
    // leading zero shows.
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("datePattern");

    struct Language
    {
        const char *code;
        const char *time;
        const char *datePattern;
    };
    // Times and date patterns are written out rather than asked of QLocale, so they also catch a
    // wrong format of the locale itself. Spanish has no leading zero in the hour, and French and
    // Polish write the year with four digits.
    const Language languages[] = {{"en", "9:05 AM", "M/d/yy"}, {"de", "09:05", "dd.MM.yy"},
                                  {"fr", "09:05", "dd/MM/yyyy"}, {"it", "09:05", "dd/MM/yy"},
                                  {"es", "9:05", "d/M/yy"}, {"pl", "09:05", "dd.MM.yyyy"}};
    for (const Language &language : languages) {
        // 0 gives the clock alone, 1 and 6 are the ends of the day-name range, and 7 is the first
        // day with a date.
        for (const int daysAgo : {0, 1, 6, 7}) {
            // The row name is built from language and day, which keeps the 24 names distinct in
            // the test's output.
            QTest::addRow("%s, %d days ago", language.code, daysAgo)
                << QString::fromLatin1(language.code) << daysAgo << QString::fromUtf8(language.time)
                << QString::fromLatin1(language.datePattern);
        }
    }
}

void tst_QmlHelper::historyEntryTimeInTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, daysAgo);
    QFETCH(QString, time);
    QFETCH(QString, datePattern);

    CoreSettingsScope store = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    // The language code is stored under this key; the writes below go through it.
    const StoredSettingKey languageKey = store.makeKey(61);
    // The scope is the global one, so a language left behind would reach the other slots. The
    // guard holds the store by reference and therefore has to be declared after it.
    const auto unstore = qScopeGuard([&store, languageKey] { store.remove(languageKey); });
    // The helper lives before the choice, as the pages' one does: it takes
    // the new language when the store reports it.
    QVERIFY(store.write(languageKey, language == QLatin1String("pl") ? "de" : "pl"));
    // The value stored so far is "de" for the Polish rows and "pl" for the others, so the write
    // that follows is a real change in each row and this helper has to notice it.
    QmlHelper helper(&m_owner);
    QVERIFY(store.write(languageKey, language));

    const QDateTime when(QDate::currentDate().addDays(-daysAgo), QTime(9, 5, 56));
    QString expected = time;
    // Yesterday also gets its day name here, unlike in formatHistoryEntryDay, which has a word of
    // its own for it.
    if (daysAgo >= 1 && daysAgo <= 6)
        expected = QLocale(language).dayName(when.date().dayOfWeek(), QLocale::ShortFormat) + ' ' + time;
    else if (daysAgo > 6)
        expected = when.date().toString(datePattern) + ' ' + time;
    // Formats again and again, with the event loop running, until the text matches or the time is
    // up. The store's report may thus arrive a little after the write.
    QTRY_COMPARE(helper.formatHistoryEntryTime(when), expected);
    // A helper made after the choice reads it at once.
    QCOMPARE(QmlHelper(&m_owner).formatHistoryEntryTime(when), expected);
}

// The core keeps its times in UTC: a history row shows them in the
// system's zone.
void tst_QmlHelper::historyEntryTimeLocally()
{
    // qgetenv returns a null array for a variable that is not set and an empty one for a variable
    // set to nothing; the guard keeps the two apart.
    const QByteArray zoneBefore = qgetenv("TZ");
    const auto restore = qScopeGuard([&zoneBefore] {
        if (zoneBefore.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zoneBefore);
        // The C library remembers the zone it has read, so a changed TZ counts only after this
        // call.
        tzset();
    });
    // An hour or two from UTC, so that a time shown in UTC would show.
    qputenv("TZ", "Europe/Berlin");
    // Needed before the first conversion, for the same reason as in the guard.
    tzset();
    QmlHelper helper(&m_owner);
    // In January Berlin is one hour ahead, so 23:30 becomes 00:30 on the 16th and the date has to
    // change as well. In July it is two hours ahead: 14:05 becomes 16:05. The current time covers
    // the rows that show a clock only.
    for (const QDateTime &utc : {QDateTime(QDate(2024, 1, 15), QTime(23, 30), Qt::UTC),
                                 QDateTime(QDate(2024, 7, 15), QTime(14, 5), Qt::UTC),
                                 QDateTime::currentDateTimeUtc()}) {
        const QString shown = helper.formatHistoryEntryTimeLocally(utc);
        QCOMPARE(shown, helper.formatHistoryEntryTime(utc.toLocalTime()));
        // Builds a local time from the UTC digits. If the shown text equalled this one, the
        // conversion would have been left out.
        QVERIFY(shown != helper.formatHistoryEntryTime(QDateTime(utc.date(), utc.time())));
    }
    const QDateTime local(QDate(2024, 7, 15), QTime(14, 5));
    // A time that is local already must not be shifted a second time.
    QCOMPARE(helper.formatHistoryEntryTimeLocally(local), helper.formatHistoryEntryTime(local));
    QCOMPARE(helper.formatHistoryEntryTimeLocally(QDateTime()), QString());
}

// The kind follows from type, missed flag and direction. Picture and detail line then build on the
// kind, with the other columns choosing among their variants.
void tst_QmlHelper::historyEntryTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("missed");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("declined");
    QTest::addColumn<bool>("elsewhere");
    QTest::addColumn<int>("subtype");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("detail");

    // Each value in a row has to have exactly the type of its column, so the enumerators are
    // turned into int first.
    const int call = TimelineEntry::Call;
    const int in = TimelineEntry::Incoming;
    const int out = TimelineEntry::Outgoing;
    // 312 seconds are 5 * 60 + 12, shown as 5:12. A length of 0 is left out together with its
    // comma, as the next row shows.
    QTest::newRow("outgoing with its length") << call << false << out << false << false << 0 << 312 << "outgoing"
                                              << "history/history_outgoing.png" << "Outgoing call, 5:12";
    QTest::newRow("incoming") << call << false << in << false << false << 0 << 0 << "incoming"
                              << "history/history_incoming.png" << "Incoming call";
    // A declined call keeps the kind and picture of an incoming one; only the detail line tells
    // the difference.
    QTest::newRow("declined") << call << false << in << true << false << 0 << 0 << "incoming"
                              << "history/history_incoming.png" << "Declined call";
    // Being answered elsewhere changes the picture and the text but not the kind. 87 seconds are
    // 1:27.
    QTest::newRow("answered elsewhere") << call << false << in << false << true << 0 << 87 << "incoming"
                                        << "history/history_incoming_elsewhere.png"
                                        << "Answered on another device, 1:27";
    QTest::newRow("missed") << call << true << in << false << false << 0 << 0 << "missed"
                            << "history/history_missed.png" << "Missed call";
    QTest::newRow("audio voice mail") << int(TimelineEntry::VoiceMail) << false << in << false << false << 0 << 38
                                      << "voicemail" << "history/voicemail_audio.png" << "Voicemail, 0:38";
    // Voice mail takes precedence over the missed flag: the kind stays "voicemail", where a call
    // would become "missed".
    QTest::newRow("video voice mail, missed, no length")
        << int(TimelineEntry::VoiceMail) << true << in << false << false << 1 << 0 << "voicemail"
        << "history/voicemail_video.png" << "Voicemail";
    // Subtypes 0 and 1 have pictures of their own; the 7 stands for a number outside them.
    QTest::newRow("other voice mail") << int(TimelineEntry::VoiceMail) << false << in << false << false << 7 << 0
                                      << "voicemail" << "history/voicemail_other.png" << "Voicemail";
    // The detail of a chat is the message text, which the check passes in for each row; the other
    // kinds ignore it.
    QTest::newRow("chat") << int(TimelineEntry::Chat) << false << in << false << false << 0 << 0 << "chat"
                          << "mainlist/chat.png" << "See you at 5";
}

// A history row's kind, picture and line below the name.
void tst_QmlHelper::historyEntryTexts()
{
    QFETCH(int, type);
    QFETCH(bool, missed);
    QFETCH(int, direction);
    QFETCH(bool, declined);
    QFETCH(bool, elsewhere);
    QFETCH(int, subtype);
    QFETCH(int, seconds);
    QFETCH(QString, kind);
    QFETCH(QString, picture);
    QFETCH(QString, detail);

    QmlHelper helper(&m_owner);
    QCOMPARE(helper.historyEntryKind(type, missed, direction), kind);
    // The table holds only the part of the path below the icon set, so the rows do not depend on
    // the set in use.
    const QString address = ThemedIconLoader::instance()->pathPrefix() + picture;
    QCOMPARE(helper.historyEntryPicture(kind, subtype, missed, direction, elsewhere), address);
    // The list's rows take the same picture by its number.
    QCOMPARE(helper.historyEntryPictures().value(
                 QmlHelper::historyEntryPictureIndex(kind, subtype, missed, direction, elsewhere)),
             address);
    QCOMPARE(helper.historyEntryDetail(kind, seconds, declined, elsewhere, QStringLiteral("See you at 5")), detail);
}

// The casts to qint64 are needed to match the column's type. Hours appear only when there are any:
// 3723 s are 1 h, 2 min and 3 s.
void tst_QmlHelper::durations_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::addColumn<bool>("padded");
    QTest::addColumn<QString>("expected");
    QTest::newRow("65 s") << qint64(65000) << false << "1:05";
    QTest::newRow("65 s padded") << qint64(65000) << true << "01:05";
    QTest::newRow("1:02:03") << qint64(3723000) << false << "1:02:03";
    // Padding fills up the minutes of a short time; once an hour is shown, it stays a single
    // digit.
    QTest::newRow("an hour padded") << qint64(3600000) << true << "1:00:00";
    // Whole days are dropped, so 24 h and 5 s read like 5 s.
    QTest::newRow("wraps at a day") << qint64(24 * 3600000 + 5000) << false << "0:05";
}

void tst_QmlHelper::durations()
{
    QFETCH(qint64, msecs);
    QFETCH(bool, padded);
    QFETCH(QString, expected);
    QmlHelper helper(&m_owner);
    QCOMPARE(helper.formatDurationinMsecs(msecs, padded), expected);
    // An invalid QTime gives an empty text with or without padding.
    QCOMPARE(helper.formatTimeDuration(QTime(), padded), QString());
}

// The two maps differ for states 0, 6, 15 and 17, where the avatar has a picture of its own or the
// plain icon has none. States 24, 33 and 99 have no icon in either map.
void tst_QmlHelper::iconMaps_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("presence");
    QTest::addColumn<QString>("avatar");
    QTest::newRow("0") << 0 << "" << "presence_inactive";
    QTest::newRow("1") << 1 << "presence_pending" << "presence_pending";
    QTest::newRow("3") << 3 << "presence_inactive" << "presence_inactive";
    QTest::newRow("6") << 6 << "presence_inactive" << "presence_incall";
    QTest::newRow("8") << 8 << "presence_away" << "presence_away";
    QTest::newRow("10") << 10 << "presence_present" << "presence_present";
    QTest::newRow("13") << 13 << "presence_busy" << "presence_busy";
    QTest::newRow("15") << 15 << "presence_busy" << "presence_inmeeting";
    QTest::newRow("17") << 17 << "presence_busy" << "presence_incall";
    QTest::newRow("23") << 23 << "presence_busy" << "presence_busy";
    QTest::newRow("24") << 24 << "" << "";
    QTest::newRow("29") << 29 << "presence_away" << "presence_away";
    QTest::newRow("31") << 31 << "presence_busy" << "presence_busy";
    QTest::newRow("33") << 33 << "" << "";
    QTest::newRow("99") << 99 << "" << "";
}

void tst_QmlHelper::iconMaps()
{
    QFETCH(int, state);
    QFETCH(QString, presence);
    QFETCH(QString, avatar);
    QmlHelper helper(&m_owner);
    QCOMPARE(helper.getPresenceIcon(state), presence);
    QCOMPARE(helper.getAvatarPresenceIcon(state), avatar);
    // These four checks do not depend on the row. States 3 and 4 share one icon, while 0 and 6 lie
    // outside the states that have one.
    QCOMPARE(helper.getBlfIcon(3), helper.getBlfIcon(4));
    QVERIFY(!helper.getBlfIcon(1).isEmpty());
    QCOMPARE(helper.getBlfIcon(0), QString());
    QCOMPARE(helper.getBlfIcon(6), QString());
}

// Without a configuration even an ordinary name becomes "Unknown". With one, the lists decide: the
// unknown list compares exactly, while the special list ignores case.
void tst_QmlHelper::nameToDisplay_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty without configuration") << "" << false << "Unknown";
    QTest::newRow("any without configuration") << "Ann" << false << "Unknown";
    QTest::newRow("unknown list") << "unknown" << true << "Unknown";
    QTest::newRow("withheld list") << "private" << true << "Number withheld";
    QTest::newRow("special, any case") << "ANONYMOUS" << true << "Anonymous";
    // The name is on the special list but has no display text of its own, so it comes back as it
    // was given.
    QTest::newRow("special list, no special name") << "Robot" << true << "Robot";
    QTest::newRow("unknown list is case-sensitive") << "UNKNOWN" << true << "UNKNOWN";
    QTest::newRow("other") << "Ann" << true << "Ann";
}

void tst_QmlHelper::nameToDisplay()
{
    QFETCH(QString, name);
    QFETCH(bool, configured);
    QFETCH(QString, expected);
    // Key 259 holds the names for unknown callers, 258 those for withheld numbers and 260 the
    // special ones.
    CoreConfiguration configuration({{259, QStringList{"unknown"}},
                                     {258, QStringList{"private"}},
                                     {260, QStringList{"anonymous", "robot"}}});
    WindowServices::Hooks hooks;
    // Asked at the time of the call. A null pointer stands for a core that has no configuration,
    // which is what the rows with false test.
    hooks.coreConfiguration = [&]() { return configured ? &configuration : nullptr; };
    WindowServices::install(hooks);
    QmlHelper helper(&m_owner);
    QCOMPARE(helper.getNameToDisplay(name), expected);
    WindowServices::uninstall();
}

void tst_QmlHelper::contactTexts()
{
    QmlHelper helper(&m_owner);
    Contact contact;
    // The explicit QObject * makes the variant hold the base type, not Contact *, so the helper
    // has to find out itself that the object is a contact.
    QCOMPARE(helper.getCallNumberPrefix(QVariant::fromValue<QObject *>(&contact)), QString());
    contact.setValue(Contact::CallAddressKindValue, 21);
    // The prefix ends with a blank so that a number can follow it directly.
    QVERIFY(helper.getCallNumberPrefix(QVariant::fromValue<QObject *>(&contact)).endsWith(QLatin1Char(' ')));
    // A contact whose kind was never set is not the user's own, although the own kind is 0: an
    // unset value must not be read as 0.
    QVERIFY(!helper.isOwnContact(&contact));
    contact.setValue(ContactProperties::DisplayName, QStringLiteral("<Ann> Lee (Sales)"));
    // Without a first name, the display name counts up to its first blank. The result is escaped,
    // since names come from outside and may contain angle brackets.
    QCOMPARE(helper.getSenderSimpleName(&contact), QStringLiteral("&lt;Ann&gt;"));
    contact.setValue(ContactProperties::FirstName, QStringLiteral("Mary Ann"));
    // A first name takes precedence over the display name and is also cut at its first blank.
    QCOMPARE(helper.getSenderSimpleName(&contact), QStringLiteral("Mary"));
    contact.setValue(Contact::ContactKindValue, 0);
    QVERIFY(helper.isOwnContact(&contact));
    // For the user's own contact "You" wins over both names that are still set.
    QCOMPARE(helper.getSenderSimpleName(&contact), QStringLiteral("You"));
    QObject notContact;
    // An object of another class is simply not the own contact, and a null contact has an empty
    // name.
    QVERIFY(!helper.isOwnContact(&notContact));
    QCOMPARE(helper.getSenderSimpleName(nullptr), QString());

    // A group with a reserved number shows a fixed text in place of its stored name; an ordinary
    // number such as 7 keeps the name it has.
    CoreGroup reserved(0xFFFFF3, QStringLiteral("raw"));
    CoreGroup own(7, QStringLiteral("Team"));
    QVERIFY(helper.getGroupName(QVariant::fromValue<QObject *>(&reserved)) != QStringLiteral("raw"));
    QCOMPARE(helper.getGroupName(QVariant::fromValue<QObject *>(&own)), QStringLiteral("Team"));
    // From a row's plain values, as the groups pane names them.
    QCOMPARE(helper.groupDisplayName(0xFFFFF3, QStringLiteral("raw")), QStringLiteral("Favourites"));
    QCOMPARE(helper.groupDisplayName(0xFFFFF4, QStringLiteral("raw")), QStringLiteral("Other contacts"));
    QCOMPARE(helper.groupDisplayName(7, QStringLiteral("Team")), QStringLiteral("Team"));
    // The participant list header is the exception: it uses the stored name even for a reserved
    // group.
    QCOMPARE(helper.getParticipantListHeaderName(QVariant::fromValue<QObject *>(&reserved)), QStringLiteral("raw"));

    // The side of the semicolon that is filled decides: text before it marks an ad-hoc
    // conversation, text after it a room.
    QVERIFY(helper.isAdhoc(QStringLiteral("a1;")));
    QVERIFY(!helper.isMyRoom(QStringLiteral("a1;")));
    QVERIFY(helper.isMyRoom(QStringLiteral(";r1")));
    QVERIFY(!helper.isAdhoc(QStringLiteral(";r1")));
}

void tst_QmlHelper::addHrefs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << "no link" << "no link";
    QTest::newRow("one") << "see https://x.org/a now" << "see <a href=\"https://x.org/a\">https://x.org/a</a> now";
    QTest::newRow("two") << "http://a.b www.c.d"
                         << "<a href=\"http://a.b\">http://a.b</a> <a href=\"www.c.d\">www.c.d</a>";
    // The ampersand is escaped in the attribute as well as in the visible text, so the result
    // stays valid markup.
    QTest::newRow("anchor text escaped") << "https://x.org/?a=1&b=2"
                                         << "<a href=\"https://x.org/?a=1&amp;b=2\">https://x.org/?a=1&amp;b=2</a>";
}

void tst_QmlHelper::addHrefs()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QmlHelper helper(&m_owner);
    QCOMPARE(helper.addHrefs(text), expected);
}

void tst_QmlHelper::smallAnswers()
{
    QmlHelper helper(&m_owner);
    QCOMPARE(helper.getMessagePreview(QString(), QStringLiteral("hi")), QStringLiteral("hi"));
    QCOMPARE(helper.getMessagePreview(QStringLiteral("Ann: "), QStringLiteral("hi")), QStringLiteral("Ann: hi"));
    // Each call has to return the same identifier, not a freshly made one; it is written without
    // the braces that QUuid puts around it by default.
    QCOMPARE(helper.getConferaMentionAllGuid(), helper.getConferaMentionAllGuid());
    QVERIFY(!helper.getConferaMentionAllGuid().contains(QLatin1Char('{')));
    // An image provider that is not known and a resource file that does not exist are both
    // reported as missing.
    QVERIFY(!helper.checkResource(QStringLiteral("image://nothing/x")));
    QVERIFY(!helper.checkResource(QStringLiteral("qrc:/no/such/file.png")));
    // Each run of blanks, tabs and line breaks becomes one blank, and those at the ends go.
    QCOMPARE(helper.collapsePattern(QStringLiteral("  a\n\tb \r\n")), QStringLiteral("a b"));
    // 200 * 2.0 would be 400 and is capped at 255, the largest saturation QColor takes. Hue, value
    // and the alpha of 50 stay as they are.
    QCOMPARE(helper.colorWithScaledSaturation(QColor::fromHsv(10, 200, 100, 50), 2.0),
             QColor::fromHsv(10, 255, 100, 50));
    QCOMPARE(helper.colorWithScaledSaturation(QColor::fromHsv(10, 200, 100), 0.5), QColor::fromHsv(10, 100, 100));
    QCOMPARE(helper.getTranslatedSmileyDescription(1), QStringLiteral("Smile"));
    QCOMPARE(helper.getTranslatedSmileyDescription(31), QStringLiteral("Smiley"));
    QCOMPARE(helper.translatedEnumKey(ContactProperties::MobilePhone), QStringLiteral("MobilePhone"));
    QCOMPARE(helper.toPlainText(QStringLiteral("<b>a</b> &amp; b")), QStringLiteral("a & b"));
    // A four-byte UTF-8 character becomes two QChars, a surrogate pair. Text with such a character
    // gets a span around it, while plain text comes back unchanged.
    const QString emoji = QString::fromUtf8("hi \xF0\x9F\x98\x80");
    QVERIFY(helper.applyFontIfMsgHasUnicodeEmojis(emoji).contains(QStringLiteral("<span")));
    QCOMPARE(helper.applyFontIfMsgHasUnicodeEmojis(QStringLiteral("plain")), QStringLiteral("plain"));
}

void tst_QmlHelper::midnight()
{
    QCOMPARE(QmlHelper::msecsToMidnight(QDateTime(QDate(2026, 1, 1), QTime(23, 59, 59))), qint64(1000));
    // At midnight itself the answer is the whole day of 86,400,000 ms and not 0, so a timer set
    // with it would not fire again at once.
    QCOMPARE(QmlHelper::msecsToMidnight(QDateTime(QDate(2026, 1, 1), QTime(0, 0))), qint64(24 * 3600 * 1000));
}

// The application object of the program offers the hub-address signal; the
// helper relays to it by name.
void tst_QmlHelper::tooltipsAreTheCoreMenuTexts_data()
{
    // Without a provider each known kind has its text, and None or an unknown number such as 1000
    // has an empty one. With a provider, a kind that it does not offer loses its text too.
    QTest::addColumn<int>("actionId");
    QTest::addColumn<QVariant>("offered"); // null: no provider
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("first kind") << int(CoreAction::BlfPickup) << QVariant() << QStringLiteral("Pick Up");
    QTest::newRow("call") << int(CoreAction::Call) << QVariant() << QStringLiteral("Call");
    QTest::newRow("last kind") << int(CoreAction::WebPop) << QVariant() << QStringLiteral("Open Web Page");
    QTest::newRow("none") << int(CoreAction::None) << QVariant() << QString();
    QTest::newRow("unknown") << 1000 << QVariant() << QString();
    QTest::newRow("offered") << int(CoreAction::VideoCall) << QVariant(QVariantList{4, 6})
                             << QStringLiteral("Video Call");
    QTest::newRow("not offered") << int(CoreAction::Chat) << QVariant(QVariantList{4, 6}) << QString();
}

void tst_QmlHelper::tooltipsAreTheCoreMenuTexts()
{
    QFETCH(int, actionId);
    QFETCH(QVariant, offered);
    QFETCH(QString, tooltip);
    QmlHelper helper(&m_owner);
    // Made for each row but passed on only when the row has a list; a null variant stands for
    // having no provider at all.
    CoreActionsProvider provider(&m_owner, false, offered);
    QCOMPARE(helper.getTooltip(actionId, offered.isNull() ? nullptr : &provider), tooltip);
}

// A plain QApplication has no hub-address signal. The helper looks for it on the application
// object at run time, so the tests need an application that declares it.
class HubApplication : public QApplication
{
    Q_OBJECT

public:
    using QApplication::QApplication;

signals:
    // Name and parameter type are part of the contract, because the connection is made by the
    // signature's text; a different spelling would still compile.
    void customHubUrlClicked(const QString &url);
};

// Only http and https are handed on, with the scheme compared without regard to case. An address
// without a scheme is refused and not completed.
void tst_QmlHelper::hubAddressesOnlyHttp_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("handedOn");
    QTest::newRow("https") << "https://hub.example.org/x" << true;
    QTest::newRow("http, capitals") << "HTTP://hub.example.org" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("custom scheme") << "lumeris:open" << false;
    QTest::newRow("no scheme") << "hub.example.org" << false;
}

void tst_QmlHelper::hubAddressesOnlyHttp()
{
    QFETCH(QString, url);
    QFETCH(bool, handedOn);
    QmlHelper helper(&m_owner);
    // The signal is named as text because the static type of qApp does not declare it; only the
    // object made in main() does.
    QSignalSpy relayed(qApp, SIGNAL(customHubUrlClicked(QString)));
    emit helper.customHubUrlClicked(url);
    // Counted straight after the emit, without running the event loop, so the relay has to be a
    // direct one.
    QCOMPARE(relayed.count(), handedOn ? 1 : 0);
    if (handedOn)
        QCOMPARE(relayed.at(0).at(0).toString(), url);
}

// Written out because QTEST_MAIN would create a plain QApplication. The application is declared
// first, so it exists before the test object and is destroyed after it.
int main(int argc, char *argv[])
{
    HubApplication app(argc, argv);
    tst_QmlHelper test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qmlhelper.moc"
