#include "bench/signin/ListFigures.h"

#include "bench/probe/BenchReport.h"
#include "commscore/account/CoreAccount.h"
#include "commscore/contacts/CoreContactsModel.h"
#include "commscore/control/CoreControl.h"
#include "commscore/model/CoreOrderProxy.h"
#include "commscore/presence/PresenceState.h"
#include "menus/handler/MenuBarHandler.h"
#include "menus/model/MenuBarItem.h"
#include "menus/model/MenuBarMenuId.h"
#include "models/search/SearchManager.h"
#include "models/selection/ContactSelectionHandler.h"
#include "ui/mainwindow/controller/MainWindowController.h"
#include "ui/mainwindow/lists/LeftPaneButtonsModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <sys/resource.h>

namespace {

constexpr int presenceSamples = 21;
constexpr int stormSize = 1000;
// A frame longer than this misses the display's next refresh.
constexpr double frameBudgetMs = 16;
// Qt draws a window whose content changed once this long has passed, so
// that the changes of one turn share a frame; a GUI thread that sat idle
// well beyond it before the request was woken late.
constexpr double updateGatherMs = 5;
constexpr double lateWakeMs = updateGatherMs + 2;
// Each key adds a letter: every key narrows the results of the one before.
const char *const typedTexts[] = {"a", "an", "ann"};
constexpr int typedCount = int(sizeof typedTexts / sizeof *typedTexts);
constexpr int typingGiveUpMs = 10000;

void printValue(const char *name, double value)
{
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

void printValue(const QString &name, double value)
{
    printValue(qPrintable(name), value);
}

// The value below which `percent` of the values lie (nearest rank); 0 for
// none.
double percentile(QList<double> values, int percent)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int rank = (percent * values.size() + 99) / 100;
    return values.at(qBound(0, rank - 1, values.size() - 1));
}

// The processor time the calling thread has used, in milliseconds: a wait
// for the provider's answer, or a busy machine, adds nothing to it.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The processor time the calling thread has spent in the kernel (page
// faults, system calls), in milliseconds: the part of threadMs() that is
// not the process's own code.
double threadKernelMs()
{
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) != 0)
        return 0;
    return usage.ru_stime.tv_sec * 1e3 + usage.ru_stime.tv_usec / 1e3;
}

// How long the calling thread has waited for a processor while it could
// run (another process had it), in milliseconds; 0 where the system does
// not tell. On a busy machine this is what stretches a frame whose own work
// is short.
double processorWaitMs()
{
    FILE *file = std::fopen("/proc/thread-self/schedstat", "r");
    if (!file)
        return 0;
    unsigned long long running = 0;
    unsigned long long waiting = 0;
    if (std::fscanf(file, "%llu %llu", &running, &waiting) != 2)
        waiting = 0;
    std::fclose(file);
    return waiting / 1e6;
}

// How many times the calling thread has waited for a page to be read from
// disk (a major fault): a frame that holds one waited for the disk, for a
// page of a program or a font the system had taken back to use elsewhere.
long long majorFaults()
{
    const QByteArray stat = [] {
        QFile file(QStringLiteral("/proc/thread-self/stat"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The name may hold blanks and brackets; the fields after it do not.
    const int nameEnd = stat.lastIndexOf(')');
    const QList<QByteArray> fields = stat.mid(nameEnd + 1).simplified().split(' ');
    // After the name: state, parent, group, session, terminal, terminal
    // group, flags, minor faults and those of children, major faults.
    return nameEnd < 0 || fields.size() < 10 ? 0 : fields.at(9).toLongLong();
}

double elapsedMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

MainWindowController *controllerOf(QQuickWindow *window)
{
    return qobject_cast<MainWindowController *>(window);
}

void collectLists(QQuickItem *item, QList<QQuickItem *> *lists)
{
    if (!item)
        return;
    if (item->inherits("QQuickListView") && item->isVisible())
        lists->append(item);
    for (QQuickItem *child : item->childItems())
        collectLists(child, lists);
}

} // namespace

ListFigures::ListFigures(QQuickWindow *window)
    : QObject(window)
    , m_window(window)
{
}

void ListFigures::start()
{
    MainWindowController *controller = controllerOf(m_window);
    auto *contacts = controller && controller->contactsProxy()
                         ? qobject_cast<CoreContactsModel *>(controller->contactsProxy()->sourceModel())
                         : nullptr;
    if (!contacts) {
        emit finished(false);
        return;
    }
    for (int row = 0; row < contacts->rowCount(); ++row)
        m_contactIds.append(contacts->index(row).data(CoreContactsModel::ContactIdRole).toString());
    printValue("contact-count", m_contactIds.size());
    if (m_contactIds.isEmpty()) {
        emit finished(false);
        return;
    }
    QTimer::singleShot(0, this, &ListFigures::measurePresence);
}

void ListFigures::measurePresence()
{
    QList<double> samples;
    const QString id = m_contactIds.at(m_contactIds.size() / 2);
    for (int i = 0; i < presenceSamples; ++i) {
        QElapsedTimer timer;
        timer.start();
        CoreControl::setContactPresence(id, i % 2 ? PresenceState::Available : PresenceState::Busy);
        samples.append(timer.nsecsElapsed() / 1e3);
    }
    printValue("presence-change-us", BenchReport::median(samples));

    // The same number of changes in one turn.
    QElapsedTimer burst;
    burst.start();
    for (int i = 0; i < stormSize; ++i) {
        CoreControl::setContactPresence(m_contactIds.at((i * 7919) % m_contactIds.size()),
                                        i % 2 ? PresenceState::Away : PresenceState::Available);
    }
    printValue("presence-burst-ms", elapsedMs(burst));
    m_stormLeft = stormSize;
    QTimer::singleShot(0, this, &ListFigures::measureStorm);
}

void ListFigures::measureStorm()
{
    // One change per event, the way a provider's reports arrive; the
    // longest turn is what a frame waits for at worst.
    QElapsedTimer turn;
    turn.start();
    const int i = stormSize - m_stormLeft;
    CoreControl::setContactPresence(m_contactIds.at((i * 104729) % m_contactIds.size()),
                                    i % 2 ? PresenceState::Busy : PresenceState::Away);
    m_stormMaxNs = qMax(m_stormMaxNs, turn.nsecsElapsed());
    if (--m_stormLeft > 0) {
        QTimer::singleShot(0, this, &ListFigures::measureStorm);
        return;
    }
    printValue("presence-storm-max-ms", m_stormMaxNs / 1e6);
    QTimer::singleShot(0, this, &ListFigures::measureViews);
}

void ListFigures::measureViews()
{
    MainWindowController *controller = controllerOf(m_window);
    auto *views = controller ? qobject_cast<LeftPaneButtonsModel *>(controller->leftpaneButtonsModelObject())
                             : nullptr;
    if (!views) {
        emit finished(false);
        return;
    }
    views->setActiveView(LeftPaneButtonsModel::CallHistory);
    QTimer::singleShot(200, this, [this, views, controller] {
        QElapsedTimer timer;
        timer.start();
        views->setActiveView(LeftPaneButtonsModel::Contacts);
        printValue("contacts-view-ms", elapsedMs(timer));
        QTimer::singleShot(200, this, [this, controller] {
            // Another language than the client's, then back to it.
            const QLocale before;
            const QLocale other(before.language() == QLocale::German ? QLocale::Swedish : QLocale::German);
            resortContacts(controller->contactsProxy(), other, [this, controller, before](double longestMs,
                                                                                          double waitMs) {
                printValue("contacts-resort-ms", longestMs);
                printValue("contacts-resort-wait-ms", waitMs);
                resortContacts(controller->contactsProxy(), before, [this](double, double) {
                    QTimer::singleShot(200, this, &ListFigures::measureSelection);
                });
            });
        });
    });
}

void ListFigures::resortContacts(CoreOrderProxy *proxy, const QLocale &locale,
                                 const std::function<void(double, double)> &done)
{
    // A turn of the GUI thread is the time between two ticks of a zero
    // timer; the sort ends with the proxy's layout change (a large list's
    // arrives from the worker), counted in the turn it happens in.
    auto *ticker = new QTimer(this);
    ticker->setInterval(0);
    auto longestNs = std::make_shared<qint64>(0);
    auto turn = std::make_shared<QElapsedTimer>();
    auto wait = std::make_shared<QElapsedTimer>();
    auto sortedAfterNs = std::make_shared<qint64>(-1);
    const auto finish = [ticker, longestNs, sortedAfterNs, done] {
        ticker->stop();
        ticker->deleteLater();
        done(*longestNs / 1e6, *sortedAfterNs / 1e6);
    };
    connect(ticker, &QTimer::timeout, this, [ticker, longestNs, turn, wait, sortedAfterNs, finish] {
        *longestNs = qMax(*longestNs, turn->nsecsElapsed());
        turn->restart();
        if (*sortedAfterNs >= 0 || wait->elapsed() > 60000) {
            if (*sortedAfterNs < 0)
                *sortedAfterNs = wait->nsecsElapsed();
            finish();
        }
    });
    connect(proxy, &QAbstractItemModel::layoutChanged, ticker, [wait, sortedAfterNs] {
        if (*sortedAfterNs < 0)
            *sortedAfterNs = wait->nsecsElapsed();
    });
    QLocale::setDefault(locale);
    turn->start();
    wait->start();
    proxy->refresh();
    ticker->start();
}

void ListFigures::measureSelection()
{
    MainWindowController *controller = controllerOf(m_window);
    ContactSelectionHandler *handler = controller ? controller->contactSelectionHandler() : nullptr;
    QAbstractItemModel *model =
        handler && handler->selectionModel() ? handler->selectionModel()->model() : nullptr;
    if (!model) {
        emit finished(false);
        return;
    }
    handler->select(0, 0);
    QElapsedTimer timer;
    timer.start();
    handler->select(model->rowCount() - 1, Qt::ShiftModifier);
    printValue("select-all-ms", elapsedMs(timer));
    timer.restart();
    const QList<QObject *> selected = handler->selection();
    printValue("selection-read-ms", elapsedMs(timer));
    printValue("selected-count", selected.size());
    // The menu bar's Contacts menu, whose actions and header follow the
    // selection: opened with every contact selected, then with one.
    QTimer::singleShot(200, this, [this, handler] {
        openContactsMenu("contacts-menu-open-ms", [this, handler] {
            handler->clearSelection();
            handler->select(0, 0);
            QTimer::singleShot(200, this, [this, handler] {
                openContactsMenu("contacts-menu-open-one-ms", [this, handler] {
                    handler->clearSelection();
                    QTimer::singleShot(200, this, &ListFigures::measureTyping);
                });
            });
        });
    });
}

void ListFigures::openContactsMenu(const char *figure, const std::function<void()> &next)
{
    MainWindowController *controller = controllerOf(m_window);
    MenuBarHandler *menuBar = controller ? controller->menuBarHandler() : nullptr;
    MenuBarItem *contacts = menuBar ? menuBar->findItemByKey(MenuBarMenuId::EContacts) : nullptr;
    QObject *page = controller ? controller->rootObject() : nullptr;
    if (!contacts || !contacts->menuModel() || !page) {
        std::fprintf(stderr, "list figures: no Contacts menu to open\n");
        emit finished(false);
        return;
    }
    // From the request to the first frame drawn with the menu open, as the
    // menu bar opens it.
    auto timer = std::make_shared<QElapsedTimer>();
    connect(m_window.data(), &QQuickWindow::frameSwapped, this, [this, page, timer, figure, next] {
        if (!page->property("contextMenuOpen").toBool() && timer->elapsed() < typingGiveUpMs)
            return;
        const double ms = elapsedMs(*timer);
        disconnect(m_window.data(), &QQuickWindow::frameSwapped, this, nullptr);
        printValue(figure, ms);
        if (QObject *menu = page->property("contextMenu").value<QObject *>())
            QMetaObject::invokeMethod(menu, "close");
        QTimer::singleShot(200, this, next);
    });
    timer->start();
    controller->openContextMenu(nullptr, QPoint(10, 10), false, contacts->menuModel());
    m_window->requestUpdate();
}

void ListFigures::measureTyping()
{
    MainWindowController *controller = controllerOf(m_window);
    SearchManager *search = controller ? controller->mainWindowSearchManager() : nullptr;
    if (!search) {
        emit finished(false);
        return;
    }
    search->setActive(true);
    m_typed = 0;
    m_keyMs.clear();
    m_keyThreadMs.clear();
    // A key's time runs to the first frame drawn once its search has
    // answered: the frame that shows its results. The manager says it is
    // not searching also while a key starts, before its pages search: only
    // a search under way can answer.
    connect(search, &SearchManager::searchingChanged, this, [this, search] {
        if (m_frameTimer.isValid() && m_keyRunning && !search->isSearching())
            keyAnswered();
    });
    connect(m_window.data(), &QQuickWindow::frameSwapped, this, [this, search] {
        if (!m_frameTimer.isValid() || !m_keyAnswered)
            return;
        m_keyMs.append(elapsedMs(m_frameTimer));
        m_keyThreadMs.append(threadMs() - m_keyThreadStart);
        m_frameTimer.invalidate();
        m_awaitedKey = -1;
        if (m_typed == 1) {
            // How many results the first key shows.
            const QAbstractItemModel *results = search->model();
            const QVariant count = results ? results->property("resultCount") : QVariant();
            printValue("typing-results", count.isValid() ? count.toInt() : results ? results->rowCount() : 0);
        }
        QTimer::singleShot(0, this, &ListFigures::nextTypingKey);
    });
    QTimer::singleShot(200, this, &ListFigures::nextTypingKey);
}

void ListFigures::nextTypingKey()
{
    MainWindowController *controller = controllerOf(m_window);
    SearchManager *search = controller ? controller->mainWindowSearchManager() : nullptr;
    if (!search || m_typed >= typedCount) {
        disconnect(m_window.data(), &QQuickWindow::frameSwapped, this, nullptr);
        if (search)
            disconnect(search, &SearchManager::searchingChanged, this, nullptr);
        printValue("typing-first-ms", m_keyMs.value(0));
        printValue("typing-max-ms",
                   m_keyMs.isEmpty() ? 0 : *std::max_element(m_keyMs.cbegin(), m_keyMs.cend()));
        printValue("typing-max-thread-ms",
                   m_keyThreadMs.isEmpty() ? 0 : *std::max_element(m_keyThreadMs.cbegin(), m_keyThreadMs.cend()));
        if (search) {
            search->setSearchText(QString());
            search->setActive(false);
        }
        scrollLists();
        return;
    }
    const int key = m_typed++;
    m_awaitedKey = key;
    m_keyAnswered = false;
    m_keyRunning = false;
    m_frameTimer.start();
    m_keyThreadStart = threadMs();
    search->setSearchText(QString::fromLatin1(typedTexts[key]));
    // Each key runs its search at once, as if typing rested on it.
    search->runSearch();
    m_keyRunning = true;
    if (!search->isSearching())
        keyAnswered();
    // A key whose search does not answer is counted as lost after a while.
    QTimer::singleShot(typingGiveUpMs, this, [this, key] {
        if (m_awaitedKey == key) {
            m_awaitedKey = -1;
            std::fprintf(stderr, "list figures: key %d showed no results within %d ms\n", key + 1,
                         typingGiveUpMs);
            m_frameTimer.invalidate();
            if (key == 0)
                printValue("typing-results", 0);
            nextTypingKey();
        }
    });
}

void ListFigures::keyAnswered()
{
    if (m_keyAnswered)
        return;
    m_keyAnswered = true;
    // The answer's last step may change nothing on screen (its rows came
    // ahead of it and were drawn already): the window draws once more all
    // the same, and that frame shows the results.
    m_window->update();
}

void ListFigures::scrollLists()
{
    scroll(QStringLiteral("contacts"), LeftPaneButtonsModel::Contacts, [this] {
        scroll(QStringLiteral("history"), LeftPaneButtonsModel::CallHistory, [this] {
            scroll(QStringLiteral("chats"), LeftPaneButtonsModel::ChatHistory, [this] { emit finished(true); });
        });
    });
}

QQuickItem *ListFigures::findList(int rowCount) const
{
    QList<QQuickItem *> lists;
    collectLists(m_window ? m_window->contentItem() : nullptr, &lists);
    QQuickItem *largest = nullptr;
    for (QQuickItem *list : qAsConst(lists)) {
        const int count = list->property("count").toInt();
        if (count >= rowCount && (!largest || count > largest->property("count").toInt()))
            largest = list;
    }
    return largest;
}

void ListFigures::scroll(const QString &name, int view, const std::function<void()> &next)
{
    MainWindowController *controller = controllerOf(m_window);
    auto *views = controller ? qobject_cast<LeftPaneButtonsModel *>(controller->leftpaneButtonsModelObject())
                             : nullptr;
    if (views)
        views->setActiveView(view);
    m_scrollName = name;
    m_afterScroll = next;
    QTimer::singleShot(500, this, [this] {
        // The list of the view: the visible list view with the most rows.
        m_list = findList(2);
        m_frameMs.clear();
        m_frameThreadMs.clear();
        m_frameKernelMs.clear();
        m_frameOwnMs.clear();
        m_slowFrameFromDisk = 0;
        m_slowFrameLateWake = 0;
        m_scrollStep = 0;
        if (!m_list) {
            std::fprintf(stderr, "list figures: no %s list\n", qPrintable(m_scrollName));
            QTimer::singleShot(0, this, m_afterScroll);
            return;
        }
        printValue(m_scrollName + QStringLiteral("-rows"), m_list->property("count").toInt());
        m_window->installEventFilter(this);
        connect(m_window.data(), &QQuickWindow::frameSwapped, this, [this] {
            if (!m_frameTimer.isValid())
                return;
            const double frameMs = elapsedMs(m_frameTimer);
            const double threadFrameMs = threadMs() - m_frameThreadStart;
            const double kernelFrameMs = threadKernelMs() - m_frameKernelStart;
            const double waitMs = processorWaitMs() - m_frameWaitStart;
            const long long faults = majorFaults() - m_frameFaultsStart;
            m_frameMs.append(frameMs);
            m_frameThreadMs.append(threadFrameMs);
            m_frameKernelMs.append(kernelFrameMs);
            m_frameOwnMs.append(frameMs - waitMs);
            if (frameMs > frameBudgetMs && faults > 0)
                ++m_slowFrameFromDisk;
            if (frameMs > frameBudgetMs && m_frameIdleMs > lateWakeMs)
                ++m_slowFrameLateWake;
            if (m_printFrames) {
                // One line a frame, on the clock a profiler can record by
                // (perf record -k CLOCK_MONOTONIC), to find what ran in it.
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::fprintf(stderr, "frame %s %d %.6f %.3f %.3f %.3f %lld %.3f %.3f\n", qPrintable(m_scrollName),
                             m_scrollStep, now.tv_sec + now.tv_nsec / 1e9, frameMs, threadFrameMs, waitMs, faults,
                             m_frameIdleMs, kernelFrameMs);
            }
            m_frameTimer.invalidate();
            QTimer::singleShot(0, this, &ListFigures::nextScrollStep);
        });
        nextScrollStep();
    });
}

void ListFigures::nextScrollStep()
{
    // Page by page to the end of the list: every row passes through view
    // once, as a long flick would take them. The bound only ends a list
    // whose end never comes.
    const int count = m_list ? m_list->property("count").toInt() : 0;
    if (!m_list || m_list->property("atYEnd").toBool() || m_scrollStep > count) {
        disconnect(m_window.data(), &QQuickWindow::frameSwapped, this, nullptr);
        if (m_window)
            m_window->removeEventFilter(this);
        printValue(m_scrollName + QStringLiteral("-scroll-max-ms"),
                   m_frameMs.isEmpty() ? 0 : *std::max_element(m_frameMs.cbegin(), m_frameMs.cend()));
        printValue(m_scrollName + QStringLiteral("-scroll-p99-ms"), percentile(m_frameMs, 99));
        printValue(m_scrollName + QStringLiteral("-scroll-frames"), m_frameMs.size());
        printValue(m_scrollName + QStringLiteral("-scroll-slow-frames"),
                   std::count_if(m_frameMs.cbegin(), m_frameMs.cend(), [](double ms) { return ms > frameBudgetMs; }));
        const auto mostCostly = std::max_element(m_frameThreadMs.cbegin(), m_frameThreadMs.cend());
        printValue(m_scrollName + QStringLiteral("-scroll-max-thread-ms"),
                   mostCostly == m_frameThreadMs.cend() ? 0 : *mostCostly);
        printValue(m_scrollName + QStringLiteral("-scroll-max-thread-kernel-ms"),
                   mostCostly == m_frameThreadMs.cend()
                       ? 0
                       : m_frameKernelMs.value(int(mostCostly - m_frameThreadMs.cbegin())));
        printValue(m_scrollName + QStringLiteral("-scroll-slow-own-frames"),
                   std::count_if(m_frameOwnMs.cbegin(), m_frameOwnMs.cend(),
                                 [](double ms) { return ms > frameBudgetMs; }));
        printValue(m_scrollName + QStringLiteral("-scroll-slow-disk-frames"), m_slowFrameFromDisk);
        printValue(m_scrollName + QStringLiteral("-scroll-slow-late-wake-frames"), m_slowFrameLateWake);
        // Last: the benchmark runner takes the chats' median as the end.
        printValue(m_scrollName + QStringLiteral("-scroll-median-ms"), BenchReport::median(m_frameMs));
        QTimer::singleShot(0, this, m_afterScroll);
        return;
    }
    const int step = m_scrollStep++;
    m_frameTimer.start();
    m_frameThreadStart = threadMs();
    m_frameKernelStart = threadKernelMs();
    m_frameWaitStart = processorWaitMs();
    m_frameFaultsStart = majorFaults();
    m_frameIdleMs = -1;
    m_list->setProperty("contentY", m_list->property("contentY").toReal() + m_list->height());
    // A step that changes nothing draws no frame: it counts as none.
    QTimer::singleShot(1000, this, [this, step] {
        if (m_scrollStep == step + 1 && m_frameTimer.isValid()) {
            m_frameTimer.invalidate();
            nextScrollStep();
        }
    });
}

bool ListFigures::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::UpdateRequest && watched == m_window && m_frameTimer.isValid()
        && m_frameIdleMs < 0) {
        m_frameIdleMs = elapsedMs(m_frameTimer) - (threadMs() - m_frameThreadStart)
            - (processorWaitMs() - m_frameWaitStart);
    }
    return QObject::eventFilter(watched, event);
}
