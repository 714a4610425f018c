/*
 * Offers pages an invokable that returns its argument unchanged.
 */
#include "QmlHelper.h"

QmlHelper::QmlHelper(QObject *parent)
    : QObject(parent)
{
}

QmlHelper::~QmlHelper() = default;

QString QmlHelper::resolvePrivacyPolicyUrl(QString url) const
{
    return url;
}
