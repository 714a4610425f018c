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
    // Whether a row is selected in the selection model (false without one).
    // Every row a list shows asks, in one call from its script: making a
    // model index there first would give its collector one more object per
    // row.
    Q_INVOKABLE bool isRowSelected(int row) const;

signals:
    void selectionModelChanged();

private:
    QPointer<QItemSelectionModel> m_selectionModel;
};
