#pragma once

// The account's consumer of a folder path (where the core puts the files it
// saves for the user) together with a global on/off option.

#include <QObject>
#include <QString>

class CoreFolderConsumer : public QObject
{
    Q_OBJECT

public:
    ~CoreFolderConsumer() override;

    // The account's folder consumer, made as a child of the account on first
    // use; null for a null account.
    static CoreFolderConsumer *forAccount(QObject *account);

    QString folderPath() const { return m_folderPath; }
    bool isEnabled() const { return m_enabled; }
    int refreshCount() const { return m_refreshCount; }

    // The core's side (and the control API's): its own state changed, so the
    // client hands over its settings again.
    void announceChange();

public slots:
    void refresh();
    void setEnabled(bool enabled);
    void setFolderPath(const QString &path);

signals:
    void changed();

private:
    explicit CoreFolderConsumer(QObject *parent);

    QString m_folderPath;
    bool m_enabled = false;
    int m_refreshCount = 0;
};
