#pragma once

// The base of the client's flow layouts: an item that watches its children
// (their size and visibility) and lays them out again when one of them
// changes or the spacing does. Where the children go is the subclass's
// layoutItems.

#include <QQuickItem>
#include <QSizeF>
#include <QVector>

class CenteredFlowBase : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit CenteredFlowBase(QQuickItem *parent = nullptr);
    ~CenteredFlowBase() override;

    // The gap in pixels between neighbouring children and between rows.
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing);

signals:
    void spacingChanged();

public slots:
    void updateLayout();
    void childGeometryChanged();

protected:
    struct Entry
    {
        QQuickItem *child = nullptr;
        bool isNew = false;
        // The child takes part in the layout: visible and of non-zero size.
        bool included = false;
    };

    // Places the included children and answers the size of the content.
    virtual void layoutItems(QSizeF *size) = 0;
    const QVector<Entry> &entries() const { return m_entries; }

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void watchChild(QQuickItem *child);
    void unwatchChild(QQuickItem *child);
    void reserveEntries(int count);

    QVector<Entry> m_entries;
    int m_spacing = 0;
};
