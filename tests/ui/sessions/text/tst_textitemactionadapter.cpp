// The text items of a page reporting to the window's text actions: which
// items get an adapter, the focus making an item the handler's target and
// letting it go, its selection, and Cut, Copy, Paste and Select All run
// through the handler on a single-line and a multi-line item.

#include "tests/support/QuickItems.h"
#include "ui/framework/text/TextFieldActionsHandler.h"
#include "ui/sessions/text/TextItemActionAdapter.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>

namespace {

// The multi-line item sits one level deeper, so the walk that attaches adapters has to descend.
// Its persistentSelection makes TextEdit keep the selection when focus leaves, so a selection that
// does vanish was cleared by something else. "other" takes focus but holds no text, and the popup
// has focus set so that opening it takes focus from the page. In this raw string \n stays two
// characters, which QML then reads as a line break.
const char page[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
Item {
    width: 300; height: 300
    Column {
        TextInput { objectName: "single"; width: 200; height: 20; text: "one line" }
        Item {
            width: 200; height: 60
            TextEdit { objectName: "multi"; width: 200; height: 60; text: "first\nsecond"; persistentSelection: true }
        }
        TextEdit { objectName: "readOnly"; width: 200; height: 40; readOnly: true; text: "a message" }
        Rectangle { objectName: "other"; width: 20; height: 20; activeFocusOnTab: true }
    }
    Popup { objectName: "menu"; focus: true; Item { objectName: "menuEntry"; width: 10; height: 10; focus: true } }
}
)";

} // namespace

// The tests share one window, one page and one handler from initTestCase(), so texts, focus,
// selection and clipboard carry over from one to the next. commands() for example leaves "pasted"
// in the editable items. A test that depends on a text therefore sets it first, and focus() brings
// the wanted item into play.
class tst_TextItemActionAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextItemGetsOneAdapter();
    void commands_data();
    void commands();
    void focusLeavingReleasesTheItem();
    void focusTakenForAWhileKeepsTheItem_data();
    void focusTakenForAWhileKeepsTheItem();
    void clickingAMessageTextMakesItTheTarget();
    void selectionOfAnotherItemIsNotReported();
    void withoutHandler();

private:
    // Finds the item by its objectName. The result is used without a null check, so the name has
    // to be one from the page.
    QQuickItem *item(const char *name) const { return m_view->rootObject()->findChild<QQuickItem *>(name); }
    TextItemActionAdapter *adapterOf(const char *name) const
    {
        // An adapter is a direct child of its text item. Without this option the search would also
        // go into the item's descendants.
        return item(name)->findChild<TextItemActionAdapter *>(QString(), Qt::FindDirectChildrenOnly);
    }
    void focus(const char *name)
    {
        item(name)->forceActiveFocus();
        QTRY_VERIFY(item(name)->hasActiveFocus());
    }

    std::unique_ptr<QQuickView> m_view;
    TextFieldActionsHandler *m_handler = nullptr;
};

void tst_TextItemActionAdapter::initTestCase()
{
    m_view = std::make_unique<QQuickView>();
    QQmlComponent component(m_view->engine());
    component.setData(page, QUrl());
    QQuickItem *root = qobject_cast<QQuickItem *>(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    m_view->setContent(QUrl(), &component, root);
    m_view->show();
    m_view->requestActivate();
    // The tests move keyboard focus between items, so the window has to be active before the first
    // one runs.
    QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    m_handler = new TextFieldActionsHandler(m_view.get());
    attachTextFieldActions(root, m_handler);
}

void tst_TextItemActionAdapter::cleanupTestCase()
{
    // The view was given the page's root, so dropping it takes the page along, and with it the
    // adapters, which are children of the text items.
    m_view.reset();
}

void tst_TextItemActionAdapter::everyTextItemGetsOneAdapter()
{
    // The second walk adds nothing.
    attachTextFieldActions(m_view->rootObject(), m_handler);
    for (const char *name : {"single", "multi", "readOnly"}) {
        QCOMPARE(item(name)->findChildren<TextItemActionAdapter *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }
    // The plain rectangle can take focus but gets no adapter. The read-only text does get one,
    // since it can still be selected and copied.
    QVERIFY(!adapterOf("other"));
    QVERIFY(adapterOf("single")->editable());
    QVERIFY(adapterOf("readOnly")->readOnly());
    QVERIFY(!adapterOf("readOnly")->editable());
}

void tst_TextItemActionAdapter::commands_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("editable");

    QTest::newRow("single line") << QByteArray("single") << "one line" << true;
    QTest::newRow("several lines") << QByteArray("multi") << "first\nsecond" << true;
    QTest::newRow("read-only message") << QByteArray("readOnly") << "a message" << false;
}

void tst_TextItemActionAdapter::commands()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, text);
    QFETCH(bool, editable);
    QQuickItem *textItem = item(name.constData());
    // Sets the text anew so that the row does not depend on what earlier tests left in the item.
    textItem->setProperty("text", text);
    focus(name.constData());
    QCOMPARE(m_handler->target(), adapterOf(name.constData()));

    m_handler->selectAll();
    // TextEdit gives line breaks in a selection as paragraph separators, so they are turned back
    // into \n before comparing.
    QCOMPARE(textItem->property("selectedText").toString().replace(QChar::ParagraphSeparator, '\n'), text);
    QCOMPARE(m_handler->selectedText().replace(QChar::ParagraphSeparator, '\n'), text);
    QVERIFY(m_handler->canCopy());
    QCOMPARE(m_handler->canCut(), editable);

    // Cleared first, so that the text found afterwards can only have come from copy().
    QGuiApplication::clipboard()->clear();
    m_handler->copy();
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), text);

    // A known text goes in before cut(). For an editable item it must be replaced by the cut text.
    // For the read-only one it must still be there, with the item's text and selection untouched.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTRY_COMPARE(m_handler->canPaste(), editable);
    m_handler->cut();
    QCOMPARE(textItem->property("text").toString(), editable ? QString() : text);
    QCOMPARE(QGuiApplication::clipboard()->text(), editable ? text : QStringLiteral("pasted"));
    QCOMPARE(m_handler->selectedText().isEmpty(), editable);

    // Cutting overwrote the clipboard for editable items, so it is filled again. They are empty by
    // now and end up as exactly "pasted".
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    m_handler->paste();
    QCOMPARE(textItem->property("text").toString(), editable ? QStringLiteral("pasted") : text);
}

void tst_TextItemActionAdapter::focusLeavingReleasesTheItem()
{
    focus("single");
    QCOMPARE(m_handler->target(), adapterOf("single"));
    focus("multi");
    QCOMPARE(m_handler->target(), adapterOf("multi"));
    // Focus moving between text items hands the target over directly, while an item without text
    // leaves the handler with no target. That release may come a little later, hence the waiting
    // check.
    focus("other");
    QTRY_VERIFY(!m_handler->target());
    QVERIFY(!m_handler->canSelectAll());
}

// A popup or another window takes focus for a moment and the user comes back, so target and
// selection stay. Another item of the page ends both.
void tst_TextItemActionAdapter::focusTakenForAWhileKeepsTheItem_data()
{
    QTest::addColumn<QString>("takenBy");
    QTest::addColumn<bool>("kept");

    QTest::newRow("a menu of the window") << "menu" << true;
    QTest::newRow("another window") << "window" << true;
    QTest::newRow("another item") << "item" << false;
}

void tst_TextItemActionAdapter::focusTakenForAWhileKeepsTheItem()
{
    QFETCH(QString, takenBy);
    QFETCH(bool, kept);
    QObject *menu = m_view->rootObject()->findChild<QObject *>("menu");
    item("multi")->setProperty("text", QStringLiteral("first"));
    focus("multi");
    m_handler->selectAll();
    if (takenBy == QLatin1String("menu")) {
        QVERIFY(QMetaObject::invokeMethod(menu, "open"));
        QTRY_VERIFY(!item("multi")->hasActiveFocus());
    } else if (takenBy == QLatin1String("window")) {
        // No second window is opened: the item is sent the focus-out event that a window change
        // would bring. sendEvent() delivers it at once, so a local event will do.
        QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(item("multi"), &out);
    } else {
        item("other")->forceActiveFocus(Qt::MouseFocusReason);
    }
    if (kept) {
        // Still the target, with its selection, after the change settled.
        QTRY_VERIFY(QuickItems::isAtRest(m_view.get()));
        QCOMPARE(m_handler->target(), adapterOf("multi"));
        QCOMPARE(m_handler->selectedText(), QStringLiteral("first"));
    } else {
        QTRY_VERIFY(!m_handler->target());
        // The item would keep its selection by itself, so this shows that letting go of the target
        // clears it.
        QTRY_VERIFY(item("multi")->property("selectedText").toString().isEmpty());
    }
    // The window is shared, so the popup must not stay open for the next row.
    QVERIFY(QMetaObject::invokeMethod(menu, "close"));
}

void tst_TextItemActionAdapter::clickingAMessageTextMakesItTheTarget()
{
    // Starts from another target, so that the click has to change it.
    focus("single");
    QQuickItem *message = item("readOnly");
    message->setProperty("selectByMouse", true);
    // The point is 5 pixels from the left edge at half height. Scene coordinates match the
    // window's, which is what the mouse call takes.
    const QPoint centre = message->mapToScene(QPointF(5, message->height() / 2)).toPoint();
    QTest::mouseDClick(m_view.get(), Qt::LeftButton, Qt::NoModifier, centre);
    QTRY_COMPARE(m_handler->target(), adapterOf("readOnly"));
    QTRY_VERIFY(!m_handler->selectedText().isEmpty());
    QCOMPARE(m_handler->selectedText(), message->property("selectedText").toString());
    QVERIFY(m_handler->canCopy());
    QVERIFY(!m_handler->canCut());
}

void tst_TextItemActionAdapter::selectionOfAnotherItemIsNotReported()
{
    item("single")->setProperty("text", QStringLiteral("one line"));
    item("multi")->setProperty("text", QStringLiteral("first"));
    focus("single");
    // Positions 0 to 3 cover the first three characters of "one line".
    QVERIFY(QMetaObject::invokeMethod(item("single"), "select", Q_ARG(int, 0), Q_ARG(int, 3)));
    QCOMPARE(m_handler->selectedText(), QStringLiteral("one"));
    // This item has an adapter too but is not the target, so its selection must not replace "one"
    // in the handler.
    QVERIFY(QMetaObject::invokeMethod(item("multi"), "selectAll"));
    QCOMPARE(m_handler->selectedText(), QStringLiteral("one"));
}

void tst_TextItemActionAdapter::withoutHandler()
{
    // A plain item has neither a selection nor a read-only property, and there is no handler to
    // report to. The adapter has to answer with empty and false, and copy() must get by without
    // either. As a child of the item it is deleted along with it.
    QQuickItem alone;
    auto *adapter = new TextItemActionAdapter(&alone, nullptr);
    QVERIFY(adapter->selectedText().isEmpty());
    QVERIFY(!adapter->readOnly());
    adapter->copy();
    QCOMPARE(adapter->parent(), &alone);
}

QTEST_MAIN(tst_TextItemActionAdapter)
#include "tst_textitemactionadapter.moc"
