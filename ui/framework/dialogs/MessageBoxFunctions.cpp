/*
 * Turns one call into a configured MessageBoxDialog, by one of two routes. The open functions
 * build the box with `modal` false, schedule its showing and return the pointer, so the answer
 * comes through the box's signals. The show functions build it with `modal` true, which makes the
 * box record the clicked standard button, and block in MessageBoxDialog::runModally until the run
 * ends. A box deletes itself on closing, so no show function touches its pointer after the run.
 */
#include "ui/framework/dialogs/MessageBoxFunctions.h"

#include "platform/CheckedConnect.h"

#include <QTimer>

namespace {

MessageBoxDialog *openDeferred(const QString &title, const QString &text, bool alwaysOnTop,
                               QDialogButtonBox::StandardButtons buttons, bool checkBoxVisible,
                               bool applicationModal, QWidget *parent)
{
    auto *box = new MessageBoxDialog(parent, title, text, false, buttons, alwaysOnTop,
                                     checkBoxVisible, applicationModal, true);
    box->showDeferred();
    return box;
}

// The result and `pressedButton` are separate answers: an application-modal box with Ok alone,
// closed by its close button, returns 0 yet writes Ok, its fallback button.
int runNew(const QString &title, const QString &text, bool alwaysOnTop,
           QDialogButtonBox::StandardButtons buttons, int *pressedButton, bool checkBoxVisible,
           bool applicationModal, QWidget *parent)
{
    auto *box = new MessageBoxDialog(parent, title, text, true, buttons, alwaysOnTop,
                                     checkBoxVisible, applicationModal, true);
    return MessageBoxDialog::runModally(box, pressedButton);
}

} // namespace

MessageBoxDialog *openMessageBox(const QString &title, const QString &text, bool alwaysOnTop,
                                 QDialogButtonBox::StandardButtons buttons, QWidget *parent)
{
    return openDeferred(title, text, alwaysOnTop, buttons, false, false, parent);
}

MessageBoxDialog *openMessageBoxAlt(const QString &title, const QString &text, bool alwaysOnTop,
                                    QDialogButtonBox::StandardButtons buttons, QWidget *parent)
{
    return openDeferred(title, text, alwaysOnTop, buttons, false, false, parent);
}

MessageBoxDialog *openMessageBoxWithCheckBox(const QString &title, const QString &text,
                                             bool alwaysOnTop,
                                             QDialogButtonBox::StandardButtons buttons,
                                             bool checkBoxVisible, bool applicationModal,
                                             QWidget *parent)
{
    // Even when application-modal, a box opened this way reports a rejection when closed
    // unanswered, because the fallback button is recorded only during runModally.
    return openDeferred(title, text, alwaysOnTop, buttons, checkBoxVisible, applicationModal,
                        parent);
}

MessageBoxDialog *openTimedMessageBox(const QString &title, const QString &text, bool alwaysOnTop,
                                      int delayMs, QDialogButtonBox::StandardButtons buttons,
                                      bool checkBoxVisible, bool dismissible, QWidget *parent)
{
    auto *box = new MessageBoxDialog(parent, title, text, false, buttons, alwaysOnTop,
                                     checkBoxVisible, false, dismissible);
    // A timer of the box's own: a box closed or deleted before the delay
    // has passed is never shown.
    auto *timer = new QTimer(box);
    timer->setObjectName(QStringLiteral("showDelayTimer"));
    timer->setSingleShot(true);
    CHECKED_CONNECT(timer, &QTimer::timeout, box, &WidgetDialog::showDeferred);
    // A negative delay counts as 0.
    timer->start(qMax(0, delayMs));
    return box;
}

int showMessageBox(const QString &title, const QString &text, bool alwaysOnTop,
                   QDialogButtonBox::StandardButtons buttons, int *pressedButton, QWidget *parent)
{
    return runNew(title, text, alwaysOnTop, buttons, pressedButton, false, false, parent);
}

int showMessageBoxAlt(const QString &title, const QString &text, bool alwaysOnTop,
                      QDialogButtonBox::StandardButtons buttons, int *pressedButton,
                      QWidget *parent)
{
    return runNew(title, text, alwaysOnTop, buttons, pressedButton, false, false, parent);
}

int showMessageBoxWithCheckBox(const QString &title, const QString &text, bool alwaysOnTop,
                               QDialogButtonBox::StandardButtons buttons, int *pressedButton,
                               bool checkBoxVisible, bool applicationModal, QWidget *parent)
{
    // With Yes, No and Cancel, closing an application-modal box unanswered writes Cancel, which
    // comes first in the fallback order; with Save and Discard it writes 0.
    return runNew(title, text, alwaysOnTop, buttons, pressedButton, checkBoxVisible,
                  applicationModal, parent);
}

// `applicationModal` comes before `alwaysOnTop` here, unlike in showMessageBoxWithCheckBox; both
// are bool, so the compiler accepts them swapped.
int showMessageBoxWithFocus(const QString &title, const QString &text, bool applicationModal,
                            bool alwaysOnTop, QDialogButtonBox::StandardButtons buttons,
                            int *pressedButton, QDialogButtonBox::StandardButton focusButton,
                            QWidget *parent)
{
    auto *box = new MessageBoxDialog(parent, title, text, true, buttons, alwaysOnTop, false,
                                     applicationModal, true);
    box->show();
    box->raise();
    box->activateWindow();
    // The chosen button also becomes the default. If the box has no such button, the call changes
    // nothing and the default set on construction stays.
    if (focusButton != QDialogButtonBox::NoButton)
        box->focusStandardButton(focusButton);
    return MessageBoxDialog::runModally(box, pressedButton);
}

int showTimedMessageBox(const QString &title, const QString &text, int timeoutMs, bool alwaysOnTop,
                        QWidget *parent)
{
    auto *box = new MessageBoxDialog(parent, title, text, true, QDialogButtonBox::Ok, alwaysOnTop,
                                     false, false, true);
    box->show();
    // The timer can fire only once runModally spins its event loop. Closing then counts as a
    // rejection and hides the form, which ends the run with 0.
    box->closeAfter(timeoutMs);
    return MessageBoxDialog::runModally(box, nullptr);
}

QString escapeForRichText(const QString &text)
{
    // Escaping must come first, or the inserted <br> tags would be escaped too.
    QString escaped = text.toHtmlEscaped();
    // Pairs go before single line feeds, or each would leave a stray carriage return: "a<b\r\nc"
    // becomes "a&lt;b<br>c".
    escaped.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}
