#pragma once

// Shows the preview of a file attached to a message of the provider's
// messaging service inside the chat view (QML name ConferaAttachmentPreview).

#include <QQuickItem>

class AttachmentPreview : public QQuickItem
{
    Q_OBJECT

public:
    explicit AttachmentPreview(QQuickItem *parent = nullptr);
    ~AttachmentPreview() override;
};
