#include "QmlTypeRegistration.h"

#include "Log.h"

namespace {

bool typesRegistered = false;

} // namespace

void registerQmlTypes()
{
    if (typesRegistered)
        return;
    typesRegistered = true;
    // No page of the client creates or reads a native type yet, so the
    // module holds no types so far.
    LOG(1) << "QML types of module Quorvane 2.0 registered";
}

bool qmlTypesRegistered()
{
    return typesRegistered;
}
