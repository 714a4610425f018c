#pragma once

// The control API's share for requests to the user (tests and the demo):
// contact picks, short lists, results and notices.
// CoreControl offers it with the rest; GUI thread.

#include <QString>
#include <QStringList>

class CoreFormRecord;

class CoreRequestControl
{
public:
    // Requests to the user of every signed-in account (CoreUserRequests): a
    // contact pick request with its form (itemKind < 0: without a request
    // item), pick data for it, a short-list step, a result with its code,
    // the first or the second notice; and the session registry's list of
    // texts for the user. Each returns how many accounts raised it.
    static int requestContactPick(const QString &key, const CoreFormRecord &form, int itemKind = -1);
    static int sendContactPickData(const QString &key, const QStringList &contactIds);
    static int requestSmallList(const QString &text, const QString &data);
    static int requestResult(const QString &subject, int code);
    static int raiseRequestNotice(bool second);
    static int raiseSessionListNotice(const QStringList &texts);
};
