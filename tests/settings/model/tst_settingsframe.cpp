// The settings frame over the core's settings store: an item asks its page
// content for every text and hands it the user's edits, a value the content
// shows from the core never goes back to the core, reported values, the
// section's fill, activation and headings, and which sections the pages
// build for a context by its client configuration.

#include "commscore/account/CoreAccount.h"
#include "commscore/CoreOperationMode.h"
#include "commscore/control/CoreControl.h"
#include "commscore/settings/CoreConfiguration.h"
#include "platform/MemoryLogAppender.h"
#include "settings/model/SettingsContext.h"
#include "settings/model/SettingsItem.h"
#include "settings/model/SettingsItemTextId.h"
#include "settings/model/SettingsItemType.h"
#include "settings/model/SettingsPage.h"
#include "settings/model/SettingsPageContent.h"
#include "settings/model/SettingsPageType.h"
#include "settings/model/SettingsSection.h"
#include "settings/model/SettingsSectionType.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// A page content that answers from a few fields and records what the items
// hand it.
class ProbeContent : public SettingsPageContent
{
public:
    // Every test passes no parent here, so the test itself owns the content: on the stack, or in a
    // unique_ptr where the content has to die before its item.
    explicit ProbeContent(QObject *parent = nullptr)
        : SettingsPageContent(parent)
    {
    }

    // Counts the call before anything else, so a fill is seen even when no fill function is set.
    // The context is ignored; the parent is passed on for the function to give to the items it
    // makes.
    void fillSection(SettingsSection *section, const SettingsContext &, QObject *parent) override
    {
        ++fills;
        // Calling an empty std::function throws, so a content without one leaves the section empty
        // instead.
        if (fill)
            fill(section, parent);
    }
    QString description(SettingsItem *, bool) override { return QStringLiteral("Label"); }
    QString errorText(SettingsItem *, bool) override
    {
        // The count tells an item that answered with an empty text by itself from one that asked
        // its owner, which the text alone could not show.
        ++errorTextReads;
        return QStringLiteral("Broken");
    }
    QString value(SettingsItem *, bool) override { return shownValue; }
    // Records the text but leaves shownValue alone, so value() goes on answering what the test
    // set. An item that drops a repeated edit must therefore remember the last value by itself.
    bool valueEdited(SettingsItem *, const QString &text) override
    {
        edits.append(text);
        return true;
    }
    bool currentIndexEdited(SettingsItem *, int index) override
    {
        indexEdits.append(index);
        return true;
    }
    QStringList values(SettingsItem *, bool) override { return {QStringLiteral("a"), QStringLiteral("b")}; }
    // The prefix makes it visible in a report whether the text went through here: "Deutsch"
    // becomes "code:Deutsch", while a value reported directly stays as it was.
    QString reportText(const QString &shownText) override { return QStringLiteral("code:") + shownText; }

    // Shows what the core holds, as a page content does on a core change.
    void coreOn(SettingsItem *item, bool on) { showCoreOn(item, on); }
    // These forwarders let a test start a change from the core's side by hand, apart from the
    // setters of the item, which stand for the user.
    void coreValue(SettingsItem *item, const QString &text) { showCoreValue(item, text); }
    void coreIndex(SettingsItem *item, int index) { showCoreCurrentIndex(item, index); }

    // Set only by the test that fills a section. It runs inside fillSection(), so whatever it
    // captures by reference has to live as long as the section is being filled.
    std::function<void(SettingsSection *, QObject *)> fill;
    // The owner's answer for every item, whatever its text id. Edits never write to it.
    QString shownValue;
    QStringList edits;
    QList<int> indexEdits;
    int fills = 0;
    int errorTextReads = 0;
};

// Translates every heading, so that a language change is seen.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded counts as empty, and installTranslator() then returns
    // false and sends no language change. This override makes the translator count as filled.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Only texts of the SettingsSection context are marked. The null string returned for the
        // others tells Qt to look further and in the end to use the source text.
        if (qstrcmp(context, "SettingsSection") == 0)
            return QStringLiteral("#") + QString::fromUtf8(sourceText);
        return QString();
    }
};

} // namespace

class TestSettingsFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void itemTextsComeFromTheOwner();
    void itemWithoutOwnerShowsNothing();
    // Qt Test pairs a test with its rows by the suffix _data, so the two slots have to be renamed
    // together, or QFETCH finds no data.
    void userEditsReachTheOwner_data();
    void userEditsReachTheOwner();
    void valuesFromTheCoreDoNotEcho_data();
    void valuesFromTheCoreDoNotEcho();
    void reportedValues_data();
    void reportedValues();
    void checkItemConnectionNamesTheItem_data();
    void checkItemConnectionNamesTheItem();

    void sectionRefusesAnItemTwice();
    void fillingAgainDeletesTheOldItemsFirst();
    void itemDeletedElsewhereLeavesTheSection();
    void activationFocusesTheFirstMatchOnce();
    void headings_data();
    void headings();
    void headingsFollowTheLanguage();
    void sectionsBuiltByConfiguration_data();
    void sectionsBuiltByConfiguration();
    void pageSectionKinds_data();
    void pageSectionKinds();
};

// Qt Test runs this before each test function and again before each data row.
void TestSettingsFrame::init()
{
    // The core's state is static and outlives a test. Without these resets, a row that switches a
    // feature or mode on would change what the next tests see.
    CoreControl::reset();
    CoreOperationMode::reset();
}

void TestSettingsFrame::itemTextsComeFromTheOwner()
{
    ProbeContent content;
    content.shownValue = QStringLiteral("shown");
    // The content is the item's owner by its second argument, while the last one, the QObject
    // parent, is null. The content is declared first and so is destroyed after the item that
    // refers to it.
    SettingsItem item(SettingsItemType::InputField, &content, SettingsItemTextId::AgentStateMessage, nullptr);
    QCOMPARE(item.owner(), &content);
    QCOMPARE(item.description(), QStringLiteral("Label"));
    QCOMPARE(item.value(), QStringLiteral("shown"));
    QCOMPARE(item.values(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));

    // No error: the owner is not asked.
    QCOMPARE(item.errorText(), QString());
    QCOMPARE(content.errorTextReads, 0);
    QSignalSpy errors(&item, &SettingsItem::errorTextChanged);
    // Setting the id sends the new text with the signal. For VoiceMailFailed the owner is asked,
    // which gives "Broken"; for NoError the text is empty and the owner is not asked, so the read
    // count ends at 1. takeFirst() removes each record, so the second check sees only the second
    // signal.
    item.setErrorTextId(SettingsItemTextId::VoiceMailFailed);
    QCOMPARE(errors.takeFirst().at(0).toString(), QStringLiteral("Broken"));
    item.setErrorTextId(SettingsItemTextId::NoError);
    QCOMPARE(errors.takeFirst().at(0).toString(), QString());
    QCOMPARE(content.errorTextReads, 1);
}

void TestSettingsFrame::itemWithoutOwnerShowsNothing()
{
    // Held by pointer so that the owner can be destroyed while the item lives on.
    auto content = std::make_unique<ProbeContent>();
    content->shownValue = QStringLiteral("shown");
    SettingsItem item(SettingsItemType::DropDown, content.get(), SettingsItemTextId::VideoQuality, nullptr);
    // From here on the item has to notice that its owner is gone. A plain pointer kept to it would
    // dangle in every getter and setter called below.
    content.reset();
    QCOMPARE(item.description(), QString());
    QCOMPARE(item.value(), QString());
    QVERIFY(item.values().isEmpty());
    // Edits change only the item.
    item.setCurrentIndex(1);
    QCOMPARE(item.currentIndex(), 1);
    // Nothing is compared afterwards; the step is there to run the edit path for a value with no
    // owner to hand it to.
    item.setValue(QStringLiteral("typed"));
}

void TestSettingsFrame::userEditsReachTheOwner_data()
{
    // Ids and types go into the table as int, with a cast in each row, because Qt Test requires a
    // cell to have exactly the type of its column.
    QTest::addColumn<int>("textId");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QList<int>>("indexEdits");
    QTest::addColumn<int>("currentIndex");

    // The same value twice goes once, and the owner's own value not at all.
    QTest::newRow("field") << int(SettingsItemTextId::AgentStateMessage) << QStringList({QStringLiteral("new")})
                           << QList<int>({1}) << 1;
    // The tone files: every value goes to the owner, the index stays.
    QTest::newRow("ring tone") << int(SettingsItemTextId::RingTone)
                               << QStringList({QStringLiteral("shown"), QStringLiteral("new"), QStringLiteral("new")})
                               << QList<int>() << -1;
    // A second tone id with the same expected lists, so the exception has to hold for both ids and
    // not for RingTone alone.
    QTest::newRow("alert tone") << int(SettingsItemTextId::BusyLampFieldTone)
                                << QStringList({QStringLiteral("shown"), QStringLiteral("new"), QStringLiteral("new")})
                                << QList<int>() << -1;
}

void TestSettingsFrame::userEditsReachTheOwner()
{
    QFETCH(int, textId);
    QFETCH(QStringList, edits);
    QFETCH(QList<int>, indexEdits);
    QFETCH(int, currentIndex);

    ProbeContent content;
    content.shownValue = QStringLiteral("shown");
    SettingsItem item(SettingsItemType::DropDown, &content, textId, nullptr);
    // This first value equals what the owner already answers. For the plain field it is dropped,
    // the first "new" goes through and the second is dropped, which leaves one edit. For a tone
    // all three calls arrive: "shown", "new", "new".
    item.setValue(QStringLiteral("shown"));
    item.setValue(QStringLiteral("new"));
    item.setValue(QStringLiteral("new"));
    // For the plain field, index 1 is handed over once and the repeat is dropped. For a tone
    // neither call reaches the owner, and the index stays at -1.
    item.setCurrentIndex(1);
    item.setCurrentIndex(1);
    QCOMPARE(content.edits, edits);
    QCOMPARE(content.indexEdits, indexEdits);
    QCOMPARE(item.currentIndex(), currentIndex);
}

void TestSettingsFrame::valuesFromTheCoreDoNotEcho_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("textId");

    QTest::newRow("switch") << int(SettingsItemType::SwitchWithColumn) << int(SettingsItemTextId::VoiceMailSwitch);
    QTest::newRow("check box") << int(SettingsItemType::Checkbox) << int(SettingsItemTextId::SaveLogin);
    QTest::newRow("drop-down") << int(SettingsItemType::DropDown) << int(SettingsItemTextId::UiLanguage);
    QTest::newRow("field") << int(SettingsItemType::InputField) << int(SettingsItemTextId::AgentStateMessage);
    QTest::newRow("number of rings") << int(SettingsItemType::NumberOfRingsDropDown)
                                     << int(SettingsItemTextId::VoiceMailRings);
    // The one row for which the test leaves out the value and index counts, as a tone does not
    // follow the index.
    QTest::newRow("ring tone") << int(SettingsItemType::DropDown) << int(SettingsItemTextId::RingTone);
}

void TestSettingsFrame::valuesFromTheCoreDoNotEcho()
{
    QFETCH(int, type);
    QFETCH(int, textId);

    ProbeContent content;
    content.shownValue = QStringLiteral("owner's");
    SettingsItem item(type, &content, textId, nullptr);
    // The spies are made before the core's values are shown, so they catch every signal those
    // cause.
    QSignalSpy reports(&item, &SettingsItem::valueReported);
    QSignalSpy values(&item, &SettingsItem::valueChanged);
    QSignalSpy indexes(&item, &SettingsItem::currentIndexChanged);
    QSignalSpy ons(&item, &SettingsItem::onChanged);

    // Each row gets all three kinds of core change, whatever its item type, so a check box is also
    // given a value and an index.
    content.coreOn(&item, true);
    content.coreValue(&item, QStringLiteral("from the core"));
    content.coreIndex(&item, 1);
    QVERIFY(content.edits.isEmpty());
    QVERIFY(content.indexEdits.isEmpty());
    // Reports stand for the user's choices, so a value that merely arrives from the core must not
    // cause one.
    QCOMPARE(reports.size(), 0);
    // The item shows what came, and says so.
    QVERIFY(item.isOn());
    QCOMPARE(ons.size(), 1);
    // The mark has to be cleared again once the core's value is in, because the edits further down
    // come from the user.
    QVERIFY(!item.isShowingCoreValue());
    if (textId != SettingsItemTextId::RingTone) {
        QCOMPARE(values.size(), 1);
        QCOMPARE(item.currentIndex(), 1);
        QCOMPARE(indexes.size(), 1);
    }

    // The user's own changes still go to the owner.
    item.setOn(false);
    // The item holds "from the core" and, apart from the tone, index 1 by now. So "typed" and
    // index 0 are real changes and are handed over; with index 1 there would be nothing new to
    // pass on.
    item.setValue(QStringLiteral("typed"));
    item.setCurrentIndex(0);
    QCOMPARE(content.edits, QStringList({QStringLiteral("typed")}));
    // For RingTone the list stays empty, because its index edits do not reach the owner even when
    // the user makes them.
    QCOMPARE(content.indexEdits, textId == SettingsItemTextId::RingTone ? QList<int>() : QList<int>({0}));
}

void TestSettingsFrame::reportedValues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("shownValue");
    QTest::addColumn<QStringList>("reports");

    // The calls are on, on, off. The repeated on is not reported, so two reports remain.
    QTest::newRow("switch on then off") << int(SettingsItemType::SwitchWithColumn)
                                        << int(SettingsItemTextId::VoiceMailSwitch) << QString()
                                        << QStringList({QStringLiteral("VoiceMailSwitch=true"),
                                                        QStringLiteral("VoiceMailSwitch=false")});
    // Gets the same three calls as the switch and changes state just as often, but a check box
    // reports nothing.
    QTest::newRow("check box") << int(SettingsItemType::Checkbox) << int(SettingsItemTextId::SaveLogin)
                               << QStringLiteral("x") << QStringList();
    // The test sets "chosen", yet the report says "High": the text reported is what the owner
    // shows, not what was passed in. The second "chosen" adds no report.
    QTest::newRow("drop-down") << int(SettingsItemType::DropDown) << int(SettingsItemTextId::VideoQuality)
                               << QStringLiteral("High")
                               << QStringList({QStringLiteral("VideoQuality=High")});
    // Only the language passes its shown text through reportText(), hence the prefix that the row
    // before does not have.
    QTest::newRow("language") << int(SettingsItemType::DropDown) << int(SettingsItemTextId::UiLanguage)
                              << QStringLiteral("Deutsch") << QStringList({QStringLiteral("UiLanguage=code:Deutsch")});
    // When the owner shows an empty text there is no report at all, not one with an empty value.
    QTest::newRow("empty drop-down") << int(SettingsItemType::DropDown) << int(SettingsItemTextId::VideoQuality)
                                     << QString() << QStringList();
}

void TestSettingsFrame::reportedValues()
{
    QFETCH(int, type);
    QFETCH(int, textId);
    QFETCH(QString, shownValue);
    QFETCH(QStringList, reports);

    ProbeContent content;
    content.shownValue = shownValue;
    SettingsItem item(type, &content, textId, nullptr);
    QStringList seen;
    // Key and value are joined into one string, so a single list comparison checks the pairs,
    // their number and their order.
    connect(&item, &SettingsItem::valueReported, this,
            [&seen](const QString &key, const QString &value) { seen.append(key + QLatin1Char('=') + value); });
    // Drop-downs change through their value, the other types in the table through their on state.
    // Each branch repeats a call to show that a repeat is not reported again.
    if (type == SettingsItemType::DropDown) {
        item.setValue(QStringLiteral("chosen"));
        item.setValue(QStringLiteral("chosen"));
    } else {
        item.setOn(true);
        item.setOn(true);
        item.setOn(false);
    }
    QCOMPARE(seen, reports);
}

void TestSettingsFrame::checkItemConnectionNamesTheItem_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("textId");
    QTest::addColumn<QString>("logged");

    // An empty expected text means that no message may be logged.
    QTest::newRow("ok") << true << int(SettingsItemTextId::RingTone) << QString();
    QTest::newRow("named") << false << int(SettingsItemTextId::RingTone) << QStringLiteral("where: Item RingTone");
    // Id 22 has no name to print, so the message falls back to the number.
    QTest::newRow("unnamed") << false << 22 << QStringLiteral("where: Item 22");
}

void TestSettingsFrame::checkItemConnectionNamesTheItem()
{
    QFETCH(bool, ok);
    QFETCH(int, textId);
    QFETCH(QString, logged);

    // Created ahead of the call, so that it is there to take the message.
    MemoryLogAppender log;
    SettingsPageContent::checkItemConnection(ok, QStringLiteral("where:"), textId);
    if (logged.isEmpty())
        QVERIFY(!log.contains(QStringLiteral("not bound")));
    else
        QVERIFY2(log.contains(logged), qPrintable(logged));
}

void TestSettingsFrame::sectionRefusesAnItemTwice()
{
    ProbeContent content;
    SettingsSection section(SettingsSectionType::Language, nullptr);
    // The section is the item's QObject parent, so it deletes the item. Being a child does not
    // make it one of the section's items; only addItem() does that.
    auto *item = new SettingsItem(SettingsItemType::Checkbox, &content, SettingsItemTextId::SaveLogin, &section);
    QSignalSpy changes(&section, &SettingsSection::itemsChanged);
    MemoryLogAppender log;
    section.addItem(item);
    // The second call is refused with a log message and the null pointer is skipped. Neither sends
    // a change, so both counts stay at 1.
    section.addItem(item);
    section.addItem(nullptr);
    QCOMPARE(section.items().size(), 1);
    QCOMPARE(changes.size(), 1);
    QVERIFY(log.contains(QStringLiteral("already")));
}

void TestSettingsFrame::fillingAgainDeletesTheOldItemsFirst()
{
    ProbeContent content;
    SettingsSection section(SettingsSectionType::AudioDevices, nullptr);
    // A QPointer turns null when its object is deleted, so the items of an earlier fill can be
    // checked without touching freed memory.
    QList<QPointer<SettingsItem>> made;
    // On the first fill the list is empty and the loop checks nothing; on the second it holds the
    // old item and its child. A failing QVERIFY returns only from this lambda, not from the test.
    content.fill = [&](SettingsSection *target, QObject *parent) {
        // The items of the last fill are gone before the content is asked.
        for (const QPointer<SettingsItem> &earlier : qAsConst(made))
            QVERIFY(!earlier);
        QVERIFY(target->isEmpty());
        auto *top = new SettingsItem(SettingsItemType::SwitchWithColumn, &content, SettingsItemTextId::VoiceMailSwitch,
                                     parent);
        // The child has the top item as its QObject parent, so deleting the top item removes it
        // too. That is why both are expected to be gone.
        auto *child = new SettingsItem(SettingsItemType::Checkbox, &content, SettingsItemTextId::VoiceMailCheck1, top);
        top->addChild(child);
        target->addItem(top);
        made = {top, child};
    };
    section.fill(&content, SettingsContext());
    QCOMPARE(section.items().size(), 1);
    // Made after the first fill, so it counts only the changes of the second.
    QSignalSpy changes(&section, &SettingsSection::itemsChanged);
    section.fill(&content, SettingsContext());
    QCOMPARE(content.fills, 2);
    QCOMPARE(section.items().size(), 1);
    // One change for the emptying, one for the new item.
    QCOMPARE(changes.size(), 2);
}

void TestSettingsFrame::itemDeletedElsewhereLeavesTheSection()
{
    ProbeContent content;
    SettingsSection section(SettingsSectionType::Language, nullptr);
    auto *first = new SettingsItem(SettingsItemType::Checkbox, &content, SettingsItemTextId::SaveLogin, &section);
    auto *second = new SettingsItem(SettingsItemType::Checkbox, &content, SettingsItemTextId::RememberPassword, &section);
    section.addItem(first);
    section.addItem(second);
    QSignalSpy changes(&section, &SettingsSection::itemsChanged);
    // The section is not told by the caller. It has to drop the item on its own and send one
    // change, or items() would keep a pointer to a deleted object.
    delete first;
    QCOMPARE(section.items(), QList<SettingsItem *>({second}));
    QCOMPARE(changes.size(), 1);
}

void TestSettingsFrame::activationFocusesTheFirstMatchOnce()
{
    ProbeContent content;
    SettingsSection section(SettingsSectionType::VoiceMail, nullptr);
    auto *top = new SettingsItem(SettingsItemType::SwitchWithColumn, &content, SettingsItemTextId::VoiceMailSwitch,
                                 &section);
    auto *child = new SettingsItem(SettingsItemType::Checkbox, &content, SettingsItemTextId::VoiceMailCheck1, top);
    top->addChild(child);
    // Has the same text id as the child but comes after the top item in the section. A search that
    // looked at the top level first would wrongly pick this one.
    auto *later = new SettingsItem(SettingsItemType::Checkbox, &content, SettingsItemTextId::VoiceMailCheck1, &section);
    section.addItem(top);
    section.addItem(later);

    QSignalSpy sectionActivated(&section, &SettingsSection::activated);
    QSignalSpy childActivated(child, &SettingsItem::activated);
    QSignalSpy laterActivated(later, &SettingsItem::activated);
    QSignalSpy topActivated(top, &SettingsItem::activated);

    // Id 0 only lets the section take the focus, and not at once.
    section.activateItem(0);
    QCOMPARE(sectionActivated.size(), 0);
    // Activation arrives through the event loop, so the count is still 0 right after the call and
    // the test has to wait for the signal.
    QVERIFY(sectionActivated.wait());
    // Gives a late item activation time to arrive. Without the pause the check for zero could pass
    // merely because it came too early.
    QTest::qWait(20);
    QCOMPARE(topActivated.size() + childActivated.size() + laterActivated.size(), 0);

    // A child's id reaches the first match, depth first, and only once.
    section.activateItem(SettingsItemTextId::VoiceMailCheck1);
    QTRY_COMPARE(childActivated.size(), 1);
    // Activates the section again without an id. If the earlier id were still remembered, the
    // child would be activated a second time here.
    section.activateItem(0);
    QVERIFY(sectionActivated.wait());
    QTest::qWait(20);
    QCOMPARE(childActivated.size(), 1);
    QCOMPARE(laterActivated.size(), 0);
    QCOMPARE(topActivated.size(), 0);
}

void TestSettingsFrame::headings_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("shown");

    // These kinds are valid but have no heading, so the header is empty and nothing is logged.
    for (int kind : {10, 11, 12, 14})
        QTest::addRow("kind %d has none", kind) << kind << false;
    // A sample of the kinds with a heading, including the lowest and the highest kind, 0 and 26.
    for (int kind : {0, 1, 8, 13, 16, 23, 26})
        QTest::addRow("kind %d", kind) << kind << true;
    // The first number past the last kind.
    QTest::newRow("no kind") << 27 << false;
}

void TestSettingsFrame::headings()
{
    QFETCH(int, kind);
    QFETCH(bool, shown);

    MemoryLogAppender log;
    SettingsSection section(kind, nullptr);
    QCOMPARE(!section.header().isEmpty(), shown);
    // An empty header alone does not mean an error. Kind 10 has no heading and stays silent, while
    // kind 27 is unknown and is logged.
    QCOMPARE(log.contains(QStringLiteral("No heading")), kind > 26);
}

void TestSettingsFrame::headingsFollowTheLanguage()
{
    SettingsSection section(SettingsSectionType::Diagnostics, nullptr);
    SettingsSection hub(SettingsSectionType::HubAccess, nullptr);
    // No translator is installed yet, so this is the source text itself.
    QCOMPARE(hub.header(), QStringLiteral("Hub"));
    QSignalSpy headers(&section, &SettingsSection::headerChanged);
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Installing the translator makes Qt announce a language change, and the section answers with
    // one headerChanged that carries the new text: "#" put before "Diagnostics".
    QTRY_COMPARE(headers.size(), 1);
    QCOMPARE(headers.first().at(0).toString(), QStringLiteral("#Diagnostics"));
    // Taken out before the local object is destroyed, so that later tests see plain headings. The
    // call returns true only if the translator was still installed.
    QVERIFY(QCoreApplication::removeTranslator(&translator));
}

void TestSettingsFrame::sectionsBuiltByConfiguration_data()
{
    // Many rows differ from a neighbour in a single input, so a failing row points to the
    // condition that broke.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QVariantMap>("configuration");
    QTest::addColumn<bool>("coreFeature");
    QTest::addColumn<bool>("coreMode");
    QTest::addColumn<bool>("built");

    const QVariantMap none;
    QTest::newRow("language, local") << 0 << "local" << none << false << false << true;
    QTest::newRow("sign-in, local") << 1 << "local" << none << false << false << false;
    QTest::newRow("sign-in, account") << 1 << "account" << none << false << false << true;
    QTest::newRow("reserved without the feature") << 3 << "account" << none << false << false << false;
    QTest::newRow("reserved with the feature") << 3 << "account" << none << true << false << true;
    // Both core answers are on here and the section is still not built.
    QTest::newRow("notice, never") << 5 << "account" << none << true << true << false;
    QTest::newRow("mode choice") << 7 << "account" << QVariantMap({{"215", true}}) << false << false << true;
    // Value 215 asks for the section, but 217 takes it away again.
    QTest::newRow("mode choice, 217 on") << 7 << "account" << QVariantMap({{"215", true}, {"217", true}}) << false
                                        << false << false;
    QTest::newRow("mode choice, 216 on, no mode") << 7 << "account" << QVariantMap({{"215", true}, {"216", true}})
                                                 << false << false << false;
    // With 216 on, the core's mode has to be available too; the row before has the same
    // configuration without the mode and gets no section.
    QTest::newRow("mode choice, 216 on, mode") << 7 << "account" << QVariantMap({{"215", true}, {"216", true}})
                                              << false << true << true;
    QTest::newRow("video, account, 131 off") << 9 << "account" << none << false << false << false;
    QTest::newRow("video, account, 131 on") << 9 << "account" << QVariantMap({{"131", true}}) << false << false
                                           << true;
    // Value 124 alone is not enough for kind 10. The row "media, account, all" of pageSectionKinds
    // has 131, 124 and 109 on and does get it.
    QTest::newRow("media command needs both") << 10 << "account" << QVariantMap({{"124", true}}) << false << false
                                             << false;
    // Value 412 is enough by itself for kind 12, and so is 124, as a row of pageSectionKinds
    // shows.
    QTest::newRow("outgoing by 412") << 12 << "account" << QVariantMap({{"412", true}}) << false << false << true;
    QTest::newRow("voice mail by 253") << 14 << "account" << QVariantMap({{"253", true}}) << false << false << true;
    QTest::newRow("hub off") << 15 << "account" << QVariantMap({{"459", false}}) << false << false << false;
    QTest::newRow("call control by 499") << 19 << "account" << QVariantMap({{"499", true}}) << false << false
                                         << true;
    // The value is put into the account, but the context is local and does not look at it.
    QTest::newRow("incoming without configuration") << 11 << "local" << QVariantMap({{"236", true}}) << false
                                                    << false << false;
    QTest::newRow("credentials, local, feature") << 25 << "local" << none << true << false << true;
    QTest::newRow("credentials, local") << 25 << "local" << none << false << false << false;
    QTest::newRow("proxy, local") << 24 << "local" << none << false << false << true;
    QTest::newRow("default call application, local") << 13 << "local" << none << false << false << false;
    QTest::newRow("default call application, account") << 13 << "account" << none << false << false << true;
    QTest::newRow("diagnostics, in every build") << 23 << "account" << none << true << true << true;
    // Everything the core can offer is on, so only the unknown kind itself can keep the section
    // out.
    QTest::newRow("no kind") << 27 << "account" << none << true << true << false;
}

void TestSettingsFrame::sectionsBuiltByConfiguration()
{
    QFETCH(int, kind);
    QFETCH(QString, context);
    QFETCH(QVariantMap, configuration);
    QFETCH(bool, coreFeature);
    QFETCH(bool, coreMode);
    QFETCH(bool, built);

    // QVariantMap has string keys, which keeps the rows short. The account takes integer ids, so
    // "215" becomes 215 here.
    QHash<int, QVariant> values;
    for (auto it = configuration.constBegin(); it != configuration.constEnd(); ++it)
        values.insert(it.key().toInt(), it.value());
    // Built for local rows as well, where the context is made without it. It is declared before
    // the context, so it outlives the context made from its address.
    CoreAccount account(QStringLiteral("sections@lumeris.test"), QStringLiteral("Sections"), values, {});
    // A local context has no configuration: its values never count.
    const SettingsContext settingsContext =
        context == QLatin1String("account") ? SettingsContext::forAccount(&account) : SettingsContext::forLocal(nullptr);
    // The core's answers come from the core, as they do for the pages.
    CoreControl::setGlobalFeatures(coreFeature, false);
    CoreOperationMode::setAvailable(coreMode);
    // The kind is looked up on the page that pageTypeOf() names for it, so a section that should
    // be built also fails when it is assigned to the wrong page.
    QCOMPARE(SettingsPage::sectionKinds(SettingsSection::pageTypeOf(kind), settingsContext).contains(kind), built);
}

void TestSettingsFrame::pageSectionKinds_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("context");
    // Lists the ids that are set to true. An id that is not listed is absent from the account, not
    // false.
    QTest::addColumn<QList<int>>("on");
    QTest::addColumn<bool>("coreFeature");
    QTest::addColumn<QList<int>>("kinds");

    using namespace SettingsPageType;
    const QList<int> none;
    QTest::newRow("general, local") << int(General) << "local" << none << false << QList<int>{0};
    // What an account gets with nothing switched on. Kind 3 still needs the core feature, kind 7
    // needs value 215, and kind 5 is not built in any case.
    QTest::newRow("general, account") << int(General) << "account" << none << false << QList<int>{0, 1, 2, 4, 6};
    // With the feature and 215 on, kinds 3 and 7 appear at their own places in the order rather
    // than at the end.
    QTest::newRow("general, account, all") << int(General) << "account" << QList<int>{215} << true
                                           << QList<int>{0, 1, 2, 3, 4, 6, 7};
    QTest::newRow("media, local") << int(Media) << "local" << none << false << none;
    QTest::newRow("media, account, all") << int(Media) << "account" << QList<int>{131, 124, 109} << false
                                         << QList<int>{8, 9, 10};
    // Value 412 would bring kind 12 for an account; in a local context it changes nothing.
    QTest::newRow("outgoing, local") << int(OutgoingCalls) << "local" << QList<int>{412} << false << none;
    QTest::newRow("outgoing, account") << int(OutgoingCalls) << "account" << none << false << QList<int>{13};
    QTest::newRow("outgoing, account, 124") << int(OutgoingCalls) << "account" << QList<int>{124} << false
                                            << QList<int>{12, 13};
    QTest::newRow("services, account") << int(Services) << "account" << QList<int>{499, 459, 16} << false
                                       << QList<int>{15, 17, 19};
    QTest::newRow("extensions, local") << int(Extensions) << "local" << none << false << QList<int>{21, 22};
    QTest::newRow("extensions, account") << int(Extensions) << "account" << none << false
                                         << QList<int>{20, 21, 22};
    QTest::newRow("advanced, local") << int(Advanced) << "local" << none << false << QList<int>{23, 24};
    // Kind 25 needs the core feature in a local context, while the account row below has it
    // without the feature.
    QTest::newRow("advanced, local, feature") << int(Advanced) << "local" << none << true << QList<int>{23, 24, 25};
    QTest::newRow("advanced, account") << int(Advanced) << "account" << none << false << QList<int>{23, 24, 25, 26};
    // Page number 8 is no page, so the list is empty even with the feature on.
    QTest::newRow("no page") << 8 << "account" << none << true << none;
}

// The section kinds a page builds, in order, from the one table.
void TestSettingsFrame::pageSectionKinds()
{
    QFETCH(int, page);
    QFETCH(QString, context);
    QFETCH(QList<int>, on);
    QFETCH(bool, coreFeature);
    QFETCH(QList<int>, kinds);

    QHash<int, QVariant> values;
    for (const int id : on)
        values.insert(id, true);
    CoreAccount account(QStringLiteral("pages@lumeris.test"), QStringLiteral("Pages"), values, {});
    const SettingsContext settingsContext =
        context == QLatin1String("account") ? SettingsContext::forAccount(&account) : SettingsContext::forLocal(nullptr);
    CoreControl::setGlobalFeatures(coreFeature, false);
    // Comparing whole lists checks the order too, and catches a section that should not be there.
    QCOMPARE(SettingsPage::sectionKinds(page, settingsContext), kinds);
}

// Creates the application object that the waits and the translator calls depend on, then runs the
// slots. The moc file is included after it because the class with Q_OBJECT is declared in this
// source file and not in a header.
QTEST_MAIN(TestSettingsFrame)
#include "tst_settingsframe.moc"
