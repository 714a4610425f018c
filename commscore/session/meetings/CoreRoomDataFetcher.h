#pragma once

// Fetches the own room's current data (its personal link) from the
// provider before an invitation is composed. start() asks; fetched follows
// with the result, at once or, after setAnswersAtOnce(false), when the
// control API completes it.

#include <QObject>
#include <QString>

class CoreRoomDataFetcher : public QObject
{
    Q_OBJECT

public:
    explicit CoreRoomDataFetcher(QObject *parent = nullptr);
    ~CoreRoomDataFetcher() override;

    virtual void start();
    int startCount() const { return m_startCount; }

    // Control API: the provider's answer (the room's link) and whether
    // start() answers at once.
    void setResult(const QString &result) { m_result = result; }
    void setAnswersAtOnce(bool on) { m_answersAtOnce = on; }
    void complete();

signals:
    void fetched(const QString &result);

private:
    QString m_result;
    bool m_answersAtOnce = true;
    int m_startCount = 0;
};
