#pragma once

// Drops of an active call onto a contact of the busy-lamp-field window:
// the call is transferred to the contact's transfer number (its property
// 25, else its call address) once the user confirms. The drag text is the
// contact key of the dragged call's party; only a single valid key is
// taken.

#include "ui/sessions/manager/DragDropHandlerBase.h"

class BlfDragDropHandler : public DragDropHandlerBase
{
    Q_OBJECT

public:
    // transferEnabled: client configuration 112.
    BlfDragDropHandler(CoreAccount *coreContext, bool transferEnabled, CommsSessionUiHelper *sessionTitles,
                       QObject *parent = nullptr);
    ~BlfDragDropHandler() override;

    // The number a call dropped on the contact goes to; empty for none.
    static QString transferNumber(const Contact *contact);

public slots:
    // mapping: the target contact's key, ",", the dragged call's key.
    void transferToBlfContact(const QString &mapping);

public:
    Q_INVOKABLE void handleDrop(QObject *contact, const QString &text);
    Q_INVOKABLE bool checkDropAllowed(QObject *contact, const QString &text);

private:
    // The running session of the one key the text holds, or null.
    CommunicationSession *draggedSession(const QString &text) const;
};
