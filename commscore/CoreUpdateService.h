#pragma once

// The account's update service: it carries an accepted upgrade from the core
// to the updater program. Before the client accepts an upgrade it hands the
// service the note that goes with it (an empty text: no note).
//
// Owned by its account; it goes with it.

#include <QObject>
#include <QString>

class CoreUpdateService : public QObject
{
    Q_OBJECT

public:
    explicit CoreUpdateService(QObject *parent = nullptr);
    ~CoreUpdateService() override;

    // Replaces the note of the next upgrade; updateNoteChanged follows each
    // call, also one that repeats the current note, so that a caller can tell
    // the hand-over happened.
    void setUpdateNote(const QString &note);
    QString updateNote() const { return m_updateNote; }

signals:
    void updateNoteChanged(const QString &note);

private:
    QString m_updateNote;
};
