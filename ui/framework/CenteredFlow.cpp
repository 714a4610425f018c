/*
 * Hands the parent to CenteredFlowBase, which keeps the spacing.
 */
#include "CenteredFlow.h"

CenteredFlow::CenteredFlow(QQuickItem *parent)
    : CenteredFlowBase(parent)
{
}

CenteredFlow::~CenteredFlow() = default;
