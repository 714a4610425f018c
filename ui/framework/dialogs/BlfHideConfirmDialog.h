#pragma once

// Explains, before the busy-lamp-field window hides, that it is being hidden
// and where it can be shown again, with a "show again" check box. OK stores
// the check box as the account's stored setting 31 (when cleared, the window
// hides at once next time) and reports confirmed(); Cancel and the title
// bar's close store and report nothing. Deletes itself when it closes.

#include "ui/framework/dialogs/WidgetDialog.h"

#include <QPointer>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class BlfHideConfirmDialog : public WidgetDialog
{
    Q_OBJECT

public:
    // The account's stored setting that keeps the explanation coming.
    static constexpr int ShowAgainSetting = 31;

    // coreContext is the account whose settings hold setting 31.
    BlfHideConfirmDialog(QObject *coreContext, bool alwaysOnTop, QWidget *parent = nullptr);
    ~BlfHideConfirmDialog() override;

    QLabel *messageLabel() const { return m_messageLabel; }
    QCheckBox *showAgainCheckBox() const { return m_showAgainCheckBox; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

signals:
    void confirmed();

public slots:
    void onOkClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateMessage();

    QPointer<QObject> m_coreContext;
    QVBoxLayout *m_rootLayout;
    QLabel *m_messageLabel;
    QCheckBox *m_showAgainCheckBox;
    QHBoxLayout *m_buttonRow;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
