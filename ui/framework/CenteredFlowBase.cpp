/*
 * Stores the spacing and signals only real changes, so bindings are not re-evaluated needlessly.
 */
#include "CenteredFlowBase.h"

CenteredFlowBase::CenteredFlowBase(QQuickItem *parent)
    : QQuickItem(parent)
{
}

CenteredFlowBase::~CenteredFlowBase() = default;

void CenteredFlowBase::setSpacing(int spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    emit spacingChanged();
}
