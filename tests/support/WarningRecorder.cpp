/*
 * Qt has a single process-wide message handler, so live recorders form a stack linked through
 * m_previousRecorder, with s_newestRecorder on top. The bottom one alone keeps and later restores
 * the earlier Qt handler; messages enter at the top and walk down to it. Destroy recorders in
 * reverse order of creation.
 */
#include "tests/support/WarningRecorder.h"

namespace {

WarningRecorder *s_newestRecorder = nullptr;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (s_newestRecorder)
        s_newestRecorder->handle(type, context, message);
}

} // namespace

WarningRecorder::WarningRecorder(Filter filter)
    : m_filter(std::move(filter))
    , m_previousRecorder(s_newestRecorder)
{
    s_newestRecorder = this;
    const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
    // Below an older recorder the handler is already ours.
    if (!m_previousRecorder)
        m_previousHandler = previous;
}

WarningRecorder::~WarningRecorder()
{
    s_newestRecorder = m_previousRecorder;
    if (!m_previousRecorder)
        qInstallMessageHandler(m_previousHandler);
}

void WarningRecorder::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Without a filter all warnings are kept; debug and info messages are not recorded but still
    // travel on below.
    if (type != QtDebugMsg && type != QtInfoMsg && (!m_filter || m_filter(context, message)))
        add(message);
    if (m_previousRecorder)
        m_previousRecorder->handle(type, context, message);
    else if (m_previousHandler)
        m_previousHandler(type, context, message);
}
