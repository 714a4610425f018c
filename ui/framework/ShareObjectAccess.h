#pragma once

// How the share windows reach a session's share object of the core library
// (ShareBase): the session's share, its numeric state, its preview flag
// (each with its change signal) and its start(bool) operation. Anything
// that is no session or no share reads as absent.

#include <QMetaMethod>

class QObject;

namespace ShareObjectAccess {

// The session's share object, or null (no session, no share).
QObject *shareOf(const QObject *session);
// The share's state; -1 without a share or a state.
int state(const QObject *share);
// Whether the share shows a preview of what it shares; a share that does
// not say counts as showing one.
bool isPreviewEnabled(const QObject *share);
// Tells the share to start (true) or stop; false when it has no such
// operation.
bool start(QObject *share, bool on);
// The change signals of `state` and `previewEnabled`; invalid when the
// share has none.
QMetaMethod stateSignal(const QObject *share);
QMetaMethod previewSignal(const QObject *share);

} // namespace ShareObjectAccess
