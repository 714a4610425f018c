#pragma once

// Lets the user choose one entry of a short list the core offers for a step
// of a communication session, with a "show again" check box. The entry the
// core proposes stands first and is chosen at the start; the others follow
// in the core's order. Choose (or a double click on an entry) reports the
// chosen entry; Choose and Cancel both store the check box as the account's
// stored setting 33 (so the session side stops asking once it is cleared)
// and close the dialog. Closing through the title bar stores and reports
// nothing. Entries show as plain text. Deletes itself when it closes.

#include "ui/framework/dialogs/WidgetDialog.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class QCheckBox;
class QListWidget;
class QPushButton;

class SmallListDialog : public WidgetDialog
{
    Q_OBJECT

public:
    // The account's stored setting that keeps the list coming.
    static constexpr int ShowAgainSetting = 33;

    // text: the entry the core proposes (what the core takes when nobody is
    // asked); data: the other entries, one a line. coreObject supplies the
    // settings context (an account or its context).
    SmallListDialog(const QString &text, const QString &data, QObject *coreObject, QWidget *parent = nullptr);
    ~SmallListDialog() override;

    // The entries as the list shows them, in order.
    QStringList entries() const;
    QListWidget *entryList() const { return m_entryList; }
    QCheckBox *showAgainCheckBox() const { return m_showAgainCheckBox; }
    QPushButton *chooseButton() const { return m_chooseButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

signals:
    void entryChosen(const QString &entry);

public slots:
    void storeShowAgain();
    // Reports the current entry and closes; nothing without one.
    void chooseCurrent();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QPointer<QObject> m_coreObject;
    QListWidget *m_entryList;
    QCheckBox *m_showAgainCheckBox;
    QPushButton *m_chooseButton;
    QPushButton *m_cancelButton;
};
