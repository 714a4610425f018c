#pragma once

// The translator class of the client's own translation files.

#include <QTranslator>

class ClientTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit ClientTranslator(QObject *parent = nullptr);
    ~ClientTranslator() override;
};
