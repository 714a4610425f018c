#pragma once

// Asks the user to confirm one step of a communication session: a one-line
// message, Proceed and Dismiss, and a "show again" check box. Either button
// stores the check box as the account's stored setting 33 (so the session
// side stops asking once it is cleared) and closes the dialog; Proceed also
// reports the step's argument. Closing through the title bar stores nothing
// and reports nothing. Deletes itself when it closes.

#include "ui/framework/dialogs/WidgetDialog.h"

#include <QPointer>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class ProceedConfirmDialog : public WidgetDialog
{
    Q_OBJECT

public:
    // The account's stored setting that keeps the question coming.
    static constexpr int ShowAgainSetting = 33;

    // coreObject supplies the settings context (an account or its context).
    ProceedConfirmDialog(const QString &proceedArgument, const QString &messageArgument,
                         QObject *coreObject, QWidget *parent = nullptr);
    ~ProceedConfirmDialog() override;

    QLabel *messageLabel() const { return m_messageLabel; }
    QCheckBox *showAgainCheckBox() const { return m_showAgainCheckBox; }
    QPushButton *proceedButton() const { return m_proceedButton; }
    QPushButton *dismissButton() const { return m_dismissButton; }

signals:
    void proceedRequested(const QString &argument);

public slots:
    void storeShowAgain();
    void onProceedClicked(bool checked = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QString m_proceedArgument;
    QString m_messageArgument;
    QPointer<QObject> m_coreObject;
    QVBoxLayout *m_rootLayout;
    QLabel *m_messageLabel;
    QCheckBox *m_showAgainCheckBox;
    QHBoxLayout *m_buttonRow;
    QPushButton *m_proceedButton;
    QPushButton *m_dismissButton;
};
