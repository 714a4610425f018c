#pragma once

// The base of the client's flow layouts: an item that keeps the spacing of
// its children. Watching the children and laying them out again when one of
// them changes comes with the layout algorithm of the subclass.

#include <QQuickItem>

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

private:
    int m_spacing = 0;
};
