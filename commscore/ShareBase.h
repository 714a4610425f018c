#pragma once

// The screen share of a communication session: the object the share view
// items and the share commands act on. The stand-in core shares no screens
// yet, so no share object is handed out.

#include <QObject>

class ShareBase : public QObject
{
    Q_OBJECT

public:
    explicit ShareBase(QObject *parent = nullptr);
    ~ShareBase() override;
};
