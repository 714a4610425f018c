#pragma once

// Asks the user for one line of text about an account (its name, shown at
// first and selected) and gives back the confirmed text, trimmed and at most
// 256 characters long. An account without a name is asked for one; an
// account with one is offered to rename it. The texts follow a language
// change; the edited text stays.

#include "ui/framework/dialogs/TextEntryDialog.h"

class AccountErrorDialog : public TextEntryDialog
{
    Q_OBJECT

public:
    static constexpr int MaxTextLength = 256;

    AccountErrorDialog(const QString &initialText, bool alwaysOnTop, QWidget *parent);
    ~AccountErrorDialog() override;

protected:
    bool event(QEvent *event) override;

private:
    void retranslate();

    // Set once: true when the account had no name to start from.
    bool m_textVariant = false;
};
