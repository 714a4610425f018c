#pragma once

// Figures of the lists of a signed-in main window, taken one after the other
// on the GUI thread, each printed as "<name> <value>":
//   presence-change-us    one contact's presence change (median of 21);
//   presence-storm-max-ms the longest turn of 1,000 changes that arrive one
//                         event at a time;
//   presence-burst-ms     1,000 changes in one turn;
//   contacts-view-ms      switching from the call history to the contacts;
//   contacts-resort-ms    sorting the whole contact list again for another
//                         language: the longest turn of the GUI thread from
//                         the change to the new order;
//   contacts-resort-wait-ms how long the new order takes to be in place;
//   select-all-ms         selecting every contact (a Shift range);
//   selection-read-ms     reading the selection back;
//   selected-count        how many objects came back;
//   contacts-menu-open-ms and contacts-menu-open-one-ms: opening the menu
//                         bar's Contacts menu (the selection's actions under
//                         its header) with every contact selected, and with
//                         one: from the request to the first frame drawn
//                         with the menu open;
//   typing-max-ms and typing-first-ms: typing "a", "an", "ann" into the main
//                         window's search one key at a time, from each key
//                         to the first frame drawn after its search answered
//                         (the frame that shows its results): the slowest
//                         key and the first (the most results);
//   typing-max-thread-ms  the GUI thread's processor time of the slowest
//                         key to that frame: the client's own work, without
//                         the provider's search answer time it waits for;
//   typing-results        how many results the first key shows;
//   <list>-scroll-max-ms, <list>-scroll-p99-ms and <list>-scroll-median-ms:
//   frame times while the contact, call history and chat history lists
//   scroll page by page from their top to their end, every row passing
//   through view (the longest, the 99th percentile, the median);
//   <list>-scroll-frames and <list>-scroll-slow-frames: how many frames the
//   scroll drew, and how many of them took over 16 ms;
//   <list>-scroll-max-thread-ms: the GUI thread's processor time of the
//   scroll's most costly frame, and <list>-scroll-max-thread-kernel-ms the
//   part of it spent in the kernel;
//   <list>-scroll-slow-own-frames: the frames over 16 ms even without the
//   time the GUI thread waited for a processor that another process had
//   (a busy machine stretches frames whose own work is short);
//   <list>-scroll-slow-disk-frames: the frames over 16 ms in which the GUI
//   thread waited for a page read from disk;
//   <list>-scroll-slow-late-wake-frames: the frames over 16 ms in which the
//   GUI thread, before the window's update request, sat idle more than
//   2 ms longer than the 5 ms by which Qt gathers a window's updates: it
//   was woken late, neither working nor waiting for a processor.
// With LUMERIS_BENCH_FRAMES set, each scroll frame is also printed to
// stderr: "frame <list> <step> <end, CLOCK_MONOTONIC s> <ms> <thread ms>
// <processor wait ms> <reads from disk> <idle ms before the update
// request> <thread ms in the kernel>".

#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class CoreOrderProxy;
class QQuickItem;
class QQuickWindow;

class ListFigures : public QObject
{
    Q_OBJECT

public:
    explicit ListFigures(QQuickWindow *window);

    void start();

protected:
    // Notes when a scroll frame's update request arrives.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void finished(bool ok);

private:
    void measurePresence();
    void measureStorm();
    void measureViews();
    // Sorts the proxy for the locale and reports the longest turn and the
    // wait for the new order, both in ms.
    void resortContacts(CoreOrderProxy *proxy, const QLocale &locale,
                        const std::function<void(double, double)> &done);
    void measureSelection();
    // Opens the menu bar's Contacts menu, prints the figure and closes it.
    void openContactsMenu(const char *figure, const std::function<void()> &next);
    void measureTyping();
    void nextTypingKey();
    // The search of the key typed last has answered: the next frame shows
    // its results.
    void keyAnswered();
    void scrollLists();
    void scroll(const QString &name, int view, const std::function<void()> &next);
    void nextScrollStep();
    QQuickItem *findList(int rowCount) const;

    QPointer<QQuickWindow> m_window;
    QStringList m_contactIds;
    // The storm: changes still to make and the longest turn so far.
    int m_stormLeft = 0;
    qint64 m_stormMaxNs = 0;
    // Typing: the keys typed so far and the time of each to its frame.
    int m_typed = 0;
    // The search of the key typed last runs (its pages were asked), and it
    // has answered.
    bool m_keyRunning = false;
    bool m_keyAnswered = false;
    // The key whose frame is awaited, -1 when none: a key's give-up timer
    // runs on after its frame came, while the lists scroll.
    int m_awaitedKey = -1;
    QList<double> m_keyMs;
    // The GUI thread's processor time of each key to its frame, and where
    // the key's began.
    QList<double> m_keyThreadMs;
    double m_keyThreadStart = 0;
    // Scrolling: the list, the steps still to take and the frame times.
    QPointer<QQuickItem> m_list;
    QString m_scrollName;
    int m_scrollStep = 0;
    QList<double> m_frameMs;
    // Each frame's processor time of the GUI thread, and its time less
    // what the thread waited for a processor; where the frame began on
    // both clocks.
    QList<double> m_frameThreadMs;
    QList<double> m_frameOwnMs;
    // The part of each frame's processor time spent in the kernel, and
    // where the frame began on that clock.
    QList<double> m_frameKernelMs;
    double m_frameKernelStart = 0;
    QElapsedTimer m_frameTimer;
    double m_frameThreadStart = 0;
    double m_frameWaitStart = 0;
    // The GUI thread's reads from disk where the frame began, and the
    // frames over 16 ms that held one.
    long long m_frameFaultsStart = 0;
    int m_slowFrameFromDisk = 0;
    // How long the GUI thread sat idle from the frame's start to its update
    // request (neither working nor waiting for a processor), -1 until the
    // request came; the frames over 16 ms in which that idle was late.
    double m_frameIdleMs = -1;
    int m_slowFrameLateWake = 0;
    // LUMERIS_BENCH_FRAMES: each scroll frame is printed to stderr.
    const bool m_printFrames = qEnvironmentVariableIsSet("LUMERIS_BENCH_FRAMES");
    std::function<void()> m_afterScroll;
};
