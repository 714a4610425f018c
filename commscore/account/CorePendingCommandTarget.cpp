/*
 * Reduces a telephone link to a number that can be dialled. execute records the command, strips
 * scheme, slashes, parameters and separators in that order, and then emits exactly one signal:
 * numberRequested when a number is left, finished otherwise.
 */
#include "commscore/account/CorePendingCommandTarget.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/account/CoreAccount.h"
#include "platform/Log.h"

#include <QRegularExpression>
#include <QUrl>

CorePendingCommandTarget::CorePendingCommandTarget(QObject *parent)
    : QObject(parent)
{
}

CorePendingCommandTarget::~CorePendingCommandTarget() = default;

CorePendingCommandTarget *CorePendingCommandTarget::forAccount(CoreAccount *account)
{
    return attachedPart<CorePendingCommandTarget>(account,
                                                  [](CoreAccount *owner) { return new CorePendingCommandTarget(owner); });
}

void CorePendingCommandTarget::execute(const QString &command)
{
    // Stored untrimmed and before any check, so commands without a number are listed too.
    m_executed.append(command);
    // The number: what follows the link's scheme up to its parameters, with
    // the separators people type removed.
    QString rest = command.trimmed();
    const int colon = rest.indexOf(QLatin1Char(':'));
    if (colon >= 0)
        rest = rest.mid(colon + 1);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    // Parameters are cut before decoding, so an encoded semicolon or question mark does not end
    // the number. "tel:%2B49(30)12;x=1" gives +49(30)12 here and +493012 once the separators are
    // gone.
    rest = QUrl::fromPercentEncoding(rest.section(QLatin1Char(';'), 0, 0)
                                         .section(QLatin1Char('?'), 0, 0)
                                         .toUtf8());
    rest.remove(QRegularExpression(QStringLiteral("[\\s().-]")));
    // The anchors make the whole text count: one leftover letter, or a 33rd digit, means no
    // number.
    static const QRegularExpression number(QStringLiteral("^\\+?[0-9*#]{1,32}$"));
    if (number.match(rest).hasMatch()) {
        LOG_CAT(1, "core") << "Pending command: number of" << rest.size() << "digits";
        emit numberRequested(rest);
        return;
    }
    LOG_CAT(2, "core") << "Pending command without a number";
    emit finished();
}
