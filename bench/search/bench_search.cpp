// What one keystroke in the main window's search costs the GUI thread over
// an account of 10,000 contacts and 20,000 chat messages: the search run of
// each key (as if typing rested on every key) on the All page (every
// group), the people page (the account's contacts and the directory, each
// sorted) and the messages page, from the key to the last group's rows,
// against the 50 ms a keystroke may take. The search source answers at once, so the time
// measured is all work on the GUI thread; besides the time on the clock, the
// GUI thread's own processor time is given, which a busy machine does not
// inflate.
// Run by scripts/bench. Usage: lumeris_bench_search [runs (default 5)]

#include "bench/probe/BenchReport.h"
#include "commscore/account/AccountContext.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/chat/CoreChats.h"
#include "commscore/CoreProcessGuard.h"
#include "commscore/search/CoreSearchResultGroups.h"
#include "commscore/search/CoreSearchSource.h"
#include "models/search/SearchManager.h"
#include "models/search/SearchPage.h"
#include "models/search/SearchPagesModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <ctime>
#include <memory>

namespace {

// The processor time the calling thread has used, in milliseconds.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

constexpr int Contacts = 10000;
constexpr int Messages = 20000;
constexpr int MessagesPerChat = 20;

const QStringList words{QStringLiteral("budget"), QStringLiteral("review"), QStringLiteral("floor"),
                        QStringLiteral("plan"), QStringLiteral("contract"), QStringLiteral("quote"),
                        QStringLiteral("agenda"), QStringLiteral("slides")};

void fill(CoreAccount *account)
{
    AccountContext *context = account->contextHandle();
    context->holdAnnouncements();
    for (int i = 0; i < Contacts; ++i)
        context->addContact(QStringLiteral("c-%1").arg(i), QStringLiteral("person%1@lumeris.test").arg(i),
                            QStringLiteral("Person %1 %2").arg(i).arg(words.at(i % words.size())));
    context->releaseAnnouncements();

    QVector<ProviderChatThreads::Thread> threads;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int chat = 0; chat < Messages / MessagesPerChat; ++chat) {
        ProviderChatThreads::Thread thread;
        thread.contactId = QStringLiteral("c-%1").arg(chat);
        thread.members = QStringList{thread.contactId};
        for (int i = 0; i < MessagesPerChat; ++i) {
            const int n = chat * MessagesPerChat + i;
            CoreChatMessage message;
            message.id = QStringLiteral("m-%1").arg(n);
            message.senderId = thread.contactId;
            message.time = now.addSecs(-n);
            message.text = QStringLiteral("Note %1 on the %2 and the %3, see the shared folder for details.")
                               .arg(n)
                               .arg(words.at(n % words.size()), words.at((n / 3) % words.size()));
            thread.messages.append(message);
        }
        threads.append(thread);
    }
    account->chats()->load(threads);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;

    CoreProcessGuard core;
    // The core's search groups and the main search's own people list on.
    const QHash<int, QVariant> configuration{{SearchManager::CoreSearchId, true},
                                             {SearchManager::DefaultGroupId, true}};
    auto account = std::make_unique<CoreAccount>(QStringLiteral("bench@lumeris.test"), QStringLiteral("Bench"),
                                                 configuration, QHash<int, QVariant>());
    fill(account.get());
    account->searchSource()->setResponseDelayMs(0);

    SearchManager search(account.get(), account->searchSource(), nullptr, SearchManager::FullSearchMode, nullptr);
    search.setActive(true);

    const QList<int> pageKinds{SearchPagesModel::All, SearchPagesModel::Contacts, SearchPagesModel::Messages};
    for (const int pageKind : pageKinds) {
        SearchPage *page = search.pageOfKind(pageKind);
        if (!page) {
            BenchReport::line(QStringLiteral("search page %1 missing").arg(pageKind), 0, QStringLiteral("ms"),
                              QStringLiteral("budget"), 50, QString());
            continue;
        }
        search.setPageIndex(search.pages()->indexOfKind(pageKind, 0));
        // The word typed one key after the other; every key is one search.
        QList<double> keys;
        QList<double> threadKeys;
        double slowest = 0;
        double slowestThread = 0;
        int results = 0;
        for (int run = 0; run < runs; ++run) {
            const QString word = words.at(run % words.size());
            for (int length = 1; length <= word.size(); ++length) {
                QElapsedTimer timer;
                timer.start();
                const double threadStart = threadMs();
                search.setSearchText(word.left(length));
                search.runSearch();
                while (page->isSearching())
                    QCoreApplication::processEvents(QEventLoop::AllEvents);
                const double ms = timer.nsecsElapsed() / 1e6;
                const double threadTime = threadMs() - threadStart;
                keys.append(ms);
                threadKeys.append(threadTime);
                slowest = qMax(slowest, ms);
                slowestThread = qMax(slowestThread, threadTime);
                results = page->model()->property("resultCount").toInt();
            }
            search.setSearchText(QString());
            search.runSearch();
            QCoreApplication::processEvents();
        }
        const QString name = pageKind == SearchPagesModel::All        ? QStringLiteral("all")
                             : pageKind == SearchPagesModel::Contacts ? QStringLiteral("people")
                                                                      : QStringLiteral("messages");
        BenchReport::line(QStringLiteral("search keystroke, %1 page, 10,000 contacts, 20,000 messages").arg(name),
                          BenchReport::median(keys), QStringLiteral("ms"), QStringLiteral("budget"), 50,
                          QStringLiteral("median of %1 keys").arg(keys.size()));
        BenchReport::line(QStringLiteral("slowest search keystroke, %1 page").arg(name), slowest, QStringLiteral("ms"),
                          QStringLiteral("budget"), 50,
                          QStringLiteral("%1 rows for the last whole word").arg(results));
        BenchReport::line(QStringLiteral("GUI-thread time per search keystroke, %1 page").arg(name),
                          BenchReport::median(threadKeys), QStringLiteral("ms"), QStringLiteral("budget"), 50,
                          QStringLiteral("median of %1 keys").arg(threadKeys.size()));
        BenchReport::line(QStringLiteral("slowest GUI-thread time per search keystroke, %1 page").arg(name),
                          slowestThread, QStringLiteral("ms"), QStringLiteral("budget"), 50,
                          QStringLiteral("processor time of the GUI thread"));
    }
    return 0;
}
