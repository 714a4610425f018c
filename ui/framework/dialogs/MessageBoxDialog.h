#pragma once

#include "ui/framework/dialogs/WidgetDialogBase.h"

#include <QDialogButtonBox>
#include <QHash>
#include <QVariant>

class MessageBoxContent;
class QAbstractButton;
class QCloseEvent;
class QEvent;
class QLabel;
class QPushButton;

// The one message box of the client: a title, a text, an optional check box
// and a row of buttons in the client's widget-dialog frame. Boxes are opened
// through the functions of MessageBoxFunctions.h; every box deletes itself
// when it closes.
//
// Answers arrive as signals, each box answering once:
//   - accepted(checked), then finished(true, checked), then
//     acceptedWithCheck(checked): an accept or yes button (or Enter on the
//     default button) ended the box;
//   - rejected(checked), then finished(false, checked): a reject or no button,
//     Escape, or closing the box unanswered (close button, Ctrl+W, closeBox);
//     only an application-modal box that a show function runs reports no
//     rejection when closed unanswered: the run returns its fallback button;
//   - accepted(false) alone: finish();
//   - closed(): last, whenever the box closes.
// A box dismissed together with the other dialogs (WindowDismissalRelay) is
// hidden and deleted without any answer.
//
// The text is shown as plain text, so names and server texts can never turn
// into markup; setLinksClickable switches the label to rich text, and outside
// text inserted into such a text must be escaped (escapeForRichText).
class MessageBoxDialog : public WidgetDialogBase
{
    Q_OBJECT

public:
    // `modal`: the box is run by one of the show functions and records the
    // standard button that answered it. `dismissible`: it is closed with the
    // application's other dialogs.
    MessageBoxDialog(QWidget *parent, const QString &title, const QString &text, bool modal,
                     QDialogButtonBox::StandardButtons buttons, bool alwaysOnTop,
                     bool checkBoxVisible, bool applicationModal, bool dismissible);
    ~MessageBoxDialog() override;

    void setText(const QString &text);
    QLabel *textLabel() const;
    // Shows the text as rich text whose links open in the system's handler.
    void setLinksClickable();

    // Adds a button of the caller's with the given role; a default button
    // also takes the keyboard focus. Null when it could not be added.
    QPushButton *addButton(const QString &text, QDialogButtonBox::ButtonRole role, bool isDefault);
    // False when the box has no such button.
    bool focusStandardButton(QDialogButtonBox::StandardButton which);
    // The first checked button of the button row, or null.
    QAbstractButton *checkedButton() const;
    QDialogButtonBox *buttonBox() const;
    bool isCheckBoxChecked() const { return m_checkBoxChecked; }

    // Window modality `modality` when `on`, none otherwise; takes effect the
    // next time the box is shown.
    void setModality(bool on, Qt::WindowModality modality);

    void setUserData(const QVariant &value) { m_userData = value; }
    QVariant userData() const { return m_userData; }

    // Closes the box (unanswered, unless answered by then) after the delay.
    void closeAfter(int milliseconds);

    // Shows `box`, raises and activates it and runs it modally: returns 1
    // when it was accepted and 0 otherwise (also when it was deleted while
    // it ran). `pressedButton`, when given, receives the standard button that
    // answered it, the fallback button of an application-modal box closed
    // unanswered, or 0.
    static int runModally(MessageBoxDialog *box, int *pressedButton);

    // Raises every visible message box (the application's request to bring
    // its dialogs back to the front).
    static void raiseOpenBoxes();

    // The standard buttons that stand for "closed without an answer", in the
    // order in which an application-modal box looks for one.
    static const QVector<QDialogButtonBox::StandardButton> &fallbackButtons();

    // The object names of the No and Cancel buttons.
    static const char noButtonName[];
    static const char cancelButtonName[];

signals:
    void rejected(bool checked);
    void accepted(bool checked);
    void finished(bool accepted, bool checked);
    // The user's consent alone, with the check box's state.
    void acceptedWithCheck(bool checked);
    void closed();

public slots:
    // Answers the box as accepted without the check box, then closes it.
    void finish();
    void onButtonClicked(QAbstractButton *button);
    void closeBox();
    void onCheckBoxStateChanged(int state);
    void onContentRejected();
    void onContentAccepted();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectForm(bool modal);
    void nameButtons();
    void retitleButtons();
    void updateOkAccessibleName();
    void recordFallbackButton();
    void record(int button);

    // The standard button that answered each box run modally, keyed by the
    // box's serial number (addresses of deleted boxes are reused).
    static QHash<quint64, int> &pressedButtons();

    MessageBoxContent *m_content = nullptr;
    QVariant m_userData;
    bool m_checkBoxChecked = false;
    bool m_answered = false;
    bool m_applicationModal = false;
    bool m_runningModally = false;
    quint64 m_serial = 0;
};
