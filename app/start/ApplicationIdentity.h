#pragma once

// The names under which the client presents itself: the framework's four
// identity texts and the identifier under which one instance runs per user.
// Every build that must see one running instance uses the same identifier.

#include <QString>

namespace ApplicationIdentity {

QString organizationName();
QString organizationDomain();
QString applicationName();
// The build's dotted version text.
QString applicationVersion();

// Made from the organisation name and the application name.
QString applicationIdentifier();

} // namespace ApplicationIdentity

// Sets the framework's organisation name, organisation domain, application
// name and application version.
void applyApplicationIdentity();
