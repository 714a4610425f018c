#pragma once

// Gives a page access to the system clipboard (texts and pictures) where the
// QML text controls do not reach it.

#include <QObject>

class QmlClipboardAdapter : public QObject
{
    Q_OBJECT

public:
    explicit QmlClipboardAdapter(QObject *parent = nullptr);
    ~QmlClipboardAdapter() override;
};
