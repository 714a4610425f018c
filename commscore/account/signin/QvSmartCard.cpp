/*
 * Supplies just construction and destruction for a QObject without state of its own.
 */
#include "commscore/account/signin/QvSmartCard.h"

QvSmartCard::QvSmartCard(QObject *parent)
    : QObject(parent)
{
}

QvSmartCard::~QvSmartCard() = default;
