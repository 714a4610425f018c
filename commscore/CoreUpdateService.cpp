/*
 * Keeps the latest update note and passes it on to listeners with the signal.
 */
#include "CoreUpdateService.h"

#include "Log.h"

CoreUpdateService::CoreUpdateService(QObject *parent)
    : QObject(parent)
{
}

CoreUpdateService::~CoreUpdateService() = default;

void CoreUpdateService::setUpdateNote(const QString &note)
{
    m_updateNote = note;
    // Only the length is logged, so the note's text stays out of the log.
    LOG_CAT(1, "core") << "Update note set;" << note.size() << "characters";
    emit updateNoteChanged(note);
}
