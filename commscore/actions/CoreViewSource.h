#pragma once

// The account's source of the core view's text (CoreAccount::viewSource):
// empty until the provider hands it over after sign-in.

#include <QObject>
#include <QString>

class CoreViewSource : public QObject
{
    Q_OBJECT

public:
    explicit CoreViewSource(QObject *parent = nullptr);
    ~CoreViewSource() override;

    QString viewText() const { return m_viewText; }
    // Control side.
    void setViewText(const QString &text);

signals:
    void viewTextChanged();

private:
    QString m_viewText;
};
