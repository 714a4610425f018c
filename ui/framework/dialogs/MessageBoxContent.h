#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;

// The form of the message box: the text, a row with the (optional) check box
// and the row of buttons. It is a QDialog so that the box can run it modally
// and so that Escape rejects it, but it lives inside the box's frame as a
// child widget, not as a window of its own.
//
// Because it is not a window, QDialog's own bookkeeping of the default button
// does not work for it; the form keeps the default button itself: at most one
// button is the default, and Enter presses the focused button or, when no
// button has the focus, the default button.
class MessageBoxContent : public QDialog
{
    Q_OBJECT

public:
    explicit MessageBoxContent(QWidget *parent = nullptr);
    ~MessageBoxContent() override;

    QLabel *textLabel() const { return m_textLabel; }
    QCheckBox *checkBox() const { return m_checkBox; }
    QDialogButtonBox *buttonBox() const { return m_buttonBox; }

    // Replaces the standard buttons; the first accept (or yes) button becomes
    // the default and takes the focus.
    void setStandardButtons(QDialogButtonBox::StandardButtons buttons);
    // Adds a button of the caller's; see MessageBoxDialog::addButton.
    QPushButton *addButton(const QString &text, QDialogButtonBox::ButtonRole role, bool isDefault);

    // The button Enter presses when no button has the focus; null for none.
    QPushButton *defaultButton() const;
    // Makes `button` (one of the form's buttons, or null) the only default.
    void setDefaultButton(QPushButton *button);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildForm();
    void prepareButton(QPushButton *button);

    QLabel *m_textLabel = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};
