#include "WarningRecorder.h"

#include <QtGlobal>

namespace {

WarningRecorder *s_warningRecorder = nullptr;
QtMessageHandler s_previousWarningHandler = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_warningRecorder && type != QtDebugMsg && type != QtInfoMsg)
        s_warningRecorder->add(message);
    if (s_previousWarningHandler)
        s_previousWarningHandler(type, context, message);
}

} // namespace

WarningRecorder::WarningRecorder()
{
    s_warningRecorder = this;
    s_previousWarningHandler = qInstallMessageHandler(recordWarning);
}

WarningRecorder::~WarningRecorder()
{
    qInstallMessageHandler(s_previousWarningHandler);
    s_previousWarningHandler = nullptr;
    s_warningRecorder = nullptr;
}
