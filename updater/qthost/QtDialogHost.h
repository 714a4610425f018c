#pragma once

// The progress dialog on a desktop: a Qt Widgets dialog with a status line,
// a progress bar, a rich-text label for the failure text and its links, and
// the Close, Retry and "Go to Downloaded File" buttons. Needs a
// QApplication; calls from other threads reach the dialog through its event
// loop.

#include "updater/DialogHost.h"

#include <QPointer>

#include <map>
#include <memory>
#include <mutex>

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;

class QtDialogHost : public DialogHost
{
public:
    QtDialogHost();
    ~QtDialogHost() override;

    bool hasDesktop() override;
    bool workAreaOrigin(int x, int y, int &left, int &top) override;
    void setCaption(const std::wstring &caption) override;
    void setText(Control control, const std::wstring &text) override;
    void setVisible(Control control, bool visible) override;
    void setProgress(int value) override;
    void moveTo(int left, int top, bool topmost) override;
    void run(const ActionHandler &handler) override;
    void end() override;

    // The dialog while run() runs, for tests and screenshots.
    QDialog *dialog() const { return m_dialog; }

    // The position of a link address among the text's links; -1 when absent.
    static int linkIndex(const QString &text, const QString &address);

private:
    struct State
    {
        QString caption;
        std::map<Control, QString> texts;
        std::map<Control, bool> visible;
        int progress = 0;
        bool moved = false;
        int left = 0;
        int top = 0;
        bool topmost = false;
        bool ended = false;
    };
    template <typename Change>
    void change(Change apply);
    void apply();

    std::mutex m_mutex;
    State m_state;
    // Receives the updates posted to the GUI thread; posts still pending
    // go with it when the host goes.
    std::unique_ptr<QObject> m_context;
    QPointer<QDialog> m_dialog;
    QPointer<QLabel> m_status;
    QPointer<QLabel> m_link;
    QPointer<QProgressBar> m_progress;
    std::map<Control, QPointer<QPushButton>> m_buttons;
};
