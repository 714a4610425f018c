#pragma once

// The core's preview object of an account: finds the running shares by
// their id, for the share pages' previews. Owned by the account
// (CoreAccount::previewSource); the control side adds and removes shares.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class ShareBase;

class CorePreviewSource : public QObject
{
    Q_OBJECT

public:
    explicit CorePreviewSource(QObject *parent = nullptr);
    ~CorePreviewSource() override;

    // The share of that id, or null when there is none (or it was deleted).
    ShareBase *findShare(const QString &shareId) const;
    // The ids looked up so far, oldest first.
    QStringList lookedUpIds() const { return m_lookedUp; }

    // Control side: the share answers to shareId (not owned).
    void addShare(const QString &shareId, ShareBase *share);

private:
    QHash<QString, QPointer<ShareBase>> m_shares;
    mutable QStringList m_lookedUp;
};
