#pragma once

// One connector (an extension that links the client to another program)
// that the extensions settings page lists and switches.

#include <QObject>

class ConnectorData : public QObject
{
    Q_OBJECT

public:
    explicit ConnectorData(QObject *parent = nullptr);
    ~ConnectorData() override;
};
