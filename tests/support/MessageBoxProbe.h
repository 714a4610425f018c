#pragma once

// Finds the client's message boxes in tests of the application and answers
// the modal ones, which would otherwise wait for a user.
//
//   ModalBoxAnswerer answerer(QDialogButtonBox::Ok);
//   ... code that runs a modal box ...
//   QVERIFY(answerer.answered());
//   QCOMPARE(answerer.title(), ...);

#include "ui/framework/dialogs/MessageBoxDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTimer>

// Every message box that exists now, shown or not yet shown.
inline QList<MessageBoxDialog *> messageBoxes()
{
    QList<MessageBoxDialog *> boxes;
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (auto *box = qobject_cast<MessageBoxDialog *>(widget))
            boxes.append(box);
    }
    return boxes;
}

// The first message box that is on screen now; null when none is.
inline MessageBoxDialog *visibleMessageBox()
{
    const QList<MessageBoxDialog *> boxes = messageBoxes();
    for (MessageBoxDialog *box : boxes) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

inline QString boxText(const MessageBoxDialog *box)
{
    return box && box->textLabel() ? box->textLabel()->text() : QString();
}

// The push button of a box (or any widget) that shows this text.
inline QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    const QList<QPushButton *> buttons = parent->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Closes every message box at once (between test cases).
inline void closeMessageBoxes()
{
    const QList<MessageBoxDialog *> boxes = messageBoxes();
    for (MessageBoxDialog *box : boxes)
        delete box;
}

// Answers the first message box that is shown while it lives: clicks its
// standard button `which`, or closes it through its window when `which` is
// NoButton. Polls, so it also reaches boxes run in a nested event loop.
class ModalBoxAnswerer
{
public:
    explicit ModalBoxAnswerer(QDialogButtonBox::StandardButton which)
        : m_which(which)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answerShownBox(); });
        m_timer.start();
    }

    bool answered() const { return m_answered; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QDialogButtonBox::StandardButtons buttons() const { return m_buttons; }

private:
    void answerShownBox()
    {
        const QList<MessageBoxDialog *> boxes = messageBoxes();
        for (MessageBoxDialog *box : boxes) {
            if (!box->isVisible())
                continue;
            m_timer.stop();
            m_answered = true;
            m_title = box->windowTitle();
            m_text = boxText(box);
            m_buttons = box->buttonBox()->standardButtons();
            QPushButton *button =
                m_which == QDialogButtonBox::NoButton ? nullptr : box->buttonBox()->button(m_which);
            if (button)
                button->click();
            else
                box->close();
            return;
        }
    }

    QDialogButtonBox::StandardButton m_which;
    QTimer m_timer;
    bool m_answered = false;
    QString m_title;
    QString m_text;
    QDialogButtonBox::StandardButtons m_buttons;
};
