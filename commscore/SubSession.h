#pragma once

// A part of a communication session that runs beside its main call or chat
// (for example a consultation call during a transfer). Handed to pages
// through the session object; the stand-in core opens none yet.

#include <QObject>

class SubSession : public QObject
{
    Q_OBJECT

public:
    explicit SubSession(QObject *parent = nullptr);
    ~SubSession() override;
};
