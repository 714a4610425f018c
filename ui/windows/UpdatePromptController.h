#pragma once

// Asks about a new version with a message box when the client does not
// download it itself: on "Yes" a short notice follows, then the update's
// web address is handed to the system browser and updateUrlOpened is
// emitted (also when the browser could not be started: the user then sees
// the address in an error box). Only web addresses (http, https) are handed
// over; any other address counts as a failure.
//
// Declining emits mandatoryUpdateDeclined for a required update and
// updateDeclined otherwise. The controller owns its boxes; its owner
// deletes it.

#include "ui/framework/dialogs/MessageBoxDialog.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

class UpdatePromptController : public QObject
{
    Q_OBJECT

public:
    UpdatePromptController(bool mandatory, const QUrl &updateUrl);
    ~UpdatePromptController() override;

    // Brings the open question to the front, or asks it.
    void show();
    // The question or the notice after it is open.
    bool isShowing() const;
    // Closes and deletes both boxes without an answer.
    void closeBox();

    bool isMandatory() const { return m_mandatory; }
    MessageBoxDialog *questionBox() const { return m_questionBox; }
    MessageBoxDialog *infoBox() const { return m_infoBox; }

signals:
    void mandatoryUpdateDeclined();
    void updateUrlOpened();
    void updateDeclined();

public slots:
    void onQuestionAccepted();
    void onQuestionRejected();
    void openUpdateUrl();

private:
    void openQuestionBox();
    void openInfoBox();

    bool m_mandatory;
    QUrl m_updateUrl;
    QPointer<MessageBoxDialog> m_questionBox;
    QPointer<MessageBoxDialog> m_infoBox;
};
