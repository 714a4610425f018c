#pragma once

// One account of the core service (a line or a service login of the
// signed-in user) that native menus offer operations on: its title, and the
// text the user confirmed for it.

#include <QObject>
#include <QString>
#include <QStringList>

class CoreServiceAccount : public QObject
{
    Q_OBJECT

public:
    CoreServiceAccount(int id, const QString &title, QObject *parent = nullptr);
    ~CoreServiceAccount() override;

    int id() const { return m_id; }
    QString title() const { return m_title; }

    // The text answer of the user to the account's error view.
    void answerText(const QString &text);
    QStringList textAnswers() const { return m_textAnswers; }

private:
    int m_id;
    QString m_title;
    QStringList m_textAnswers;
};
