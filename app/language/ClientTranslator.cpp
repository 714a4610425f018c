/*
 * Leaves loading and text lookup to QTranslator and adds no state.
 */
#include "app/language/ClientTranslator.h"

ClientTranslator::ClientTranslator(QObject *parent)
    : QTranslator(parent)
{
}

ClientTranslator::~ClientTranslator() = default;
