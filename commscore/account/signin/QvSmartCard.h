#pragma once

// The smart card through which a user may sign in instead of typing a
// password; the login page reads its state. The stand-in provider has no
// smart-card sign-in, so the client never receives one.

#include <QObject>

class QvSmartCard : public QObject
{
    Q_OBJECT

public:
    explicit QvSmartCard(QObject *parent = nullptr);
    ~QvSmartCard() override;
};
