/*
 * Adds a title to ShareBase, which otherwise works unchanged.
 */
#include "commscore/session/ScreenShare.h"

ScreenShare::ScreenShare(const QString &title, QObject *parent) : ShareBase(parent), m_title(title)
{
}

ScreenShare::~ScreenShare() = default;
