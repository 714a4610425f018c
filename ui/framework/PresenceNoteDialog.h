#pragma once

// Asks the user whether the location goes out with a new presence: it shows
// the location, a "do not ask again" check box (the account's stored setting
// 8) and two buttons. The answer carries the location to publish (empty when
// the user keeps it to themselves), the check box and the choice. The dialog
// hides when answered and stays for the next question; its owner deletes it.

#include "AdvancedPresenceRecord.h"
#include "CoreAccount.h"
#include "WidgetDialog.h"

#include <QPointer>

class QCheckBox;
class QLabel;
class QPushButton;

class PresenceNoteDialog : public WidgetDialog
{
    Q_OBJECT

public:
    // The account's stored setting shown in the check box.
    static constexpr int DoNotAskSetting = 8;

    explicit PresenceNoteDialog(CoreAccount *coreContext, QWidget *parent = nullptr);
    ~PresenceNoteDialog() override;

    // Reads the stored "do not ask again" choice into the check box.
    void applyCoreSetting();

    QCheckBox *doNotAskBox() const { return m_doNotAsk; }
    QPushButton *shareButton() const { return m_share; }
    QPushButton *keepButton() const { return m_keep; }
    QString locationText() const;

public slots:
    // The presence and location the question is about.
    void setNoteData(const AdvancedPresenceRecord &presence, const AdvancedPresenceRecord &location);

signals:
    // location: the location to publish (empty when not shared).
    void answered(const AdvancedPresenceRecord &location, bool doNotAsk, bool share);

protected:
    void changeEvent(QEvent *event) override;

private:
    void answer(bool share);
    void setTexts();

    QPointer<CoreAccount> m_coreContext;
    AdvancedPresenceRecord m_location;
    QLabel *m_question;
    QLabel *m_locationLabel;
    QCheckBox *m_doNotAsk;
    QPushButton *m_share;
    QPushButton *m_keep;
};
