#pragma once

// The participant list grouped as the conference groups it: the organiser,
// then the presenters, then the attendees, each group in the list's order.
// Rows carry their group (GroupRole, "group") for the view's sections. The
// model knows the selection model over it, so the selection survives the
// regrouping of a participant whose role changes.

#include <QPointer>
#include <QSortFilterProxyModel>

class QItemSelectionModel;

class ParticipantGroupingModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum Group { Organisers = 0, Presenters = 1, Attendees = 2 };
    enum Role { GroupRole = Qt::UserRole + 60, PresenceColorRole = Qt::UserRole + 61 };

    explicit ParticipantGroupingModel(QObject *parent = nullptr);
    ~ParticipantGroupingModel() override;

    // Sets the list again (a new source below it regroups everything).
    void setList(QAbstractItemModel *list);
    QItemSelectionModel *selectionModel() const { return m_selectionModel.data(); }
    void setSelectionModel(QItemSelectionModel *selectionModel) { m_selectionModel = selectionModel; }

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    static int groupOf(const QModelIndex &index);

    QPointer<QItemSelectionModel> m_selectionModel;
};
