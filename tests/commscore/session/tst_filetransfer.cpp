// A received file as the stand-in core saves it: the sender's name becomes
// a plain file name inside the folder the file was accepted into, the
// sender's bytes arrive over time and end up in the folder under a name no
// other file has, and a transfer that fails, is declined or goes with its
// chat leaves nothing in the folder.

#include "commscore/chat/ChatConversation.h"
#include "commscore/chat/CoreFileTransferList.h"
#include "commscore/chat/FileTransfer.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// One id serves as the chat, as its one listed member and as the sender of the offered files, so
// no test has to set up a second contact.
const QString ana = QStringLiteral("c-1");

// Everything in a folder, hidden files too.
QStringList entries(const QString &folder)
{
    // System is needed to list links that lead nowhere, and Hidden shows a partial file kept under
    // a dotted name. A folder that does not exist also gives an empty list, so the checks for an
    // empty folder hold where none was made.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The bytes the other side sends, written out here on their own.
QByteArray expectedBytes(int size)
{
    QByteArray bytes;
    // The pattern runs from 0 to 250 and starts again, so it does not line up with blocks sized in
    // powers of two: byte 256 holds 5 and byte 4096 holds 80. A block that is lost, repeated or
    // swapped therefore shows up in the comparison.
    for (int i = 0; i < size; ++i)
        bytes.append(char(i % 251));
    return bytes;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // The text in place of an unreadable file keeps a missing file from passing as an empty one,
    // which matters where no bytes are expected.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Files may grow no larger than limit bytes while it lives: a write past it
// fails as on a disk that is full.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        // By default this signal ends the process. Ignored, it lets the write return an error
        // instead, so it has to be in place before the limit is lowered.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Starting from the old values keeps the hard limit as it was. Only the soft limit goes
        // down, so the destructor can raise it again without special rights.
        rlimit lowered = m_old;
        lowered.rlim_cur = limit;
        m_set = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit goes back up before the signal handler returns, so no write can meet the low
        // limit with the ending signal active.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    // The constructor cannot report a refused limit, so the test asks here before it relies on
    // writes failing.
    bool isSet() const { return m_set; }

private:
    // The limit and the handler belong to the whole process, so both old values are kept until the
    // destructor puts them back.
    rlimit m_old{};
    void (*m_signal)(int) = nullptr;
    bool m_set = false;
};

} // namespace

// Transfers are driven in two ways. The tests of names build a bare FileTransfer and feed it by
// hand, accept first and then receiveData, so that one call completes it. The tests of time,
// failure and deletion let a ChatConversation offer the file and feed it from timers, and wait in
// the event loop for the outcome. Both then compare the transfer's own state with what lies in a
// temporary folder, since either could be right while the other is wrong.
class TestFileTransfer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row of that table, so the two names must change together.
    void namesStayInsideTheFolder_data();
    void namesStayInsideTheFolder();
    void theSentBytesArriveOverTime();
    void takenNamesAreNeverReplaced();
    void failuresLeaveNothingBehind_data();
    void failuresLeaveNothingBehind();
    void aTransferGoesWithItsChat();
};

void TestFileTransfer::namesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("saved");
    QTest::newRow("plain") << "minutes.txt" << "minutes.txt";
    // A leading colon makes Qt read a path from the resources built into the program instead of
    // the disk, so it may not survive in the saved name.
    QTest::newRow("resource path") << ":evil.txt" << "_evil.txt";
    // The folders are cut off before colons are replaced: only x is left, with no underscore in
    // front.
    QTest::newRow("resource folder") << ":/qml/x" << "x";
    QTest::newRow("colon alone") << ":" << "_";
    QTest::newRow("absolute path") << "/etc/passwd" << "passwd";
    QTest::newRow("parent folders") << "../../notes.txt" << "notes.txt";
    // Backslashes separate folders here on any system, also where the disk would take them as
    // ordinary letters.
    QTest::newRow("other system's folders") << "..\\..\\notes.txt" << "notes.txt";
    // Nothing follows the last slash, so the fixed name steps in, as it does for an empty name.
    QTest::newRow("ends in a folder") << "notes/" << "file";
    QTest::newRow("home") << "~" << "_";
    QTest::newRow("someone's home") << "~root.txt" << "_root.txt";
    // Control characters are dropped, whereas colons are replaced by an underscore.
    QTest::newRow("controls") << QStringLiteral("a\nb\tc\u0007\u0085.txt") << "abc.txt";
    // The override turns round the display of what follows it, so this program would be shown as
    // invoiceexe.pdf.
    QTest::newRow("bidi override") << QStringLiteral("invoice\u202Efdp.exe") << "invoicefdp.exe";
    QTest::newRow("bidi marks and isolates") << QStringLiteral("\u200F\u2066plan\u2069\u200E.pdf") << "plan.pdf";
    QTest::newRow("line separator") << QStringLiteral("a\u2028b.txt") << "ab.txt";
    // Half of a surrogate pair stands for no character and has no valid UTF-8 form. It is appended
    // as a QChar of its own between the two literals.
    QTest::newRow("lone surrogate") << QString(QStringLiteral("a")) + QChar(0xD800) + QStringLiteral("b.txt")
                                    << "ab.txt";
    QTest::newRow("empty") << "" << "file";
    QTest::newRow("only dots") << "..." << "file";
    QTest::newRow("dot") << "." << "file";
    QTest::newRow("only blanks and dots") << " . . " << "file";
    QTest::newRow("hidden") << ".bashrc" << "bashrc";
    QTest::newRow("trailing dots and blanks") << "report.pdf. . " << "report.pdf";
    QTest::newRow("colons") << "c:report:v2.txt" << "c_report_v2.txt";
    QTest::newRow("markup stays text") << "<b>plan&amp;.pdf" << "<b>plan&amp;.pdf";
    // Windows keeps this name for a device, with or without an extension. The underscore goes in
    // front, so the extension in the next rows stays intact.
    QTest::newRow("device") << "CON" << "_CON";
    QTest::newRow("device with extension") << "nul.txt" << "_nul.txt";
    QTest::newRow("numbered device") << "com1.log" << "_com1.log";
    // Only the whole part before the dot counts as a device, not a name that merely begins like
    // one.
    QTest::newRow("no device") << "console.txt" << "console.txt";
    QTest::newRow("wide space") << QStringLiteral("a\u3000b.txt") << "a b.txt";
    QTest::newRow("letters of other scripts") << QStringLiteral("Überblick 報告 😀.pdf")
                                              << QStringLiteral("Überblick 報告 😀.pdf");
    // The limit covers the extension too: four bytes go to .pdf and the letters are cut to make
    // room for it.
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('a')) + ".pdf"
                                       << QString(FileTransfer::MaximumLocalNameBytes - 4, QLatin1Char('a')) + ".pdf";
    // The limit counts UTF-8 bytes and not characters. This letter takes two, so half as many fit.
    QTest::newRow("10,000 two-byte letters")
        << QString(10000, QChar(0xFC)) << QString(FileTransfer::MaximumLocalNameBytes / 2, QChar(0xFC));
    QString faces;
    for (int i = 0; i < 10000; ++i)
        faces += QStringLiteral("😀");
    QString fewerFaces;
    // One face is four bytes in UTF-8 but two units in a QString. A cut counted in units could
    // split a pair, so the expected name is built from whole faces.
    for (int i = 0; i < FileTransfer::MaximumLocalNameBytes / 4; ++i)
        fewerFaces += QStringLiteral("😀");
    QTest::newRow("10,000 four-byte letters") << faces << fewerFaces;
    // An ending of 40 letters is not kept as an extension would be. The name is simply cut at the
    // limit, which falls within the 300 letters in front of the dot.
    QTest::newRow("long extension is no extension")
        << QString(300, QLatin1Char('b')) + "." + QString(40, QLatin1Char('x'))
        << QString(FileTransfer::MaximumLocalNameBytes, QLatin1Char('b'));
}

void TestFileTransfer::namesStayInsideTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, saved);
    QCOMPARE(FileTransfer::localFileName(name), saved);
    // Cleaning a clean name must change nothing, so a name that passes through twice stays the
    // same.
    QCOMPARE(FileTransfer::localFileName(saved), saved);

    // The file lands in the folder itself, under that name.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The temporary folder may be reached through a link. The resolved path gives the comparisons
    // below one spelling.
    const QString path = QDir(folder.path()).canonicalPath();
    // The announced size of 3 matches the bytes of the single receiveData call, which therefore
    // completes the transfer without a timer.
    FileTransfer transfer(QStringLiteral("t-1"), ana, name, 3, FileTransfer::Incoming,
                          QDateTime::currentDateTimeUtc());
    QCOMPARE(transfer.fileName(), saved);
    QVERIFY(transfer.accept(path));
    QVERIFY(transfer.receiveData("abc"));
    QCOMPARE(transfer.state(), int(FileTransfer::Completed));
    QCOMPARE(QFileInfo(transfer.localPath()).absolutePath(), path);
    QCOMPARE(transfer.localPath(), path + QLatin1Char('/') + saved);
    QVERIFY(transfer.fileExists());
    QCOMPARE(contentOf(transfer.localPath()), QByteArray("abc"));
    // The whole listing is compared, so a leftover partial file next to the saved one fails too.
    QCOMPARE(entries(path), QStringList{saved});
}

void TestFileTransfer::theSentBytesArriveOverTime()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // A folder that is not there yet is made.
    const QString folder = home.filePath(QStringLiteral("Downloads"));
    ChatConversation chat(ana, ChatConversation::OneToOne, {ana});
    chat.setStepDelayMs(4);
    // The tester checks the list's signals and rows at each change, so it has to exist before the
    // first offer.
    QAbstractItemModelTester tester(chat.transfers(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The size is no round number: 1920 full runs of the byte pattern and 213 bytes more, so the
    // last piece has to be cut to fit.
    const int size = 482133;
    FileTransfer *transfer = chat.offerFile(ana, QStringLiteral("design-review-draft.pdf"), size);
    QVERIFY(transfer);
    // Until the offer is accepted there is no place for bytes to go, so both data and progress are
    // refused.
    QVERIFY(!transfer->receiveData("x"));
    QVERIFY(!transfer->setProgress(50));

    QList<int> progress;
    connect(transfer, &FileTransfer::progressChanged, this, [&] { progress.append(transfer->progress()); });
    QVERIFY(transfer->accept(folder));
    QCOMPARE(transfer->state(), int(FileTransfer::Accepted));
    // Acceptance counts once: a second answer of either kind is refused and must not disturb the
    // running transfer.
    QVERIFY(!transfer->accept(folder));
    QVERIFY(!transfer->decline());
    // The wait runs the event loop, without which the chat's timers would not fire.
    QTRY_COMPARE(transfer->state(), int(FileTransfer::Completed));

    // Step by step, and only once named is it done.
    QCOMPARE(progress.size(), ChatConversation::TransferSteps);
    // Equal neighbours count as sorted, so this only rules out progress that goes back.
    QVERIFY(std::is_sorted(progress.cbegin(), progress.cend()));
    QCOMPARE(progress.constLast(), 100);
    QCOMPARE(transfer->receivedSize(), qint64(size));
    QCOMPARE(transfer->localPath(), folder + QStringLiteral("/design-review-draft.pdf"));
    QCOMPARE(chat.transfers()->index(0).data(CoreFileTransferList::LocalPathRole).toString(), transfer->localPath());
    QCOMPARE(contentOf(transfer->localPath()), expectedBytes(size));
    QCOMPARE(entries(folder), QStringList{"design-review-draft.pdf"});
    // Completed is final: a late failure is refused and the saved file stays.
    QVERIFY(!transfer->fail());

    // An empty file is there as soon as the ana starts.
    FileTransfer *empty = chat.offerFile(ana, QStringLiteral("empty.txt"), 0);
    QVERIFY(empty && empty->accept(folder));
    QTRY_COMPARE(empty->state(), int(FileTransfer::Completed));
    QCOMPARE(contentOf(empty->localPath()), QByteArray());
}

void TestFileTransfer::takenNamesAreNeverReplaced()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(folder.filePath(name));
        // A short write counts as failure. The file closes as the lambda returns, so the bytes are
        // on disk before the transfer looks for a free name.
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    QVERIFY(write(QStringLiteral("notes.txt"), "mine"));
    QVERIFY(write(QStringLiteral("notes (1).txt"), "mine too"));
    // A link that leads nowhere yet is taken as well: nothing is written
    // through it.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("elsewhere.txt")), folder.filePath(QStringLiteral("notes (2).txt"))));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("notes (3).txt")));

    FileTransfer transfer(QStringLiteral("t-1"), ana, QStringLiteral("notes.txt"), 4, FileTransfer::Incoming,
                          QDateTime::currentDateTimeUtc());
    QVERIFY(transfer.accept(folder.path()));
    QVERIFY(transfer.receiveData("abcd"));
    QCOMPARE(transfer.state(), int(FileTransfer::Completed));
    // The plain name and the numbers 1 to 3 are taken by files, a link and a folder, so 4 is the
    // first one free.
    QCOMPARE(QFileInfo(transfer.localPath()).fileName(), QStringLiteral("notes (4).txt"));
    QCOMPARE(contentOf(transfer.localPath()), QByteArray("abcd"));
    QCOMPARE(contentOf(folder.filePath(QStringLiteral("notes.txt"))), QByteArray("mine"));
    QCOMPARE(contentOf(folder.filePath(QStringLiteral("notes (1).txt"))), QByteArray("mine too"));
    // This check follows the link, so it would find the target if bytes had been written through
    // it.
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("elsewhere.txt"))));
}

void TestFileTransfer::failuresLeaveNothingBehind_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("failure");
    QTest::newRow("declined") << "decline" << int(FileTransfer::Declined) << int(FileTransfer::NoFailure);
    // Both break-off rows expect the same end. They differ in whether the sender stops during the
    // transfer or before the answer.
    QTest::newRow("the ana breaks off") << "break off" << int(FileTransfer::Failed)
                                           << int(FileTransfer::EndedBySender);
    QTest::newRow("the ana breaks off before it is accepted")
        << "break off first" << int(FileTransfer::Failed) << int(FileTransfer::EndedBySender);
    QTest::newRow("no room left") << "limit" << int(FileTransfer::Failed) << int(FileTransfer::WriteFailed);
    QTest::newRow("folder below a file") << "no folder" << int(FileTransfer::Failed)
                                         << int(FileTransfer::FolderNotWritable);
}

void TestFileTransfer::failuresLeaveNothingBehind()
{
    QFETCH(QString, how);
    QFETCH(int, state);
    QFETCH(int, failure);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QString folder = home.filePath(QStringLiteral("Downloads"));
    if (how == QLatin1String("no folder")) {
        // Nobody, not even an administrator, makes a folder below a file.
        QFile file(home.filePath(QStringLiteral("plain")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        folder = home.filePath(QStringLiteral("plain/Downloads"));
    }
    ChatConversation chat(ana, ChatConversation::OneToOne, {ana});
    chat.setStepDelayMs(4);
    const int size = 100000;
    FileTransfer *transfer = chat.offerFile(ana, QStringLiteral("plan.pdf"), size);
    QVERIFY(transfer);
    // The spy is in place before the answer, since declining changes the state within the call
    // itself.
    QSignalSpy states(transfer, &FileTransfer::stateChanged);

    std::unique_ptr<FileSizeLimit> limit;
    if (how == QLatin1String("limit")) {
        // A third of 100000 is 33333 bytes, so the first writes succeed and a later one fails,
        // with a partial file to clear away.
        limit = std::make_unique<FileSizeLimit>(size / 3);
        QVERIFY(limit->isSet());
    }
    if (how == QLatin1String("decline")) {
        QVERIFY(transfer->decline());
    } else if (how == QLatin1String("break off first")) {
        QVERIFY(chat.breakOffTransfer());
        // Accepting still succeeds after the early break-off. The failure shows only once the
        // transfer runs.
        QVERIFY(transfer->accept(folder));
    } else {
        QVERIFY(transfer->accept(folder));
        if (how == QLatin1String("break off")) {
            // Under way, short of half.
            QSignalSpy progressed(transfer, &FileTransfer::progressChanged);
            // One step has to arrive first, or this row would test the same as the one that breaks
            // off before the answer.
            QVERIFY(progressed.wait());
            QVERIFY(chat.breakOffTransfer());
        }
    }
    QTRY_VERIFY(!transfer->isActive());
    // The limit holds for the whole process, test output to a file included, so it is lifted
    // before anything is compared.
    limit.reset();
    QCOMPARE(transfer->state(), state);
    QCOMPARE(transfer->failure(), failure);
    QCOMPARE(chat.transfers()->index(0).data(CoreFileTransferList::FailureRole).toInt(), failure);
    if (how.startsWith(QLatin1String("break off")))
        QCOMPARE(transfer->progress(), 50);
    // Never received: nothing claims to be the file.
    QVERIFY(transfer->localPath().isEmpty());
    QVERIFY(!transfer->fileExists());
    if (how != QLatin1String("no folder"))
        QCOMPARE(entries(folder), QStringList());
    QVERIFY(!states.isEmpty());
    // The transfer has ended, so there is nothing left to break off.
    QVERIFY(!chat.breakOffTransfer());
}

void TestFileTransfer::aTransferGoesWithItsChat()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto *chat = new ChatConversation(ana, ChatConversation::OneToOne, {ana});
    chat->setStepDelayMs(4);
    // The pointer clears itself when the transfer is destroyed, which lets the test look at it
    // after the chat is gone.
    QPointer<FileTransfer> transfer = chat->offerFile(ana, QStringLiteral("plan.pdf"), 100000);
    QVERIFY(transfer && transfer->accept(folder.path()));
    QSignalSpy progressed(transfer.data(), &FileTransfer::progressChanged);
    // Without this wait the folder could be empty simply because nothing had been received yet.
    QVERIFY(progressed.wait());
    // As at sign-out: the chat and its transfers go while the file comes;
    // its timers go with it.
    delete chat;
    QVERIFY(!transfer);
    QCOMPARE(entries(folder.path()), QStringList());
}

// The timers need an event loop but no display, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestFileTransfer)
#include "tst_filetransfer.moc"
