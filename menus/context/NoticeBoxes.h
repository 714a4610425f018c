#pragma once

// The two notice boxes of the main window (the timeline's notices): each
// exists at most once. Asking for a notice whose box is open brings it to
// the front; asking while it exists but is hidden shows nothing. A box
// deletes itself when it is closed, and the next request opens a new one.

#include "ui/framework/dialogs/MessageBoxDialog.h"

#include <QObject>
#include <QPointer>

class QWidget;

class NoticeBoxes : public QObject
{
    Q_OBJECT

public:
    explicit NoticeBoxes(QObject *parent);
    ~NoticeBoxes() override;

    // Opens the first (second) notice on first use, shown a moment later
    // (ShowDelayMs), or brings the one on screen to the front. True when a
    // box was opened or is on screen; false when the box exists but is not
    // on screen (nothing is shown then).
    bool showFirst(QWidget *parent, bool alwaysOnTop = false);
    bool showSecond(QWidget *parent, bool alwaysOnTop = false);

    // The boxes while they exist.
    MessageBoxDialog *firstBox() const { return m_first.data(); }
    MessageBoxDialog *secondBox() const { return m_second.data(); }

    // How long after the request a new box appears.
    static constexpr int ShowDelayMs = 1000;

private:
    bool show(QPointer<MessageBoxDialog> &box, const QString &title, const QString &text, QWidget *parent,
              bool alwaysOnTop);

    QPointer<MessageBoxDialog> m_first;
    QPointer<MessageBoxDialog> m_second;
};
