// The settings items of the style view's gallery, bound to stored values as
// the settings pages bind theirs: each kind's value goes from the user's
// edit into the store, and a value written into the store elsewhere comes
// back to the item without going back to the store or being reported
// again. The fields take only what their validators allow.

#include "commscore/CommsCore.h"
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "commscore/settings/CoreSettingValue.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "ui/windows/SettingsItemGallery.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace SettingsItemTextId;

class TestSettingsItemGallery : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void valueRoundTripWithoutEcho_data();
    void valueRoundTripWithoutEcho();
    void validators_data();
    void validators();
    void toneFileComesFromThisMachineOnly();
};

namespace {

// What an item shows, in the words of the table below.
QString shownState(SettingsItem *item)
{
    if (item->textId() == VoiceMailChoice) {
        QString chosen;
        const QList<SettingsItem *> buttons = item->childItems();
        for (int index = 0; index < buttons.size(); ++index) {
            if (buttons.at(index)->isOn())
                chosen += QString::number(index);
        }
        return QStringLiteral("radio ") + chosen;
    }
    switch (item->textId()) {
    case VoiceMailSwitch:
    case VoiceMailCheck1:
    case SaveLogin:
        return item->isOn() ? QStringLiteral("on") : QStringLiteral("off");
    case VideoQuality:
    case VoiceMailRings:
        return QStringLiteral("index %1 %2").arg(item->currentIndex()).arg(item->value());
    default:
        return QStringLiteral("value ") + item->value();
    }
}

// Edits the item as its control does.
void edit(SettingsItem *item, const QString &how)
{
    const QString argument = how.section(QLatin1Char(' '), 1);
    if (how.startsWith(QLatin1String("on")))
        item->setOn(argument == QLatin1String("true"));
    else if (how.startsWith(QLatin1String("index")))
        item->setCurrentIndex(argument.toInt());
    else if (how.startsWith(QLatin1String("radio")))
        item->childAt(argument.toInt())->setOn(true);
    else
        item->setValue(argument);
}

} // namespace

void TestSettingsItemGallery::init()
{
    CoreControl::reset();
    QDir(CommsCore::dataDirectory()).removeRecursively();
}

void TestSettingsItemGallery::valueRoundTripWithoutEcho_data()
{
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("fromCore");
    QTest::addColumn<QString>("shown");

    QTest::newRow("switch") << int(VoiceMailSwitch) << "on true" << QVariant(true) << QVariant(false) << "off";
    QTest::newRow("switch's column") << int(VoiceMailCheck1) << "on false" << QVariant(false) << QVariant(true)
                                     << "on";
    QTest::newRow("check box") << int(SaveLogin) << "on false" << QVariant(false) << QVariant(true) << "on";
    QTest::newRow("drop-down") << int(VideoQuality) << "index 2" << QVariant(2) << QVariant(0) << "index 0 Low";
    QTest::newRow("text field") << int(AgentStateMessage) << "value Back at 3" << QVariant("Back at 3")
                                << QVariant("In a meeting") << "value In a meeting";
    QTest::newRow("number field") << int(CallControlNumber) << "value +49 30 1234" << QVariant("+49 30 1234")
                                  << QVariant("5550100") << "value 5550100";
    QTest::newRow("number of rings") << int(VoiceMailRings) << "index 5" << QVariant(5) << QVariant(1)
                                     << "index 1 3";
    QTest::newRow("radio group") << int(VoiceMailChoice) << "radio 1" << QVariant(1) << QVariant(2) << "radio 2";
    QTest::newRow("tone file") << int(RingTone) << "value Chime" << QVariant("Chime") << QVariant("mine.wav")
                               << "value mine.wav";
}

void TestSettingsItemGallery::valueRoundTripWithoutEcho()
{
    QFETCH(int, textId);
    QFETCH(QString, edit);
    QFETCH(QVariant, stored);
    QFETCH(QVariant, fromCore);
    QFETCH(QString, shown);

    SettingsItemGallery gallery;
    SettingsItem *item = gallery.item(textId);
    CoreSettingValue *value = gallery.storedValue(textId);
    QVERIFY(item && value);

    // The user's edit reaches the store.
    ::edit(item, edit);
    QCOMPARE(value->value(), stored);

    // Every item of the gallery listens; none may answer the core.
    QList<QSharedPointer<QSignalSpy>> reports;
    for (SettingsItem *any : gallery.section()->items()) {
        reports.append(QSharedPointer<QSignalSpy>::create(any, &SettingsItem::valueReported));
        for (SettingsItem *child : any->childItems())
            reports.append(QSharedPointer<QSignalSpy>::create(child, &SettingsItem::valueReported));
    }
    QCoreApplication::processEvents();
    const int writesBefore = CoreControl::settingsWriteRequestCount();

    // Another writer changes the store: the item shows it.
    CoreSettingsScope store = CoreSettingsStore::open(value->scope(), gallery.storeOwner());
    QVERIFY(store.write(value->key(), fromCore));
    QTRY_COMPARE(shownState(item), shown);
    // Given time for an echo to arrive, none came.
    QTest::qWait(50);
    QCOMPARE(CoreControl::settingsWriteRequestCount(), writesBefore + 1);
    QCOMPARE(value->value(), fromCore);
    for (const QSharedPointer<QSignalSpy> &spy : qAsConst(reports))
        QCOMPARE(spy->size(), 0);
}

void TestSettingsItemGallery::validators_data()
{
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");

    QTest::newRow("text: words") << int(AgentStateMessage) << "Back at 3, maybe" << true;
    QTest::newRow("text: letters of any script") << int(AgentStateMessage) << "Grüße, Łódź" << true;
    QTest::newRow("text: empty") << int(AgentStateMessage) << "" << true;
    QTest::newRow("text: markup") << int(AgentStateMessage) << "<b>bold</b>" << false;
    QTest::newRow("text: 40 characters") << int(AgentStateMessage) << QString(40, QLatin1Char('a')) << true;
    QTest::newRow("text: 41 characters") << int(AgentStateMessage) << QString(41, QLatin1Char('a')) << false;
    QTest::newRow("text: line break") << int(AgentStateMessage) << "two\nlines" << false;
    QTest::newRow("number: digits") << int(CallControlNumber) << "5550100" << true;
    QTest::newRow("number: leading plus and blanks") << int(CallControlNumber) << "+49 30 1234" << true;
    QTest::newRow("number: plus inside") << int(CallControlNumber) << "49+30" << false;
    QTest::newRow("number: letters") << int(CallControlNumber) << "555-CALL" << false;
    QTest::newRow("number: 21 digits") << int(CallControlNumber) << QString(21, QLatin1Char('1')) << false;
}

void TestSettingsItemGallery::validators()
{
    QFETCH(int, textId);
    QFETCH(QString, text);
    QFETCH(bool, taken);

    SettingsItemGallery gallery;
    SettingsItem *item = gallery.item(textId);
    QVERIFY(item);
    // The pattern the field's validator applies while typing.
    QCOMPARE(item->validatorRegExp().match(text).hasMatch(), taken);

    // A value that reaches the item some other way is checked again.
    CoreSettingValue *value = gallery.storedValue(textId);
    QVERIFY(value->setValue(QStringLiteral("before")));
    // The item hears of it on the next turn of the event loop.
    QCoreApplication::processEvents();
    item->setValue(text);
    QCOMPARE(value->value().toString(), taken ? text : QStringLiteral("before"));
    QCOMPARE(item->errorText().isEmpty(), taken);
}

void TestSettingsItemGallery::toneFileComesFromThisMachineOnly()
{
    SettingsItemGallery gallery;
    SettingsItem *tone = gallery.item(RingTone);
    QSignalSpy dialogs(tone, &SettingsItem::openFileDialog);
    emit tone->clicked();
    QCOMPARE(dialogs.size(), 1);

    emit tone->fileSelected(QUrl(QStringLiteral("https://example.org/tone.wav")));
    QCOMPARE(tone->value(), QStringLiteral("Classic"));
    emit tone->fileSelected(QUrl::fromLocalFile(QStringLiteral("/home/user/Music/own tone.wav")));
    QCOMPARE(tone->value(), QStringLiteral("own tone.wav"));
    QVERIFY(tone->values().contains(QStringLiteral("own tone.wav")));
}

QTEST_MAIN(TestSettingsItemGallery)
#include "tst_settingsitemgallery.moc"
