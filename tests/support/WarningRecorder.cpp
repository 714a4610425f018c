#include "WarningRecorder.h"

#include <QtGlobal>

namespace {

WarningRecorder *s_recorder = nullptr;
QtMessageHandler s_previous = nullptr;

void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_recorder && type != QtDebugMsg && type != QtInfoMsg)
        s_recorder->add(message);
    if (s_previous)
        s_previous(type, context, message);
}

} // namespace

WarningRecorder::WarningRecorder()
{
    s_recorder = this;
    s_previous = qInstallMessageHandler(record);
}

WarningRecorder::~WarningRecorder()
{
    qInstallMessageHandler(s_previous);
    s_previous = nullptr;
    s_recorder = nullptr;
}
