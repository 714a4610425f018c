/*
 * Checks the object that stands between text fields and the edit commands. One item at a time is
 * its target; the handler asks that item what is possible, announces the four answers by signal
 * and passes copy, cut, paste and select all on to it. Fake items record the calls they receive,
 * signal spies count the announcements, and a log appender shows commands that reached nobody. A
 * test first hands an item over with setEnabled(true, item) and creates its spies before or after
 * that, depending on whether the announcements of the take should count. The clipboard is shared
 * by the whole process.
 */
#include "platform/MemoryLogAppender.h"
#include "ui/framework/text/TextFieldActionsHandler.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A text target with the members the handler looks for, recording the calls.
class FakeTextItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString selectedText MEMBER selectedText)
    Q_PROPERTY(bool readOnly MEMBER readOnly)
    Q_PROPERTY(bool canPaste MEMBER canPaste)
    Q_PROPERTY(bool handlingPaste MEMBER handlingPaste)

public:
    // Invokable methods can be found by name through the meta-object, so the handler needs no
    // common base class. Each one just notes its name, which lets a test check both the choice and
    // the order of calls.
    Q_INVOKABLE void copy() { calls << QStringLiteral("copy"); }
    Q_INVOKABLE void cut() { calls << QStringLiteral("cut"); }
    Q_INVOKABLE void paste() { calls << QStringLiteral("paste"); }
    // Expected in place of paste() when handlingPaste is set.
    Q_INVOKABLE void handlePaste() { calls << QStringLiteral("handlePaste"); }
    Q_INVOKABLE void selectAll() { calls << QStringLiteral("selectAll"); }

    // The properties have no change signal, so assigning these members tells the handler nothing.
    // The tests fill them before the item is taken.
    QString selectedText;
    bool readOnly = false;
    bool canPaste = false;
    bool handlingPaste = false;
    QStringList calls;
};

// An object without any of the members: every query is false.
class MuteItem : public QObject
{
    Q_OBJECT
};

// Listens to the four state signals from its construction on: announcements made earlier are not
// counted. Tests of a release or a destruction therefore create it after the item was taken.
struct StateSpies
{
    explicit StateSpies(TextFieldActionsHandler *handler)
        : copy(handler, &TextFieldActionsHandler::canCopyChanged)
        , cut(handler, &TextFieldActionsHandler::canCutChanged)
        , paste(handler, &TextFieldActionsHandler::canPasteChanged)
        , selectAll(handler, &TextFieldActionsHandler::canSelectAllChanged)
    {
    }

    // A full announcement adds four, one per signal.
    int total() const { return copy.count() + cut.count() + paste.count() + selectAll.count(); }
    // The last value of each of the four signals, in the order copy, cut,
    // paste, select all.
    QList<bool> last() const
    {
        // Each signal carries its new value as first argument. All four must have been emitted at
        // least once, because last() on an empty list is not allowed.
        return {copy.last().at(0).toBool(), cut.last().at(0).toBool(), paste.last().at(0).toBool(),
                selectAll.last().at(0).toBool()};
    }

    QSignalSpy copy;
    QSignalSpy cut;
    QSignalSpy paste;
    QSignalSpy selectAll;
};

// Counts the entries with level 4. The appender has to exist before the commands whose messages
// are to be counted.
int errorCount(const MemoryLogAppender &log)
{
    int count = 0;
    for (const LogEntry &entry : log.entries())
        count += entry.level == 4 ? 1 : 0;
    return count;
}

} // namespace

// Each test makes its own handler and items, so no target is carried over from one to the next;
// only the clipboard keeps its content.
class TestTextFieldActionsHandler : public QObject
{
    Q_OBJECT

private slots:
    void noTargetMeansNothingPossible();
    void focusMovesToTheLastTakenItem_data();
    void focusMovesToTheLastTakenItem();
    void releaseAnnouncesFalse();
    void queries_data();
    void queries();
    void commandsReachTheTarget();
    void pasteChoosesTheTargetsOwnHandling();
    void selectedTextAnnouncesCopyAndCutOnce();
    void destroyedTargetTurnsEverythingOff();
    void takingNullClearsTheTargetQuietly();
    void buildActions_data();
    void buildActions();
    void worksOnAQuickTextInput();
};

void TestTextFieldActionsHandler::noTargetMeansNothingPossible()
{
    TextFieldActionsHandler handler(nullptr);
    QVERIFY(!handler.canCopy());
    QVERIFY(!handler.canCut());
    QVERIFY(!handler.canPaste());
    QVERIFY(!handler.canSelectAll());

    // Without a target a command does nothing but log, one error per call, so four calls give
    // four.
    MemoryLogAppender log;
    handler.copy();
    handler.cut();
    handler.paste();
    handler.selectAll();
    QCOMPARE(errorCount(log), 4);
}

// When the focus moves, the two notices can come in either order, and both must end with B as the
// target.
void TestTextFieldActionsHandler::focusMovesToTheLastTakenItem_data()
{
    QTest::addColumn<bool>("releaseFirst");
    QTest::newRow("release A, then take B") << true;
    QTest::newRow("take B, then release A") << false;
}

void TestTextFieldActionsHandler::focusMovesToTheLastTakenItem()
{
    QFETCH(bool, releaseFirst);
    TextFieldActionsHandler handler(nullptr);
    FakeTextItem a;
    FakeTextItem b;
    // Set before B is taken, so that the check at the end shows whose text the handler picked up.
    b.selectedText = QStringLiteral("from b");

    handler.setEnabled(true, &a);
    QVERIFY(handler.checkContext(&a));
    if (releaseFirst) {
        handler.setEnabled(false, &a);
        handler.setEnabled(true, &b);
    } else {
        handler.setEnabled(true, &b);
        // B has already replaced A here, so the late release of A must not clear the target.
        handler.setEnabled(false, &a);
    }
    QCOMPARE(handler.target(), &b);
    // The context matches for the current target alone: neither the former target nor null passes.
    QVERIFY(handler.checkContext(&b));
    QVERIFY(!handler.checkContext(&a));
    QVERIFY(!handler.checkContext(nullptr));
    QCOMPARE(handler.selectedText(), QStringLiteral("from b"));
}

void TestTextFieldActionsHandler::releaseAnnouncesFalse()
{
    TextFieldActionsHandler handler(nullptr);
    FakeTextItem field;
    field.selectedText = QStringLiteral("kept");
    handler.setEnabled(true, &field);

    // Created after the take, so that just the signals of the release are counted.
    StateSpies spies(&handler);
    QSignalSpy textSpy(&handler, &TextFieldActionsHandler::selectedTextChanged);
    // A field that becomes invisible is released.
    handler.setEnabled(false, &field);
    QCOMPARE(spies.total(), 4);
    QCOMPARE(spies.last(), (QList<bool>{false, false, false, false}));
    // The release drops the target but keeps the last selected text, so there is no change of text
    // to announce.
    QCOMPARE(textSpy.count(), 0);
    QCOMPARE(handler.selectedText(), QStringLiteral("kept"));

    // Releasing an item that is not the target does nothing.
    handler.setEnabled(false, &field);
    // The first release has left no target, so the second finds nothing to turn off and the total
    // stays at four.
    QCOMPARE(spies.total(), 4);
}

// The expected list has the order of StateSpies::last().
void TestTextFieldActionsHandler::queries_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("canPaste");
    QTest::addColumn<bool>("handlingPaste");
    QTest::addColumn<QList<bool>>("expected"); // copy, cut, paste, select all

    // Select all does not depend on a selection, so it is on even here.
    QTest::newRow("no selection") << QString() << false << false << false << QList<bool>{false, false, false, true};
    QTest::newRow("selection") << QStringLiteral("x") << false << true << false
                               << QList<bool>{true, true, true, true};
    // A read-only field still lets its text be copied, but not cut.
    QTest::newRow("read-only field") << QStringLiteral("x") << true << false << false
                                     << QList<bool>{true, false, false, true};
    // A field that handles pasting itself counts as able to paste although its canPaste is false.
    QTest::newRow("field that handles pasting")
        << QString() << false << false << true << QList<bool>{false, false, true, true};
}

void TestTextFieldActionsHandler::queries()
{
    QFETCH(QString, selection);
    QFETCH(bool, readOnly);
    QFETCH(bool, canPaste);
    QFETCH(bool, handlingPaste);
    QFETCH(QList<bool>, expected);

    TextFieldActionsHandler handler(nullptr);
    FakeTextItem field;
    field.selectedText = selection;
    field.readOnly = readOnly;
    field.canPaste = canPaste;
    field.handlingPaste = handlingPaste;

    // Created before the take this time, because taking an item announces all four states at once.
    StateSpies spies(&handler);
    handler.setEnabled(true, &field);
    QCOMPARE(spies.last(), expected);
    // The signals and the direct queries must give the same answers.
    QCOMPARE((QList<bool>{handler.canCopy(), handler.canCut(), handler.canPaste(), handler.canSelectAll()}),
             expected);

    // An object without the methods offers nothing, whatever it holds.
    MuteItem mute;
    // The class declares no such property, so this adds a dynamic one. The text can be read, but
    // there is no copy method to call, and the answer stays false.
    mute.setProperty("selectedText", QStringLiteral("x"));
    handler.setEnabled(true, &mute);
    QCOMPARE(spies.last(), (QList<bool>{false, false, false, false}));
}

void TestTextFieldActionsHandler::commandsReachTheTarget()
{
    TextFieldActionsHandler handler(nullptr);
    FakeTextItem field;
    handler.setEnabled(true, &field);
    handler.copy();
    handler.cut();
    handler.paste();
    handler.selectAll();
    QCOMPARE(field.calls, (QStringList{"copy", "cut", "paste", "selectAll"}));

    MuteItem mute;
    // Takes the place of the field directly; no release is needed in between.
    handler.setEnabled(true, &mute);
    MemoryLogAppender log;
    handler.copy();
    // The item has no copy method, so the call fails and is logged once.
    QCOMPARE(errorCount(log), 1);
}

void TestTextFieldActionsHandler::pasteChoosesTheTargetsOwnHandling()
{
    TextFieldActionsHandler handler(nullptr);
    FakeTextItem dialPad;
    dialPad.handlingPaste = true;
    dialPad.canPaste = false;
    handler.setEnabled(true, &dialPad);
    QVERIFY(handler.canPaste());
    handler.paste();
    // Exactly one of the two ways runs: paste() must not be called in addition to handlePaste().
    QCOMPARE(dialPad.calls, QStringList{"handlePaste"});
}

void TestTextFieldActionsHandler::selectedTextAnnouncesCopyAndCutOnce()
{
    TextFieldActionsHandler handler(nullptr);
    FakeTextItem field;
    handler.setEnabled(true, &field);

    StateSpies spies(&handler);
    QSignalSpy textSpy(&handler, &TextFieldActionsHandler::selectedTextChanged);
    // Copy and cut depend on the selection and are announced again; paste and select all do not
    // and stay silent.
    handler.setSelectedText(QStringLiteral("abc"));
    QCOMPARE(textSpy.count(), 1);
    QCOMPARE(spies.copy.count(), 1);
    QCOMPARE(spies.cut.count(), 1);
    QCOMPARE(spies.paste.count(), 0);
    QCOMPARE(spies.selectAll.count(), 0);
    QVERIFY(spies.copy.last().at(0).toBool());

    // Setting the same text again is no change, so the counts stay at one for the text and two for
    // the states.
    handler.setSelectedText(QStringLiteral("abc"));
    QCOMPARE(textSpy.count(), 1);
    QCOMPARE(spies.total(), 2);
}

void TestTextFieldActionsHandler::destroyedTargetTurnsEverythingOff()
{
    TextFieldActionsHandler handler(nullptr);
    // Held by pointer so that the field can be destroyed while the handler still has it as target.
    auto field = std::make_unique<FakeTextItem>();
    field->selectedText = QStringLiteral("gone soon");
    handler.setEnabled(true, field.get());

    StateSpies spies(&handler);
    field.reset();
    // The handler notices the destruction by itself, without a release, and must not keep a
    // pointer to the deleted item.
    QCOMPARE(handler.target(), nullptr);
    QCOMPARE(spies.total(), 4);
    QCOMPARE(spies.last(), (QList<bool>{false, false, false, false}));
    // The text was stored when the field was taken, so it outlives the field.
    QCOMPARE(handler.selectedText(), QStringLiteral("gone soon"));
}

void TestTextFieldActionsHandler::takingNullClearsTheTargetQuietly()
{
    TextFieldActionsHandler handler(nullptr);
    auto field = std::make_unique<FakeTextItem>();
    handler.setEnabled(true, field.get());

    StateSpies spies(&handler);
    MemoryLogAppender log;
    // Taking null counts as a mistake of the caller: the target is cleared and one error logged,
    // but none of the four states is announced, unlike on a release.
    handler.setEnabled(true, nullptr);
    QCOMPARE(handler.target(), nullptr);
    QCOMPARE(spies.total(), 0);
    QCOMPARE(errorCount(log), 1);

    // The old target no longer reaches the handler.
    field.reset();
    // With the connection still in place, the destruction would be announced four times, as in
    // destroyedTargetTurnsEverythingOff().
    QCOMPARE(spies.total(), 0);
}

void TestTextFieldActionsHandler::buildActions_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<QString>("clipboardText");
    QTest::addColumn<bool>("cutCopyDisabled");
    QTest::addColumn<QStringList>("shortcuts"); // one per action, "" for the separator
    // Runs parallel to the shortcuts, entry by entry; the separator counts as enabled.
    QTest::addColumn<QList<bool>>("enabled");

    // Taken from the platform's standard keys, so the rows hold wherever the tests run.
    const QString cut = QKeySequence(QKeySequence::Cut).toString();
    const QString copy = QKeySequence(QKeySequence::Copy).toString();
    const QString paste = QKeySequence(QKeySequence::Paste).toString();
    const QString selectAll = QKeySequence(QKeySequence::SelectAll).toString();

    // Without a selection cut and copy are left out, and without clipboard text so is paste. The
    // separator and select all remain.
    QTest::newRow("nothing selected, empty clipboard")
        << QString() << QString() << false << QStringList{QString(), selectAll} << QList<bool>{true, true};
    // Paste is offered because the clipboard has text; the canPaste of the field is false
    // throughout this test.
    QTest::newRow("selection and clipboard")
        << QStringLiteral("sel") << QStringLiteral("clip") << false
        << QStringList{cut, copy, paste, QString(), selectAll} << QList<bool>{true, true, true, true, true};
    // The flag does not remove cut and copy: they stay in the list, switched off.
    QTest::newRow("cut and copy disabled")
        << QStringLiteral("sel") << QString() << true << QStringList{cut, copy, QString(), selectAll}
        << QList<bool>{false, false, true, true};
}

void TestTextFieldActionsHandler::buildActions()
{
    QFETCH(QString, selection);
    QFETCH(QString, clipboardText);
    QFETCH(bool, cutCopyDisabled);
    QFETCH(QStringList, shortcuts);
    QFETCH(QList<bool>, enabled);

    // Written for every row, with an empty text too, so that nothing from an earlier row is left.
    // It must come before buildActions(), which decides then whether paste belongs in the list.
    QGuiApplication::clipboard()->setText(clipboardText);
    TextFieldActionsHandler handler(nullptr);
    FakeTextItem field;
    field.selectedText = selection;
    handler.setEnabled(true, &field);

    // The parent owns the actions and deletes them at the end of the test. Declared last, it goes
    // before the handler and the field.
    QObject menu;
    const QList<QAction *> actions = handler.buildActions(&menu, cutCopyDisabled);
    QCOMPARE(actions.size(), shortcuts.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->parent(), &menu);
        QCOMPARE(actions.at(i)->isSeparator(), shortcuts.at(i).isEmpty());
        QCOMPARE(actions.at(i)->shortcut().toString(), shortcuts.at(i));
        QCOMPARE(actions.at(i)->isEnabled(), enabled.at(i));
    }
    // The last action is Select All and runs on the target.
    actions.last()->trigger();
    // A single entry also shows that building the list called nothing on the target.
    QCOMPARE(field.calls, QStringList{"selectAll"});
}

void TestTextFieldActionsHandler::worksOnAQuickTextInput()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nTextInput { text: \"hello world\" }", QUrl());
    // create() hands the object to the caller and returns null on an error in the QML, which the
    // check below reports with its text.
    std::unique_ptr<QObject> input(component.create());
    QVERIFY2(input, qPrintable(component.errorString()));

    TextFieldActionsHandler handler(nullptr);
    handler.setEnabled(true, input.get());
    QVERIFY(handler.canSelectAll());
    QVERIFY(!handler.canCopy());

    // The end position is exclusive: 0 to 5 selects "hello" out of "hello world".
    QMetaObject::invokeMethod(input.get(), "select", Q_ARG(int, 0), Q_ARG(int, 5));
    // The handler holds its own copy of the selected text, so the new selection is passed on
    // before copying is expected to be possible.
    handler.setSelectedText(input->property("selectedText").toString());
    QVERIFY(handler.canCopy());
    handler.copy();
    // The real item wrote this, so the command went through to its own copy method.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hello"));
}

QTEST_MAIN(TestTextFieldActionsHandler)
#include "tst_textfieldactionshandler.moc"
