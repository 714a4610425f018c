/*
 * Decides which targets an account's status source accepts, reports when it becomes ready and
 * remembers the last active item.
 */
#include "commscore/presence/CoreStatusSource.h"

#include "commscore/CoreAttachedPart.h"
#include "commscore/account/CoreAccount.h"

#include <QRegularExpression>

CoreStatusSource::CoreStatusSource(QObject *parent)
    : QObject(parent)
{
}

CoreStatusSource::~CoreStatusSource() = default;

CoreStatusSource *CoreStatusSource::forAccount(CoreAccount *account)
{
    return attachedPart<CoreStatusSource>(account,
                                          [](CoreAccount *owner) { return new CoreStatusSource(owner); });
}

bool CoreStatusSource::accepts(const QString &target) const
{
    // Static, so the pattern is built once. "SIP:a@b" and "+49 30/12" match; "bob" has neither an
    // @ nor a leading digit.
    static const QRegularExpression address(
        QStringLiteral("^(?:(?:sip|tel):)?(?:[^@\\s]+@[^@\\s]+|\\+?[0-9][0-9 ()/-]*)$"),
        QRegularExpression::CaseInsensitiveOption);
    return address.match(target.trimmed()).hasMatch();
}

void CoreStatusSource::setReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    // The parameter hides the signal, hence this->; becoming unready is silent.
    if (ready)
        emit this->ready();
}

void CoreStatusSource::setActiveItem(const QString &text)
{
    m_activeItem = text;
    ++m_activeItemReports;
}
