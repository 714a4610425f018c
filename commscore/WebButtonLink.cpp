/*
 * Constructs a plain QObject, which the parent, if given, deletes.
 */
#include "WebButtonLink.h"

WebButtonLink::WebButtonLink(QObject *parent)
    : QObject(parent)
{
}

WebButtonLink::~WebButtonLink() = default;
