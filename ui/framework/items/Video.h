#pragma once

// Draws the frames of one video stream of a session (the remote video of a
// call or the own preview). The frames come from a video renderer of the
// core library, which the item owns; the session UI helper attaches the
// renderer to the session's media. The page keeps the item's proportions
// equal to videoAspectRatio; the frame is stretched to the item.
//
// The renderer may announce frames from any thread: the announcement only
// schedules a repaint on the GUI thread, and the frame itself is read when
// the scene graph asks for the item's node.

#include <QQuickItem>
#include <QSGSimpleTextureNode>

class CoreVideoRenderer;

// The scene-graph node of a Video item: a texture stretched to the item.
class VideoTextureNode : public QSGSimpleTextureNode
{
public:
    VideoTextureNode();
    ~VideoTextureNode() override;
};

class Video : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool useConferaRenderer READ useConferaRenderer WRITE setUseConferaRenderer NOTIFY
                   useConferaRendererChanged)
    Q_PROPERTY(float videoAspectRatio READ videoAspectRatio NOTIFY videoAspectRatioChanged)
    Q_PROPERTY(QObject *renderer READ rendererObject NOTIFY rendererChanged)

public:
    explicit Video(QQuickItem *parent = nullptr);
    ~Video() override;

    bool useConferaRenderer() const { return m_useConferaRenderer; }
    // A change makes a new renderer of the other kind (rendererChanged);
    // the page then attaches it to the session again.
    void setUseConferaRenderer(bool use);
    // Width over height of the video, as the renderer reports it now.
    float videoAspectRatio() const;
    // Never null.
    CoreVideoRenderer *renderer() const { return m_renderer; }
    QObject *rendererObject() const;

signals:
    void videoAspectRatioChanged(float ratio);
    void rendererChanged(QObject *renderer);
    void useConferaRendererChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void createRenderer();

    CoreVideoRenderer *m_renderer = nullptr;
    bool m_useConferaRenderer = false;
};
