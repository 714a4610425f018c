#pragma once

// Makes the client's native types known to the QML engine under the module
// "Quorvane" 2.0. Called once by the start routine, before the first page
// loads; later calls return at once.
void registerQmlTypes();

// Types that no first window shows, registered once the first window has
// drawn (their libraries are loaded then). Later calls return at once.
void registerLateQmlTypes();

// Whether registerQmlTypes has run in this process.
bool qmlTypesRegistered();
