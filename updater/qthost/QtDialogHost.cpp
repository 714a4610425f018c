/*
 * Shows the progress dialog from a state that other threads may change. Each setter edits m_state
 * under the mutex and queues apply() to the GUI thread, which copies the whole state into the
 * widgets. run() builds the widgets, blocks in the dialog's event loop while user actions go to
 * the handler, and deletes the dialog at the end. State set before run() is kept and shown when
 * the dialog opens.
 */
#include "updater/qthost/QtDialogHost.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

// Queued calls run in the thread this object is created in, so the host must be constructed on the
// GUI thread.
QtDialogHost::QtDialogHost() : m_context(new QObject) {}

QtDialogHost::~QtDialogHost()
{
    delete m_dialog;
}

bool QtDialogHost::hasDesktop()
{
    // A plain QCoreApplication or QGuiApplication fails the cast, as widgets need a QApplication.
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

bool QtDialogHost::workAreaOrigin(int x, int y, int &left, int &top)
{
    // A point outside all screens falls back to the primary one. With no screen at all, left and
    // top stay untouched.
    QScreen *screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QPoint corner = screen->availableGeometry().topLeft();
    left = corner.x();
    top = corner.y();
    return true;
}

template <typename Change>
void QtDialogHost::change(Change apply)
{
    {
        // The lock ends before the call is posted, and apply() takes it again for its own copy.
        std::lock_guard<std::mutex> lock(m_mutex);
        apply(m_state);
    }
    // Widgets are touched on the GUI thread only.
    QMetaObject::invokeMethod(m_context.get(), [this] { this->apply(); }, Qt::QueuedConnection);
}

void QtDialogHost::setCaption(const std::wstring &caption)
{
    change([&](State &state) { state.caption = QString::fromStdWString(caption); });
}

void QtDialogHost::setText(Control control, const std::wstring &text)
{
    change([&](State &state) { state.texts[control] = QString::fromStdWString(text); });
}

void QtDialogHost::setVisible(Control control, bool visible)
{
    change([&](State &state) { state.visible[control] = visible; });
}

void QtDialogHost::setProgress(int value)
{
    change([&](State &state) { state.progress = value; });
}

void QtDialogHost::moveTo(int left, int top, bool topmost)
{
    change([&](State &state) {
        state.moved = true;
        state.left = left;
        state.top = top;
        state.topmost = topmost;
    });
}

void QtDialogHost::end()
{
    // Nothing resets this flag, so an end() before run() makes run() return without a dialog, and
    // a host cannot be run again after it.
    change([&](State &state) { state.ended = true; });
}

int QtDialogHost::linkIndex(const QString &text, const QString &address)
{
    // Group 2 holds a double-quoted address, group 3 a single-quoted one, group 4 a bare one. A
    // null capture means the group took no part, which differs from an empty address.
    static const QRegularExpression anchor("<a\\s+href\\s*=\\s*(\"([^\"]*)\"|'([^']*)'|([^\\s>]*))",
                                           QRegularExpression::CaseInsensitiveOption);
    int index = 0;
    for (auto it = anchor.globalMatch(text); it.hasNext(); ++index) {
        const QRegularExpressionMatch match = it.next();
        const QString href = !match.captured(2).isNull() ? match.captured(2)
            : !match.captured(3).isNull()                ? match.captured(3)
                                                         : match.captured(4);
        // The index counts from 0 over all links. If two links share an address, the first one's
        // position is given for both.
        if (href == address)
            return index;
    }
    return -1;
}

void QtDialogHost::apply()
{
    // Updates that arrive before the dialog is built or after it is deleted end here. Their values
    // stay in m_state, which run() applies before showing.
    if (!m_dialog)
        return;
    State state;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Widgets are filled from a copy, so setters on other threads wait only for the copying.
        // The map lookups below may add default entries, which then stay in the copy.
        state = m_state;
    }
    if (state.ended) {
        m_dialog->done(QDialog::Accepted); // not a rejection: that is the user's Close
        return;
    }
    m_dialog->setWindowTitle(state.caption);
    m_status->setText(state.texts[Control::StatusLine]);
    // The status line shows unless it was hidden. The other controls stay hidden until
    // setVisible() is called, because a missing entry reads as false.
    m_status->setVisible(state.visible.count(Control::StatusLine) ? state.visible[Control::StatusLine] : true);
    // The failure text's line ends become line breaks of the rich text.
    QString linkText = state.texts[Control::FailureLink];
    linkText.replace("\n", "<br>");
    m_link->setText(linkText);
    m_link->setVisible(state.visible[Control::FailureLink]);
    m_progress->setValue(state.progress);
    m_progress->setVisible(state.visible[Control::ProgressBar]);
    for (auto &button : m_buttons) {
        button.second->setText(state.texts[button.first]);
        button.second->setVisible(state.visible[button.first]);
    }
    // Before the first moveTo() the coordinates are mere defaults, and the dialog's placement is
    // left to Qt and the window system.
    if (state.moved) {
        m_dialog->setWindowFlag(Qt::WindowStaysOnTopHint, state.topmost);
        m_dialog->move(state.left, state.top);
    }
}

void QtDialogHost::run(const ActionHandler &handler)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state.ended)
            return;
    }
    auto *dialog = new QDialog;
    dialog->setObjectName("progressDialog");
    dialog->setMinimumWidth(560);
    m_dialog = dialog;
    m_status = new QLabel(dialog);
    m_status->setObjectName("statusLine");
    m_link = new QLabel(dialog);
    m_link->setObjectName("failureLink");
    m_link->setTextFormat(Qt::RichText);
    m_link->setWordWrap(true);
    // The dialog decides what a link may open; the label never opens one.
    m_link->setOpenExternalLinks(false);
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_progress = new QProgressBar(dialog);
    m_progress->setObjectName("progressBar");
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    // The stretch before them pushes the buttons to the right edge, in this order from left to
    // right.
    const std::pair<Control, const char *> order[] = {{Control::DownloadButton, "downloadButton"},
                                                      {Control::RetryButton, "retryButton"},
                                                      {Control::CloseButton, "closeButton"}};
    for (const auto &entry : order) {
        auto *button = new QPushButton(dialog);
        button->setObjectName(entry.second);
        // Buttons in a QDialog are auto-default otherwise, and Enter could then press one unasked.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        m_buttons[entry.first] = button;
    }
    auto *layout = new QVBoxLayout(dialog);
    layout->addWidget(m_status);
    layout->addWidget(m_link);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    // The buttons only report to the handler and leave the dialog open; it closes through end() or
    // a rejection. With the dialog as context, the connections go when it is deleted.
    QObject::connect(m_buttons[Control::CloseButton], &QPushButton::clicked, dialog,
                     [handler] { handler(Action::Close, 0, std::wstring()); });
    QObject::connect(m_buttons[Control::RetryButton], &QPushButton::clicked, dialog,
                     [handler] { handler(Action::Retry, 0, std::wstring()); });
    QObject::connect(m_buttons[Control::DownloadButton], &QPushButton::clicked, dialog,
                     [handler] { handler(Action::Download, 0, std::wstring()); });
    QObject::connect(m_link, &QLabel::linkActivated, dialog, [this, handler](const QString &address) {
        // Looked up in the label's current text. The line breaks put in by apply() are no links,
        // so they do not shift the index.
        handler(Action::LinkClicked, linkIndex(m_link->text(), address), address.toStdWString());
    });
    // Escape and the close box act like Close.
    QObject::connect(dialog, &QDialog::rejected, dialog, [handler] { handler(Action::Close, 0, std::wstring()); });

    // end() may have been called from another thread while the widgets were built; the dialog is
    // then deleted without being shown.
    bool ended = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ended = m_state.ended;
    }
    if (!ended) {
        // Fills the widgets before the first show, since earlier updates may have found no dialog.
        apply();
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
        // An end() from now on reaches the dialog through this loop.
        dialog->exec();
    }
    // The child widgets go with the dialog and the QPointers become null, so an apply() still
    // queued returns at its first test.
    delete m_dialog;
}
