/*
 * Lets each readied upgrade run once: setUpdateReady(true) arms the service, and run() disarms it,
 * files the record and emits updateStarted(). The note is independent of this and is not checked
 * by run().
 */
#include "commscore/services/CoreUpdateService.h"

#include "platform/Log.h"

CoreUpdateService::CoreUpdateService(QObject *parent)
    : QObject(parent)
{
}

CoreUpdateService::~CoreUpdateService() = default;

void CoreUpdateService::setUpdateNote(const QString &note)
{
    m_updateNote = note;
    LOG_CAT(1, "core") << "Update note set;" << note.size() << "characters";
    emit updateNoteChanged(note);
}

void CoreUpdateService::setUpdateReady(bool ready)
{
    m_updateReady = ready;
    LOG_CAT(1, "core") << "Upgrade ready:" << ready;
}

bool CoreUpdateService::run(const Run &record)
{
    if (!m_updateReady) {
        LOG_CAT(3, "core") << "No upgrade is ready to run";
        return false;
    }
    // Cleared before the signal, so a slot that calls run() again gets false unless the upgrade
    // was readied anew.
    m_updateReady = false;
    m_runs.append(record);
    if (record.kind == RunKind::Direct) {
        LOG_CAT(2, "core") << "Upgrade run directly with" << record.first << record.second << record.third;
    } else {
        // A named variable keeps the bytes alive while the log line uses the pointer into them.
        const QByteArray category = record.logCategory.toUtf8();
        LOG_CAT(2, category.constData()) << "Upgrade run through the updater, flags" << record.flags;
    }
    emit updateStarted(record.kind);
    return true;
}
