#pragma once

// One list of a session's participants: in mode 0 every participant (the
// participant pane and the mention list), in mode 1 the others only (the
// readers of the chat), optionally narrowed by a filter text over the
// names. Its source is the session's participants adapter of the moment.

#include <QSortFilterProxyModel>

class ParticipantListModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    enum Mode { AllParticipants = 0, Readers = 1 };

    ParticipantListModel(int listSetting, Mode mode, const QString &filterText, QObject *parent = nullptr);
    ~ParticipantListModel() override;

    Mode mode() const { return m_mode; }
    // The core's participant-list setting: non-zero lists the own entry in
    // mode 0.
    int listSetting() const { return m_listSetting; }
    void setListSetting(int value);
    QHash<int, QByteArray> roleNames() const override;

public slots:
    // Applies changed participants to the filter and the order.
    void reevaluate();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    Mode m_mode;
    int m_listSetting;
};
