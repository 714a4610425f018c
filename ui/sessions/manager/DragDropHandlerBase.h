#pragma once

// What the two drop handlers of the client share: the core's session
// service and contact store (both taken from the account at construction
// and null once they are gone), the session titles, whether calls may be
// transferred (client configuration 112), the check of drag payloads and
// the drop dialogs' message boxes.
//
// A payload may come from another program: it is taken only when it is
// contact keys in decimal joined with "," (no blanks, no signs, no empty
// parts) and names at most maxPayloadKeys keys.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class AccountContext;
class Call;
class CommsSessionUiHelper;
class CommunicationSession;
class Contact;
class CoreAccount;
class CoreSessionControl;
class MessageBoxDialog;
class QPushButton;

class DragDropHandlerBase : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxPayloadKeys = 100;

    // The keys of a payload in their plain decimal form; empty when the
    // payload is refused.
    static QStringList validatedKeys(const QString &payload);

protected:
    DragDropHandlerBase(CoreAccount *coreContext, bool transferEnabled, CommsSessionUiHelper *sessionTitles,
                        QObject *parent);
    ~DragDropHandlerBase() override;

    bool transferEnabled() const { return m_transferEnabled; }
    // Null without a session service or for a key no running session has.
    CommunicationSession *sessionForKey(const QString &key) const;
    // Null without a contact store or for a key it does not know.
    Contact *contactForKey(const QString &key) const;
    CoreSessionControl *sessionService() const;
    QString sessionTitle(CommunicationSession *session) const;
    // Whether the session's call is connected (3) or on hold (7).
    static bool hasConnectedOrHeldCall(const CommunicationSession *session);

    // A non-modal box with Cancel, closed when one of the calls ends; the
    // caller adds its buttons and then calls focusCancel.
    MessageBoxDialog *openDropBox(const QString &title, const QString &text, const QList<Call *> &calls);
    static void focusCancel(MessageBoxDialog *box);
    // Adds a button that accepts the box; `action` runs only when the box
    // is answered by this button (finished with true).
    QPushButton *addChoice(MessageBoxDialog *box, const QString &label, const std::function<void()> &action);

private:
    QPointer<CoreSessionControl> m_sessionService;
    QPointer<AccountContext> m_contactStore;
    QPointer<CommsSessionUiHelper> m_sessionTitles;
    const bool m_transferEnabled;
};
