#pragma once

// One file sent or received within a communication session. Pages are
// handed it through the session object and the chat message model; the
// stand-in core transfers no files yet.

#include <QObject>

class FileTransfer : public QObject
{
    Q_OBJECT

public:
    explicit FileTransfer(QObject *parent = nullptr);
    ~FileTransfer() override;
};
