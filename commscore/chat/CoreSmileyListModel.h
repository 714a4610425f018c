#pragma once

// The smileys a chat message may carry, in the order the smiley selector
// shows them: each with its emoji text, the file name of its picture (for
// desktops whose fonts draw no emoji) and a short name for tooltips and
// assistive technology. The list is fixed; it never changes after
// construction.

#include <QAbstractListModel>
#include <QString>
#include <QVector>

class CoreSmileyListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount CONSTANT)

public:
    enum Role { TextRole = Qt::UserRole + 1, FileNameRole, DescriptionRole };
    Q_ENUM(Role)

    explicit CoreSmileyListModel(QObject *parent = nullptr);
    ~CoreSmileyListModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The picture tag a chat message carries for the smiley of that file
    // name, at the given size; empty for a name that is no smiley of the
    // list, so that no other text reaches the message's markup.
    Q_INVOKABLE QString getSmileyImgTag(const QString &fileName, int width, int height) const;

private:
    struct Smiley
    {
        QString text;
        QString fileName;
        QString description;
    };
    QVector<Smiley> m_smileys;
};
