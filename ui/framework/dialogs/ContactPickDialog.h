#pragma once

// Lets the user fill in the form that the core library sends with a session
// request: a name, a choice of two options, an optional limit and (outside
// simple mode) a list of contacts from which entries can be removed. Accept
// writes the choices into the form record and reports it; closing without
// accepting reports a cancel: exactly one of the two per request. Accept
// follows the core's readiness; Accept all does not. Deletes itself when it
// closes.

#include "commscore/services/CoreServiceRef.h"
#include "commscore/session/CoreFormRecord.h"
#include "ui/framework/dialogs/WidgetDialog.h"

#include <QRegExp>
#include <QStringList>

class ContactPickListModel;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QRegExpValidator;
class QVBoxLayout;

class ContactPickDialog : public WidgetDialog
{
    Q_OBJECT

public:
    ContactPickDialog(const QString &requestId, const CoreFormRecord &formRecord, bool simpleMode,
                      int limitValue, const CoreServiceRef &contactLookup, QWidget *parent = nullptr);
    ~ContactPickDialog() override;

    void fillContacts(const QStringList &ids);

    ContactPickListModel *contactsModel() const { return m_contactsModel; }
    QLabel *promptLabel() const { return m_promptLabel; }
    QLineEdit *nameEdit() const { return m_nameEdit; }
    QRadioButton *firstOptionRadio() const { return m_firstOptionRadio; }
    QRadioButton *secondOptionRadio() const { return m_secondOptionRadio; }
    QCheckBox *limitCheckBox() const { return m_limitCheckBox; }
    QWidget *contactsWidget() const { return m_contactsWidget; }
    QListView *contactsView() const { return m_contactsView; }
    QPushButton *removeButton() const { return m_removeButton; }
    QPushButton *acceptButton() const { return m_acceptButton; }
    QPushButton *acceptAllButton() const { return m_acceptAllButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

signals:
    void formAccepted(const QString &requestId, const CoreFormRecord &record, bool simpleMode);
    void formCancelled(const QString &requestId);
    void removeContactsRequested(const QString &requestId, const QStringList &contactIds);

public slots:
    void onReadinessChanged(QObject *coreObject, int state);
    void onAcceptClicked();
    void validateName();
    void onRemoveClicked();
    void onFirstOptionToggled(bool checked);
    void allowAccept();
    void disallowAccept();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateForm();
    void applyDynamicTexts();
    void loadFromRecord();
    QString normalisedName() const;

    QString m_requestId;
    CoreFormRecord m_formRecord;
    bool m_simpleMode;
    bool m_acceptAllowed = true;
    bool m_resultSent = false;
    int m_limitValue;
    QRegExp m_nameCleaner;
    QRegExpValidator *m_nameValidator;
    ContactPickListModel *m_contactsModel = nullptr;

    QVBoxLayout *m_rootLayout = nullptr;
    QLabel *m_promptLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QRadioButton *m_firstOptionRadio = nullptr;
    QRadioButton *m_secondOptionRadio = nullptr;
    QCheckBox *m_limitCheckBox = nullptr;
    QWidget *m_contactsWidget = nullptr;
    QVBoxLayout *m_contactsLayout = nullptr;
    QLabel *m_contactsLabel = nullptr;
    QListView *m_contactsView = nullptr;
    QPushButton *m_removeButton = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    QPushButton *m_acceptButton = nullptr;
    QPushButton *m_acceptAllButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
