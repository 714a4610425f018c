#include "commscore/session/FileTransfer.h"

FileTransfer::FileTransfer(QObject *parent)
    : QObject(parent)
{
}

FileTransfer::~FileTransfer() = default;
