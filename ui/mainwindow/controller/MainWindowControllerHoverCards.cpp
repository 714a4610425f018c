// The hover card over the main window's lists: made once with the window,
// shown by the page for the row under the pointer (or the current row, by
// the keyboard) while the window has the focus, and hidden again when the
// pointer leaves the row without going on to the card.

#include "ui/mainwindow/controller/MainWindowController.h"

#include "platform/Log.h"
#include "ui/mainwindow/presence/ContactMouseOverWindow.h"

#include <QGuiApplication>

void MainWindowController::createContactHoverCard()
{
    // A top-level window of its own: the destructor deletes it.
    m_contactHoverCard = new ContactMouseOverWindow(m_uiController);
    if (!m_contactHoverCard->loadPage())
        LOG(4) << "The hover card's page did not load; the lists show no hover cards";
}

namespace {

// The object a page hands over for a card, or null.
QObject *hoverCardObject(const QVariant &value)
{
    return value.canConvert<QObject *>() ? value.value<QObject *>() : nullptr;
}

} // namespace

void MainWindowController::showContactMouseOver(const QVariant &contact)
{
    showChatContactMouseOver(contact, QString(), QString(), false, false);
}

void MainWindowController::showChatContactMouseOver(const QVariant &contact, const QString &chatMessage,
                                                    const QString &timestamp, bool isArchivedConversation,
                                                    bool isMyRoom)
{
    QObject *object = hoverCardObject(contact);
    if (!m_contactHoverCard || !object || QGuiApplication::focusWindow() != this)
        return;
    m_contactHoverCard->setContact(object, false, chatMessage, timestamp, isArchivedConversation, isMyRoom);
}

void MainWindowController::showSpaceMouseOver(const QVariant &group, const QString &chatMessage,
                                              const QString &timestamp, bool isArchivedConversation,
                                              bool isConferaSpace)
{
    QObject *object = hoverCardObject(group);
    if (!m_contactHoverCard || !object || QGuiApplication::focusWindow() != this)
        return;
    m_contactHoverCard->setGroup(object, chatMessage, timestamp, isArchivedConversation, isConferaSpace);
}

void MainWindowController::showParticipantMouseOver(QObject *object, bool isParticipant)
{
    // The session page checked that its window has the focus.
    if (m_contactHoverCard && object)
        m_contactHoverCard->setContact(object, isParticipant, QString(), QString(), false, false);
}

void MainWindowController::hideContactMouseOver()
{
    if (m_contactHoverCard)
        m_contactHoverCard->hideIfMouseOutside();
}

void MainWindowController::showContactMouseOverAt(const QVariant &contact, const QString &chatMessage,
                                                  const QString &timestamp, const QPoint &position)
{
    if (!m_contactHoverCard || !hoverCardObject(contact) || QGuiApplication::focusWindow() != this)
        return;
    m_contactHoverCard->showNextAt(mapToGlobal(position));
    showChatContactMouseOver(contact, chatMessage, timestamp, false, false);
}

void MainWindowController::showContactDetails(Contact *contact)
{
    if (!m_contactHoverCard || !contact) {
        LOG(4) << "No contact card to show a contact's details in";
        return;
    }
    // Asked for by the user's command, not by the pointer resting on a row:
    // the card shows whichever window has the focus now.
    m_contactHoverCard->showDetails(contact);
}

void MainWindowController::releaseContactMouseOver()
{
    if (m_contactHoverCard)
        m_contactHoverCard->hideAfterTravel();
}
