/*
 * Appends whatever it is given, repeats included, until clear empties the list.
 */
#include "commscore/search/CoreSearchConsumer.h"

CoreSearchConsumer::CoreSearchConsumer(QObject *parent)
    : QObject(parent)
{
}

CoreSearchConsumer::~CoreSearchConsumer() = default;

void CoreSearchConsumer::consume(const QVariant &data)
{
    m_consumed.append(data);
}
