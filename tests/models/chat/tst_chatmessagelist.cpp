// The chat list component over the demo account's thread with Sam, through
// the real chat message model and proxy: day separators, runs of one sender,
// the new-messages line, an information row and a file row, every text from
// outside drawn as plain text, older history paged in above without moving
// what is shown, and no QML warning on the way.

#include "app/qmltypes/QmlTypeRegistration.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreChatMessageModel.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/chat/CoreFilePolicy.h"
#include "commscore/chat/FileTransfer.h"
#include "commscore/directory/ProviderDirectory.h"
#include "commscore/provider/ProviderCommands.h"
#include "commscore/settings/CoreSettingsStore.h"
#include "models/chat/ChatMessageModel.h"
#include "models/chat/ChatMessageProxy.h"
#include "models/chat/ChatMessageStore.h"
#include "tests/support/PageEngine.h"
#include "tests/support/QmlWarningCollector.h"
#include "tests/support/QuickItems.h"
#include "tests/support/SignedInCore.h"
#include "tests/support/UrlRecorder.h"
#include "ui/framework/style/UiStyle.h"
#include "ui/framework/window/SharedQmlEngine.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

// The component is loaded from the compiled-in resources, so the test binary has to contain them.
const QString listUrl = QStringLiteral("qrc:/windows/CommunicationsWindow/Chat/ChatMessageList.qml");
// Serves both as the key of the conversation and as the sender id of the messages the tests let
// in.
const QString sam = QStringLiteral("c-1001");

// Walks the tree of visual children depth first, an item before its descendants. A view's rows
// hang in this tree, while a search by QObject parent can miss them. Hidden items are collected
// too, so callers that care ask isVisible().
void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> *found)
{
    if (item->objectName() == name)
        found->append(item);
    for (QQuickItem *child : item->childItems())
        collect(child, name, found);
}

// The root itself counts if its name fits. The order is that of the tree, which need not be the
// order on the screen, and the list may be empty: check it, or use value(0), before taking
// constFirst().
QList<QQuickItem *> items(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    collect(root, name, &found);
    return found;
}

} // namespace

// Runs the chat list in a real window over one conversation. The core is started once for the
// whole run; init() stacks model, proxy and QML context anew for each test, load() puts the list
// into a window on top of them, and cleanup() takes it all down and fails the test on any QML
// warning. Tests change the chat through the core, the provider or the list's own controls, then
// read the result from the items by object name. What a test needs in the thread before the list
// opens has to be there before load().
class TestChatMessageList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsEveryKindOfRow();
    void olderHistoryKeepsTheView();
    void scrollBarToTheTopAsksForOlderHistory();
    void receivedFileOpensFromItsRow();
    void receivedFilesAreTakenOrTurnedDown();
    void offeredFileActionsStayInANarrowPane();
    void failedFilesSayWhy_data();
    void failedFilesSayWhy();
    void hostileTextsShowAsTyped_data();
    void hostileTextsShowAsTyped();
    void daysAndTimesReadTheClientsLanguage();
    void openChatFollowsTheStyle();
    void longUnbrokenTextKeepsItsRowTall_data();
    void longUnbrokenTextKeepsItsRowTall();

private:
    QQuickItem *load(int height);
    // The row of a file transfer, scrolled into view.
    QQuickItem *fileRowOf(QQuickItem *list, const FileTransfer *transfer);

    SignedInCore m_core;
    std::unique_ptr<QmlWarningCollector> m_warnings;
    // Borrowed from the core and fetched again before each test; it is not deleted here.
    ChatConversation *m_chat = nullptr;
    std::unique_ptr<ChatMessageModel> m_model;
    // The members from the model to the window are declared in the order they depend on each
    // other, so even without cleanup() the window is destroyed first and the model last.
    std::unique_ptr<ChatMessageProxy> m_proxy;
    std::unique_ptr<QQmlContext> m_context;
    std::unique_ptr<QQuickWindow> m_window;
};

void TestChatMessageList::initTestCase()
{
    QVERIFY(m_core.start([this](QObject *owner) {
        // The demo account's contacts and chats.
        QFile demo(ProviderDirectory::builtInPath());
        if (!demo.open(QIODevice::ReadOnly))
            return false;
        // Only the first account of the built-in directory is used. Missing keys do not stop the
        // parsing here: they just yield an empty object.
        const QJsonObject account =
            QJsonDocument::fromJson(demo.readAll()).object().value("accounts").toArray().at(0).toObject();
        // Only these two parts are handed over; the rest of the signed-in account stays as the
        // core set it up.
        if (!m_core.provider()->changeAccount({{"contacts", account.value("contacts")}, {"chats", account.value("chats")}}))
            return false;
        return setUpPages(owner, m_warnings, registerQmlTypes);
    }));
}

void TestChatMessageList::init()
{
    // Looked up through the account each time, while the model objects around it are built from
    // scratch.
    m_chat = m_core.account()->chats()->conversation(sam);
    QVERIFY(m_chat);
    m_model = std::make_unique<ChatMessageModel>(m_chat->chatModel(), m_chat->transfers(), nullptr,
                                                 m_core.account()->contextHandle());
    m_model->setConversation(m_chat);
    m_proxy = std::make_unique<ChatMessageProxy>();
    m_proxy->setSourceModel(m_model.get());
    // Sorting has to be asked for, on column 0, once the source is set; the tests take row 0 as
    // the oldest row and the end as the newest.
    m_proxy->sort(0);
    m_context = std::make_unique<QQmlContext>(sharedQmlEngine()->rootContext());
    // The list finds the style under this name, so it has to be in the context before load()
    // creates the component there.
    m_context->setContextProperty(QStringLiteral("newLmrsStyle"), UiStyle::instance());
}

void TestChatMessageList::cleanup()
{
    // The list belongs to the window's content item and goes with it, while the context, proxy and
    // model its bindings read are still alive. The other way round, bindings would run against
    // objects already gone.
    m_window.reset();
    m_context.reset();
    m_proxy.reset();
    m_model.reset();
    // Read only after the teardown, so a warning raised while the list is being destroyed counts
    // as well.
    const QString warnings = m_warnings->text();
    // Cleared before the check, because a failed QVERIFY2 returns at once and the next test would
    // inherit these warnings.
    m_warnings->clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
}

// Gives a shown list, 480 wide and as high as asked, or null when the window is not exposed or the
// component does not load. The height decides how many rows exist: a list view creates items only
// for what is in or near its view.
QQuickItem *TestChatMessageList::load(int height)
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(480, height);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    QQmlComponent component(sharedQmlEngine(), QUrl(listUrl));
    // Passed as an initial property so that the model is there when the bindings are first
    // evaluated, rather than set on a finished list.
    QObject *object = component.createWithInitialProperties(
        {{"messageModel", QVariant::fromValue<QObject *>(m_proxy.get())}}, m_context.get());
    auto *list = qobject_cast<QQuickItem *>(object);
    // Also true when the component made an object that is no visual item; deleting a null pointer
    // is harmless, so both cases share this branch.
    if (!list) {
        qWarning() << component.errorString();
        delete object;
        return nullptr;
    }
    list->setParentItem(m_window->contentItem());
    // The visual parent only makes the list show up. This QObject parent makes the content item
    // its owner, so resetting the window deletes it.
    list->setParent(m_window->contentItem());
    // Set once and not bound: a test that resizes the window has to resize the list as well.
    list->setSize(m_window->size());
    return list;
}

void TestChatMessageList::showsEveryKindOfRow()
{
    // Sam shares a link, a message comes that is not seen yet, and a
    // message whose text tries to be markup.
    m_model->store()->addLinkInfo(sam, QStringLiteral("https://docs.lumeris.test/agenda"));
    m_chat->chatModel()->setLastVisibleDate(QDateTime::currentDateTimeUtc().addSecs(3600));
    QCOMPARE(ProviderCommands::run("chat", {sam, "<b>Are you there?</b>"}), QString());
    m_model->calculateNewMessagesBannerTime(false, false, false);

    // High enough for the whole thread at once, so that counting items counts rows.
    QQuickItem *list = load(6000);
    QVERIFY(list);
    QTRY_VERIFY(items(list, "messageRow").size() >= 20);
    const QList<QQuickItem *> messages = items(list, "messageText");
    // One text item for each message of the core; the file, information and new-messages rows are
    // counted apart from these.
    QCOMPARE(messages.size(), m_chat->chatModel()->rowCount());
    QCOMPARE(items(list, "fileRow").size(), 1);
    QCOMPARE(items(list, "newMessagesRow").size(), 1);
    QCOMPARE(items(list, "infoRow").size(), 1);
    QVERIFY(items(list, "daySeparator").size() >= 2);
    QVERIFY(items(list, "fileName").constFirst()->property("text").toString() == "design-review-draft.pdf");

    // Runs: a name above the first message of each run only.
    int names = 0;
    // The name item exists but is hidden where a message continues a run, so visibility is what
    // counts; each visible one adds 1.
    for (QQuickItem *sender : items(list, "sender"))
        names += sender->isVisible();
    QVERIFY(names > 2);
    // Fewer names than messages proves that at least one message stands in a run without a name of
    // its own.
    QVERIFY(names < messages.size());

    // Everything from outside is plain text; the markup shows as typed.
    bool markupShown = false;
    for (QQuickItem *text : messages + items(list, "sender") + items(list, "fileName")) {
        // The format is checked on every item, not only on the message with markup, since an
        // automatic format would pass for harmless texts.
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::PlainText));
        markupShown |= text->property("text").toString() == QLatin1String("<b>Are you there?</b>");
    }
    QVERIFY(markupShown);
    // The information row is the client's own markup, the link escaped and an anchor.
    const QString info = items(list, "infoRow").constFirst()->property("text").toString();
    QVERIFY(info.contains("<a href=\"https://docs.lumeris.test/agenda\">"));
}

// Takes the view through both ways it can grow: a new row at the end, which it follows, and an
// older page above, which must not shift what is on the screen. Positions are compared only once
// the window is at rest, because rows are laid out after the model has changed.
void TestChatMessageList::olderHistoryKeepsTheView()
{
    QQuickItem *list = load(400);
    QVERIFY(list);
    const auto atRest = [&] { return QuickItems::isAtRest(m_window.get()); };
    // The chat opens on its newest messages and stays there while they
    // come in: once the view is at rest, with the new row laid out, it is
    // still at the end.
    QTRY_VERIFY(atRest());
    QVERIFY(list->property("atYEnd").toBool());
    QVERIFY(!list->property("atYBeginning").toBool());
    QVERIFY(m_chat->receiveMessage(sam, QStringLiteral("One more thing")));
    const QString newestId = m_chat->chatModel()->lastMessage()->id;
    // Both conditions together: a view at rest before the new row has arrived would prove nothing.
    QTRY_VERIFY(m_proxy->getIndexOfMessage(newestId) >= 0 && atRest());
    QCOMPARE(list->property("count").toInt(), m_proxy->rowCount());
    QVERIFY(list->property("atYEnd").toBool());

    // Scrolled to the top, the view asks for older history by itself and
    // keeps the row it showed at the top where it was.
    const QString firstId = m_proxy->index(0, 0).data(ChatMessageModel::MessageIdRole).toString();
    // Looks the index up anew on each call and gives null when the view has no item for that row
    // at the moment.
    const auto rowOf = [&](const QString &id) -> QQuickItem * {
        const int row = m_proxy->getIndexOfMessage(id);
        QQuickItem *found = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, found), Q_ARG(int, row));
        return found;
    };
    const int rows = m_proxy->rowCount();
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtBeginning"));
    // The older page adds six rows to the proxy. Nothing but the move to the top asks for them.
    QTRY_COMPARE(m_proxy->rowCount(), rows + 6);
    // Once the view is at rest, the row is where it was.
    const qreal before = list->property("pagingAnchorOffset").toReal();
    QTRY_VERIFY(atRest());
    QVERIFY(rowOf(firstId));
    // Mapped into the list, so this is the place on the screen; the row's plain y changes when
    // rows are put above it.
    QCOMPARE(rowOf(firstId)->mapToItem(list, QPointF()).y(), before);
    QVERIFY(!list->property("atYEnd").toBool());
}

// Here the view reaches the top by a jump, with no flick or drag of the list itself, and the older
// page must still be fetched.
void TestChatMessageList::scrollBarToTheTopAsksForOlderHistory()
{
    // A thread longer than the first page.
    QVector<CoreChatMessage> thread;
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-1);
    // Two pages exactly: one is shown at first, and one is left to be fetched.
    for (int i = 0; i < 2 * CoreChatMessageModel::PageSize; ++i) {
        CoreChatMessage message;
        message.id = QStringLiteral("h-%1").arg(i);
        message.senderId = sam;
        message.time = start.addSecs(90 * i);
        message.text = QStringLiteral("Line %1").arg(i);
        thread.append(message);
    }
    // Set before load(), so the list opens on this thread and not on the demo one.
    m_chat->chatModel()->setThread(thread);
    QQuickItem *list = load(400);
    QVERIFY(list);
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    QTRY_VERIFY(!list->property("atYBeginning").toBool());
    // The core's model hands out only the first page of the thread so far.
    QCOMPARE(m_chat->chatModel()->rowCount(), CoreChatMessageModel::PageSize);
    const int rows = m_proxy->rowCount();

    // Dragging the scroll bar's handle sets the place without a flick.
    auto *bar = qvariant_cast<QObject *>(list->property("ScrollBar.vertical"));
    // The position is a fraction of the whole content, so 0.0 is the top.
    if (bar)
        QVERIFY(bar->setProperty("position", 0.0));
    else
        QVERIFY(list->setProperty("contentY", list->property("originY")));
    // The list does not count as moving, so fetching that hangs on the end of a movement would not
    // be set off.
    QVERIFY(!list->property("moving").toBool());
    QTRY_COMPARE(m_proxy->rowCount(), rows + CoreChatMessageModel::PageSize);
}

// Jumps to the end, where files just offered stand, and waits until the view has built the row
// with its state text. Gives null when that does not happen in time. The transfer's id is also its
// message id, which is how the row is found.
QQuickItem *TestChatMessageList::fileRowOf(QQuickItem *list, const FileTransfer *transfer)
{
    if (!QMetaObject::invokeMethod(list, "positionViewAtEnd"))
        return nullptr;
    const int row = m_proxy->getIndexOfMessage(transfer->transferId());
    QQuickItem *shown = nullptr;
    const bool found = QTest::qWaitFor([&] {
        return QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, shown), Q_ARG(int, row))
               && shown && !items(shown, "fileState").isEmpty();
    });
    return found ? shown : nullptr;
}

void TestChatMessageList::receivedFileOpensFromItsRow()
{
    // Each run starts with an empty download folder.
    const QString downloads = CoreFilePolicy::downloadFolder();
    // Also succeeds when the folder does not exist. A file left there under the same name would
    // upset the exact path compared below.
    QVERIFY(QDir(downloads).removeRecursively());
    FileTransfer *transfer = m_chat->offerFile(sam, QStringLiteral("minutes.txt"), 14);
    QVERIFY(transfer);
    QQuickItem *list = load(600);
    QVERIFY(list);
    QQuickItem *shown = fileRowOf(list, transfer);
    QVERIFY(shown);
    // Reads the text afresh on each call, as it changes while the transfer runs.
    const auto state = [&] { return items(shown, "fileState").constFirst()->property("text").toString(); };
    // These items stay the same during the transfer and only change their visibility, so they are
    // fetched once.
    QQuickItem *open = items(shown, "openFile").constFirst();
    QQuickItem *accept = items(shown, "acceptFile").constFirst();
    QQuickItem *progress = items(shown, "fileProgress").constFirst();
    QCOMPARE(state(), QStringLiteral("Waiting to be accepted"));
    QVERIFY(!open->isVisible());
    QVERIFY(accept->isVisible() && !progress->isVisible());

    // A click on Accept: the file comes into the download folder, its
    // progress on the way.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                      accept->mapToScene(QPointF(accept->width() / 2, accept->height() / 2)).toPoint());
    // Compared without waiting: the click has to accept the transfer at once, and only the data
    // comes later.
    QCOMPARE(transfer->state(), int(FileTransfer::Accepted));
    QVERIFY(!accept->isVisible());
    QTRY_VERIFY(state().startsWith(QStringLiteral("Transferring… ")) && progress->isVisible());
    // A longer wait than the usual five seconds, since the whole transfer has to run.
    QTRY_COMPARE_WITH_TIMEOUT(state(), QStringLiteral("Received"), 10000);
    QVERIFY(open->isVisible() && !progress->isVisible());
    QCOMPARE(transfer->localPath(), downloads + QStringLiteral("/minutes.txt"));
    QFile file(transfer->localPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The 14 bytes offered above, compared by content, so a file of the right length with wrong
    // data fails.
    QCOMPARE(file.readAll(), ChatConversation::sentFileBytes(0, 14));

    UrlRecorder desktop;
    // Catches the opening of file URLs, so no outside program starts and the URL can be compared.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");
    QVERIFY(QMetaObject::invokeMethod(open, "clicked"));
    // Taken back right away: the recorder is local to this test, and the handler must not outlive
    // it.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(transfer->localPath())});
}

// Three offers answered in three ways: Accept by key, Save As into a chosen folder, and Decline.
// Each answer must touch only its own file, so the folders are compared at the end.
void TestChatMessageList::receivedFilesAreTakenOrTurnedDown()
{
    const QString downloads = CoreFilePolicy::downloadFolder();
    QVERIFY(QDir(downloads).removeRecursively());
    QTemporaryDir chosen;
    QVERIFY(chosen.isValid());
    FileTransfer *byKey = m_chat->offerFile(sam, QStringLiteral("agenda.txt"), 30);
    // The same name as the first but 40 bytes instead of 30, so the two can be told apart by
    // content. They go into different folders, and both keep the plain name.
    FileTransfer *saved = m_chat->offerFile(sam, QStringLiteral("agenda.txt"), 40);
    // A name that tries to climb out of the folder and to be a hidden file. Its row shows only
    // "bashrc": the directories and the leading dot are gone.
    FileTransfer *declined = m_chat->offerFile(sam, QStringLiteral("../../.bashrc"), 20);
    QVERIFY(byKey && saved && declined);
    QQuickItem *list = load(2000);
    QVERIFY(list);
    const auto state = [](QQuickItem *row) { return items(row, "fileState").constFirst()->property("text").toString(); };

    // Accept by keyboard.
    QQuickItem *row = fileRowOf(list, byKey);
    QVERIFY(row);
    QQuickItem *accept = items(row, "acceptFile").constFirst();
    accept->forceActiveFocus();
    // The key press goes to the item with the focus, so without this check a lost focus would look
    // like a failed transfer.
    QVERIFY(accept->hasActiveFocus());
    QTest::keyClick(m_window.get(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(state(row), QStringLiteral("Received"), 10000);
    QCOMPARE(byKey->localPath(), downloads + QStringLiteral("/agenda.txt"));

    // Save As: the file goes into the folder chosen in the dialog.
    row = fileRowOf(list, saved);
    QVERIFY(row);
    QObject *dialog = list->findChild<QObject *>(QStringLiteral("saveFileDialog"));
    QVERIFY(dialog);
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, items(row, "saveFileAs").constFirst()->mapToScene(QPointF(4, 4)).toPoint());
    QTRY_VERIFY(dialog->property("visible").toBool());
    // The dialog is only proved to open. The choice itself is then handed to the list by calling
    // folderChosen, so no folder has to be picked in the dialog.
    QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
    QVERIFY(QMetaObject::invokeMethod(list, "folderChosen", Q_ARG(QVariant, QUrl::fromLocalFile(chosen.path()))));
    QTRY_COMPARE_WITH_TIMEOUT(state(row), QStringLiteral("Received"), 10000);
    QCOMPARE(saved->localPath(), chosen.path() + QStringLiteral("/agenda.txt"));
    QFile file(saved->localPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), ChatConversation::sentFileBytes(0, 40));

    // Decline by mouse: nothing is saved anywhere, and the chat says so.
    row = fileRowOf(list, declined);
    QVERIFY(row);
    QCOMPARE(items(row, "fileName").constFirst()->property("text").toString(), QStringLiteral("bashrc"));
    QQuickItem *decline = items(row, "declineFile").constFirst();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                      decline->mapToScene(QPointF(decline->width() / 2, decline->height() / 2)).toPoint());
    QTRY_COMPARE(state(row), QStringLiteral("Declined"));
    QVERIFY(!decline->isVisible());
    // Hidden files are listed too, as a declined .bashrc would otherwise go unnoticed. Only the
    // file accepted by key is here; the saved one went to the chosen folder.
    QCOMPARE(QDir(downloads).entryList(QDir::Files | QDir::Hidden), QStringList{"agenda.txt"});
    // The notice is the newest entry of the store, so it is read from the last row.
    QVERIFY(m_model->store()->index(m_model->store()->rowCount() - 1).data().toString().startsWith("You declined the file from"));
}

void TestChatMessageList::offeredFileActionsStayInANarrowPane()
{
    FileTransfer *offered = m_chat->offerFile(sam, QStringLiteral("design-review-draft.pdf"), 30);
    QVERIFY(offered);
    QQuickItem *list = load(2000);
    QVERIFY(list);
    // As narrow as a call's chat pane at a scale of 2, where the three
    // actions do not fit on one line.
    list->setSize(QSizeF(180, 2000));
    QQuickItem *row = nullptr;
    QTRY_VERIFY((row = fileRowOf(list, offered)));
    for (const char *name : {"acceptFile", "saveFileAs", "declineFile"}) {
        // value(0) gives null for a missing action, so the next line fails with its name instead
        // of reading an empty list.
        QQuickItem *action = items(row, name).value(0);
        QVERIFY2(action && action->isVisible(), name);
        // The list stands at the left edge of the window, so a right edge in scene coordinates can
        // be compared with the list's width directly.
        QTRY_VERIFY2(action->mapToScene(QPointF(action->width(), 0)).x() <= list->width(), name);
        // Actions that wrap onto another line must make the row higher; otherwise they would lie
        // over the row below.
        QVERIFY2(action->mapToScene(QPointF(action->width(), action->height())).y()
                     <= row->mapToScene(QPointF(0, row->height())).y(),
                 name);
    }
}

void TestChatMessageList::failedFilesSayWhy_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the sender breaks off") << "break off" << "Not received: the sender broke off the transfer";
    QTest::newRow("the folder cannot be written to") << "folder" << "Not saved: the folder cannot be written to";
}

// Makes a transfer fail on the sender's side or on the disk and expects the row to name the
// reason, in red, with no way to open the file and nothing left behind.
void TestChatMessageList::failedFilesSayWhy()
{
    QFETCH(QString, how);
    QFETCH(QString, shown);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QString folder = home.path();
    if (how == QLatin1String("folder")) {
        // A plain file stands where the folder should be. Nothing can be created inside it,
        // whatever rights the user has, whereas a read-only folder would still take files from an
        // administrator.
        QFile plain(home.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        folder = plain.fileName();
    }
    FileTransfer *transfer = m_chat->offerFile(sam, QStringLiteral("plan.pdf"), 400);
    QVERIFY(transfer);
    if (how == QLatin1String("break off"))
        QCOMPARE(ProviderCommands::run("file-fail", {sam}), QString());
    QQuickItem *list = load(600);
    QVERIFY(list);
    QQuickItem *row = fileRowOf(list, transfer);
    QVERIFY(row);
    // Asks the model directly, as the dialog is tested elsewhere and the folder is all that
    // matters here.
    m_model->saveFileClicked(transfer->transferId(), QUrl::fromLocalFile(folder));
    QQuickItem *state = items(row, "fileState").constFirst();
    QTRY_COMPARE_WITH_TIMEOUT(state->property("text").toString(), shown, 10000);
    QCOMPARE(state->property("color").value<QColor>(), UiStyle::instance()->getColor(QStringLiteral("SymbolicRed")));
    QVERIFY(!items(row, "openFile").constFirst()->isVisible());
    // Hidden files count too, so a partial file under a temporary name would show. Only the plain
    // file the test made itself may remain.
    QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), how == QLatin1String("folder") ? QStringList{"plain"} : QStringList());
}

void TestChatMessageList::hostileTextsShowAsTyped_data()
{
    QTest::addColumn<QString>("text");
    // What the row shows until it is unfolded; empty for a text shown whole.
    QTest::addColumn<QString>("folded");
    QTest::newRow("markup") << QStringLiteral("<img src=\"http://127.0.0.1:9/x.png\"><h1>big</h1>") << QString();
    QTest::newRow("script") << QStringLiteral("<script>Qt.openUrlExternally('file:///etc/passwd')</script>")
                            << QString();
    // 1048576 letters on one line, folded to the first 1000 and an ellipsis.
    QTest::newRow("1 MB") << QString(1024 * 1024, QLatin1Char('w')) << QString(1000, QLatin1Char('w')) + "…";
    // The controls that turn the reading direction have to stay in the text property unchanged;
    // the row neither strips nor replaces them.
    QTest::newRow("bidi controls") << QStringLiteral("abc\u202Egnp.exe\u2066x\u2069") << QString();
    // The conversion puts replacement characters for the broken bytes, so what reaches the chat is
    // a valid string, and that is what must be shown.
    QTest::newRow("invalid UTF-8") << QString::fromUtf8("ok \xC3\x28 \xF0\x28\x8C\xBC end") << QString();
    // 100 lines of 5 characters are only 500, under the 1000 at which one long line folds, so here
    // the number of lines decides: 19 whole lines and a twentieth that ends in the ellipsis.
    QTest::newRow("many short lines") << QStringLiteral("line\n").repeated(100)
                                      << QStringLiteral("line\n").repeated(19) + QStringLiteral("line…");
}

// Lets the text in before the list opens, finds its row and compares the text property character
// by character, first folded where that applies and then in full.
void TestChatMessageList::hostileTextsShowAsTyped()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QVERIFY(m_chat->receiveMessage(sam, text));
    QQuickItem *list = load(600);
    QVERIFY(list);
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtEnd"));
    const int row = m_proxy->getIndexOfMessage(m_chat->chatModel()->lastMessage()->id);
    QVERIFY(row >= 0);
    QQuickItem *shown = nullptr;
    QTRY_VERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, shown), Q_ARG(int, row))
                && shown && !items(shown, "messageText").isEmpty());
    QQuickItem *message = items(shown, "messageText").constFirst();
    QCOMPARE(message->property("textFormat").toInt(), int(Qt::PlainText));
    // Shown as typed; a very long text shows its start until it is
    // unfolded, and a text longer than the core ever sends is cut, so that
    // laying it out does not hold the window up.
    QQuickItem *showMore = items(shown, "showMore").constFirst();
    // The button is part of every message row and merely hidden when there is nothing to unfold,
    // so constFirst() finds it in either case.
    QCOMPARE(showMore->isVisible(), !folded.isEmpty());
    if (!folded.isEmpty()) {
        QCOMPARE(message->property("text").toString(), folded);
        QVERIFY(QMetaObject::invokeMethod(showMore, "clicked"));
    }
    const int limit = m_model->maxMessageLength();
    // Unfolded is not without limit: beyond maxMessageLength() the row shows that many characters
    // and an ellipsis.
    QCOMPARE(message->property("text").toString(),
             text.size() > limit ? text.left(limit) + QStringLiteral("…") : text);
    QVERIFY(!showMore->isVisible());
    QVERIFY(message->height() > 0);
}


void TestChatMessageList::daysAndTimesReadTheClientsLanguage()
{
    // The language chosen in the client (a stored setting), whatever the
    // system's is; it changes while the chat is open.
    CoreSettingsScope scope = CoreSettingsStore::open(CoreSettingsStore::GlobalScope);
    const StoredSettingKey language = scope.makeKey(61);
    QVERIFY(scope.write(language, QStringLiteral("de")));
    // A failed check returns from the test at once. The destructor still removes the setting then,
    // so the tests after this one do not run in the wrong language.
    struct Restore {
        CoreSettingsScope &scope;
        StoredSettingKey key;
        ~Restore() { scope.remove(key); }
    } restore{scope, language};

    // The days the chat lists, as each language writes them.
    QStringList german;
    QStringList english;
    // One entry for each row, with many days repeated; that does no harm, since the lists are only
    // asked whether they contain a day.
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const QDate day = QDate::fromString(m_proxy->index(row, 0).data(ChatMessageModel::DateRole).toString(),
                                            Qt::ISODate);
        german.append(QLocale(QLocale::German, QLocale::Germany).toString(day, QLocale::LongFormat));
        english.append(QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QLocale::LongFormat));
    }
    // Leaves hidden items out, as their text is not something the reader sees.
    const auto shown = [](QQuickItem *list, const QString &name) {
        QStringList texts;
        for (QQuickItem *item : items(list, name)) {
            if (item->isVisible())
                texts.append(item->property("text").toString());
        }
        return texts;
    };
    // Takes "14:05", alone or followed by " ·" and more. "2:05 PM" does not fit, so an English
    // time left over is caught.
    const QRegularExpression germanTime(QStringLiteral("^\\d{1,2}:\\d{2}( ·.*)?$"));
    // The gap before AM or PM is matched as any run of non-word characters, because newer locale
    // data puts a narrow no-break space there instead of a blank.
    const QRegularExpression englishTime(QStringLiteral("^\\d{1,2}:\\d{2}\\W+(AM|PM)( ·.*)?$"));

    QQuickItem *list = load(6000);
    QVERIFY(list);
    QTRY_VERIFY(items(list, "daySeparator").size() >= 2);
    for (const QString &day : shown(list, "daySeparator"))
        QVERIFY2(german.contains(day), qPrintable(day));
    QVERIFY(!shown(list, "messageTime").isEmpty());
    for (const QString &time : shown(list, "messageTime"))
        QVERIFY2(germanTime.match(time).hasMatch(), qPrintable(time));

    // Written while the list is open: the same items have to change their text without being
    // loaded again.
    QVERIFY(scope.write(language, QStringLiteral("en_US")));
    // Waits for the first separator to change; value(0) gives an empty string rather than failing
    // while there is none.
    QTRY_VERIFY(english.contains(shown(list, "daySeparator").value(0)));
    for (const QString &day : shown(list, "daySeparator"))
        QVERIFY2(english.contains(day), qPrintable(day));
    for (const QString &time : shown(list, "messageTime"))
        QVERIFY2(englishTime.match(time).hasMatch(), qPrintable(time));
}
// A chat that is open when the dark style comes reads in its colours at
// once: no dark text stays on the dark surface.
void TestChatMessageList::openChatFollowsTheStyle()
{
    QQuickItem *list = load(600);
    QVERIFY(list);
    QTRY_VERIFY(!items(list, "messageText").isEmpty());
    UiStyle *style = UiStyle::instance();
    // Gathers the colours into a set, so a single text left in the old colour makes it differ from
    // the one colour expected.
    const auto textColours = [list] {
        QSet<QRgb> colours;
        for (QQuickItem *text : items(list, "messageText") + items(list, "sender"))
            colours.insert(text->property("color").value<QColor>().rgb());
        return colours;
    };
    const QSet<QRgb> light{style->getColor(QStringLiteral("PrimaryText")).rgb()};
    QCOMPARE(textColours(), light);

    style->setDefaults(2, false);
    style->setDarkMode(true);
    const QSet<QRgb> dark{style->getColor(QStringLiteral("PrimaryText")).rgb()};
    // If both styles had the same text colour, the comparisons around this would prove nothing.
    QVERIFY(dark != light);
    // No waiting here: the texts have to change within the call that switches the style.
    QCOMPARE(textColours(), dark);
    // The style is one shared instance, so it goes back to light for the tests that follow.
    style->setDefaults(2, false);
    style->setDarkMode(false);
    QCOMPARE(textColours(), light);
}

void TestChatMessageList::longUnbrokenTextKeepsItsRowTall_data()
{
    QTest::addColumn<QString>("text");
    // Wide and narrow letters fill a line with very different numbers of characters, so the row's
    // height cannot rest on a guess from the text's length.
    QTest::newRow("wide letters") << QString(200000, QLatin1Char('w'));
    QTest::newRow("narrow letters") << QString(200000, QLatin1Char('i'));
    QTest::newRow("an address") << QStringLiteral("https://") + QString(200000, QLatin1Char('a'));
}

// A long text without a blank wraps anywhere within the row, and the row
// is as tall as the text it draws, folded and unfolded, also once a
// narrower view wraps it into more lines: it never runs over the rows
// below it.
void TestChatMessageList::longUnbrokenTextKeepsItsRowTall()
{
    QFETCH(QString, text);
    QVERIFY(m_chat->receiveMessage(sam, text));
    // Kept before the next message comes in, since lastMessage() then means that one.
    const QString id = m_chat->chatModel()->lastMessage()->id;
    // Gives the long row a neighbour, without which an overlap could not be seen.
    QVERIFY(m_chat->receiveMessage(sam, QStringLiteral("and below it")));
    QQuickItem *list = load(600);
    QVERIFY(list);
    const auto rowItem = [&](int row) {
        QQuickItem *found = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, found), Q_ARG(int, row));
        return found;
    };
    // Empty when the long message's row covers what it draws.
    const auto fault = [&]() -> QString {
        const int row = m_proxy->getIndexOfMessage(id);
        QQuickItem *shown = rowItem(row);
        const QList<QQuickItem *> texts = shown ? items(shown, "messageText") : QList<QQuickItem *>();
        if (texts.isEmpty())
            return QStringLiteral("not shown");
        QQuickItem *message = texts.constFirst();
        const qreal drawnHeight = message->property("contentHeight").toReal();
        // The bottom of the drawn text in the row's own coordinates. With the text item 20 below
        // the row's top and 300 drawn, this is 320: the row has to be at least that tall, and the
        // next one must not start less than 320 below this one.
        const qreal drawnBottom = message->mapToItem(shown, QPointF(0, drawnHeight)).y();
        // A text on a single line would pass the height checks without testing the wrapping.
        if (message->property("lineCount").toInt() < 2)
            return QStringLiteral("not wrapped");
        if (message->property("contentWidth").toReal() > message->width())
            return QStringLiteral("wider than the row");
        if (message->implicitHeight() < drawnHeight)
            return QStringLiteral("text %1 tall, draws %2").arg(message->implicitHeight()).arg(drawnHeight);
        if (shown->height() < drawnBottom)
            return QStringLiteral("row %1 tall, draws to %2").arg(shown->height()).arg(drawnBottom);
        QQuickItem *next = rowItem(row + 1);
        // Both rows lie in the same content, so their y values compare directly. A next row the
        // view has not created is passed over.
        if (next && next->y() < shown->y() + drawnBottom)
            return QStringLiteral("next row at %1, text drawn to %2").arg(next->y()).arg(shown->y() + drawnBottom);
        return QString();
    };
    const int row = m_proxy->getIndexOfMessage(id);
    QVERIFY(row >= 0);
    // Mode 0 puts the row at the top of the view, which leaves room for the row below it.
    QVERIFY(QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0)));
    QTRY_COMPARE(fault(), QString());

    // Shown folded; unfolded, the row grows with its text.
    QQuickItem *showMore = items(rowItem(row), "showMore").value(0);
    QVERIFY(showMore && showMore->isVisible());
    const qreal foldedHeight = rowItem(row)->height();
    QVERIFY(QMetaObject::invokeMethod(showMore, "clicked"));
    // The row is looked up by id again, since its index or its item may have changed with the new
    // layout.
    QTRY_VERIFY(rowItem(m_proxy->getIndexOfMessage(id))->height() > foldedHeight);
    QTRY_COMPARE(fault(), QString());

    // A narrower view wraps the text into more lines.
    m_window->resize(300, 600);
    list->setSize(m_window->size());
    // Waits until the text item itself has become narrower; before that, the next check could pass
    // on the old layout.
    QTRY_VERIFY(items(rowItem(m_proxy->getIndexOfMessage(id)), "messageText").value(0)
                && items(rowItem(m_proxy->getIndexOfMessage(id)), "messageText").constFirst()->width() < 300);
    QTRY_COMPARE(fault(), QString());
}

// Windows, mouse and keys need a full GUI application, which this main creates.
QTEST_MAIN(TestChatMessageList)

#include "tst_chatmessagelist.moc"
