/*
 * Orders the rows of a GuardedObjectListModel by the type of the notification in them, then by
 * time or age. lessThan reads both windows through ObjectRole; "less" means a lower row in the
 * sorted view. A row whose window is gone still gets a defined place, since it can be compared
 * before it is swept out.
 */
#include "ui/sessions/notifications/NotificationWindowSortProxy.h"

#include "commscore/session/CommunicationSession.h"
#include "platform/Log.h"
#include "ui/sessions/notifications/GuardedObjectListModel.h"
#include "ui/sessions/notifications/CommsNotification.h"

namespace {

CommsNotification *notificationAt(const QModelIndex &index)
{
    return qobject_cast<CommsNotification *>(
        index.data(GuardedObjectListModel::ObjectRole).value<QObject *>());
}

// The session's own chat time wins when it is valid; without a session or a valid time, the moment
// the window joined the list stands in.
QDateTime notificationTime(const QModelIndex &index, const CommsNotification *window)
{
    const CommunicationSession *session = window->session();
    if (session && session->chatTime().isValid())
        return session->chatTime();
    return index.data(GuardedObjectListModel::AddedTimeRole).toDateTime();
}

} // namespace

NotificationWindowSortProxy::NotificationWindowSortProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

NotificationWindowSortProxy::~NotificationWindowSortProxy() = default;

bool NotificationWindowSortProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const CommsNotification *leftWindow = notificationAt(left);
    const CommsNotification *rightWindow = notificationAt(right);
    if (!leftWindow || !rightWindow) {
        LOG(4) << "Sorting notification windows of which one is gone";
        // A gone window sorts last, so that the order stays a strict weak
        // ordering whatever mix of windows is gone.
        return leftWindow && !rightWindow;
    }
    const int leftType = leftWindow->type();
    const int rightType = rightWindow->type();
    const int call = CommsNotification::CallNotification;
    const int chat = CommsNotification::ChatNotification;
    // Two chats compare by time with the sides swapped: one from 10:05 sorts before one from
    // 10:00. Two other non-call windows fall through to the row comparison below.
    if (leftType != call && rightType != call) {
        if (leftType == chat && rightType == chat)
            return notificationTime(right, rightWindow) < notificationTime(left, leftWindow);
        if (leftType == chat || rightType == chat)
            return rightType == chat;
    } else if (leftType != rightType) {
        return leftType == call;
    }
    // These are source rows, which grow with each append, so the higher row is the newer window.
    return right.row() < left.row();
}
