#include "QmlHelper.h"

QmlHelper::QmlHelper(QObject *parent)
    : QObject(parent)
{
}

QmlHelper::~QmlHelper() = default;
