#pragma once

// The entry points through which every part of the client asks a question or
// shows a notice. Every box is created with the given parent (none by
// default) and deletes itself when it closes.
//
// The open functions show a box that does not block the caller and return it
// at once; its answer arrives by the box's signals (accepted, rejected,
// finished, closed). Keep it in a QPointer when it may have to be closed or
// raised later; connect a signal to MessageBoxDialog::closeBox to close it
// when that signal comes.
//
// The show functions run the box modally (a nested event loop: timers and
// other windows go on working) and return 1 when it was accepted (Ok, Yes or
// another accept-role button) and 0 otherwise. `pressedButton`, when given,
// receives the standard button that answered the box (QDialogButtonBox
// values), or 0.
//
// Titles and texts are shown as plain text.

#include "ui/framework/dialogs/MessageBoxDialog.h"

#include <QDialogButtonBox>
#include <QString>

class QWidget;

// Non-modal box, not application-modal, dismissible with the application's
// other dialogs; shown on the next event-loop turn.
MessageBoxDialog *openMessageBox(const QString &title, const QString &text, bool alwaysOnTop,
                                 QDialogButtonBox::StandardButtons buttons, QWidget *parent = nullptr);
// The same as openMessageBox.
MessageBoxDialog *openMessageBoxAlt(const QString &title, const QString &text, bool alwaysOnTop,
                                    QDialogButtonBox::StandardButtons buttons,
                                    QWidget *parent = nullptr);
// As openMessageBox, with the check box and the application modality chosen.
MessageBoxDialog *openMessageBoxWithCheckBox(const QString &title, const QString &text,
                                             bool alwaysOnTop,
                                             QDialogButtonBox::StandardButtons buttons,
                                             bool checkBoxVisible, bool applicationModal,
                                             QWidget *parent = nullptr);
// Non-modal box shown `delayMs` after the call (0: on the next event-loop
// turn); returned at once, not yet shown. `delayMs` only delays the showing:
// the box stays until it is answered or closed.
MessageBoxDialog *openTimedMessageBox(const QString &title, const QString &text, bool alwaysOnTop,
                                      int delayMs, QDialogButtonBox::StandardButtons buttons,
                                      bool checkBoxVisible, bool dismissible,
                                      QWidget *parent = nullptr);

// Modal box, not application-modal, dismissible.
int showMessageBox(const QString &title, const QString &text, bool alwaysOnTop,
                   QDialogButtonBox::StandardButtons buttons, int *pressedButton = nullptr,
                   QWidget *parent = nullptr);
// The same as showMessageBox.
int showMessageBoxAlt(const QString &title, const QString &text, bool alwaysOnTop,
                      QDialogButtonBox::StandardButtons buttons, int *pressedButton = nullptr,
                      QWidget *parent = nullptr);
// As showMessageBox, with the check box and the application modality chosen.
// Closing an application-modal box unanswered writes its fallback button
// (MessageBoxDialog::fallbackButtons) to `pressedButton`.
int showMessageBoxWithCheckBox(const QString &title, const QString &text, bool alwaysOnTop,
                               QDialogButtonBox::StandardButtons buttons, int *pressedButton,
                               bool checkBoxVisible, bool applicationModal,
                               QWidget *parent = nullptr);
// As showMessageBox, with the keyboard focus (and Enter) on `focusButton`
// (QDialogButtonBox::NoButton: the default button keeps it).
int showMessageBoxWithFocus(const QString &title, const QString &text, bool applicationModal,
                            bool alwaysOnTop, QDialogButtonBox::StandardButtons buttons,
                            int *pressedButton, QDialogButtonBox::StandardButton focusButton,
                            QWidget *parent = nullptr);
// Modal box with Ok only that closes itself after `timeoutMs`; 1 when Ok was
// pressed, 0 when it timed out or was closed.
int showTimedMessageBox(const QString &title, const QString &text, int timeoutMs, bool alwaysOnTop,
                        QWidget *parent = nullptr);

// `text` from outside (a name, an address, a server message) made safe for
// insertion into a rich text: markup characters escaped, line breaks kept.
// Use it for every outside part of a text given to a box after
// setLinksClickable, or to a label switched to rich or automatic text.
QString escapeForRichText(const QString &text);
