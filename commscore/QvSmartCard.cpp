/*
 * Constructs a plain QObject, which the parent, if given, deletes.
 */
#include "QvSmartCard.h"

QvSmartCard::QvSmartCard(QObject *parent)
    : QObject(parent)
{
}

QvSmartCard::~QvSmartCard() = default;
