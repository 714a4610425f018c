#pragma once

// The core's wrapper of a list the page shows: it passes its source through
// unchanged, so that the source can be swapped while the page keeps one
// model, and it carries the selection model that selects in it.

#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QPointer>

class CoreWrapperModel : public QIdentityProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QItemSelectionModel *selectionModel READ selectionModel NOTIFY selectionModelChanged)

public:
    explicit CoreWrapperModel(QAbstractItemModel *source, QObject *parent = nullptr);
    ~CoreWrapperModel() override;

    // Not owned; a null model is allowed.
    void setSelectionModel(QItemSelectionModel *selectionModel);
    QItemSelectionModel *selectionModel() const { return m_selectionModel.data(); }

signals:
    void selectionModelChanged();

private:
    QPointer<QItemSelectionModel> m_selectionModel;
};
