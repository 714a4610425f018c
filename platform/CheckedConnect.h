#pragma once

// Every connection the client makes is checked; a refused one is logged at
// level 4 with the source line that asked for it, and the caller goes on.
//
//   CHECKED_CONNECT(sender, &Sender::changed, receiver, &Receiver::onChanged);
//   CHECKED_CONNECT(sender, &Sender::changed, receiver, &Receiver::onChanged, Qt::QueuedConnection);
//
// The macro yields true when the connection was made.

#include <QObject>

bool reportConnection(const QMetaObject::Connection &connection, const char *file, int line,
                      const char *function);

#define CHECKED_CONNECT(...) \
    reportConnection(QObject::connect(__VA_ARGS__), __FILE__, __LINE__, Q_FUNC_INFO)
