#pragma once

// The account's source of the core view's text (CoreAccount::viewSource):
// empty until the provider hands it over after sign-in. It also names what
// the view's actions act on (a contact; null: nothing), as the core says.

#include <QObject>
#include <QPointer>
#include <QString>

class CoreViewSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreViewSource(QObject *parent = nullptr);
    ~CoreViewSource() override;

    QString viewText() const { return m_viewText; }
    QObject *subject() const { return m_subject.data(); }
    // Control side.
    void setViewText(const QString &text);
    void setSubject(QObject *subject);

signals:
    void viewTextChanged();
    void subjectChanged();

private:
    QString m_viewText;
    QPointer<QObject> m_subject;
};
