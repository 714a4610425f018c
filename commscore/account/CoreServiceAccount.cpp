/*
 * Keeps a fixed id and title and appends each confirmed text, so repeated and empty answers stay
 * in the list.
 */
#include "commscore/account/CoreServiceAccount.h"

CoreServiceAccount::CoreServiceAccount(int id, const QString &title, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_title(title)
{
}

CoreServiceAccount::~CoreServiceAccount() = default;

void CoreServiceAccount::answerText(const QString &text)
{
    m_textAnswers.append(text);
}
