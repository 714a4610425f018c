#pragma once

// Takes the user's answer to one start-up question and stores it, so that
// the question is not asked again: the answer goes to the stored setting the
// receiver was made for (a local setting, or an account setting of the
// given context).

#include "commscore/settings/StoredSettingKey.h"

#include <QObject>
#include <QPointer>

class CoreQuestionReceiver : public QObject
{
    Q_OBJECT

public:
    CoreQuestionReceiver(const StoredSettingKey &key, const QObject *context, QObject *parent = nullptr);
    ~CoreQuestionReceiver() override;

    StoredSettingKey key() const { return m_key; }
    int answerCount() const { return m_answerCount; }

public slots:
    void answer(bool yes);

private:
    StoredSettingKey m_key;
    QPointer<const QObject> m_context;
    int m_answerCount = 0;
};
