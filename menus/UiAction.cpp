/*
 * Keeps the address template it is given and reports itself enabled in every state.
 */
#include "UiAction.h"

UiAction::UiAction(const QString &text, QObject *parent)
    : QObject(parent)
    , m_text(text)
{
}

UiAction::~UiAction() = default;

bool UiAction::isEnabled() const
{
    return true;
}
