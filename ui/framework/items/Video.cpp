#include "ui/framework/items/Video.h"

#include "commscore/media/CoreVideoRenderer.h"
#include "platform/CheckedConnect.h"
#include "platform/Log.h"

#include <QQmlEngine>
#include <QQuickWindow>

VideoTextureNode::VideoTextureNode()
{
    // Each new frame's texture replaces and frees the one before.
    setOwnsTexture(true);
}

VideoTextureNode::~VideoTextureNode() = default;

Video::Video(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    createRenderer();
}

Video::~Video()
{
    delete m_renderer;
}

void Video::setUseConferaRenderer(bool use)
{
    if (use == m_useConferaRenderer)
        return;
    m_useConferaRenderer = use;
    createRenderer();
}

float Video::videoAspectRatio() const
{
    return m_renderer->aspectRatio();
}

QObject *Video::rendererObject() const
{
    return m_renderer;
}

void Video::createRenderer()
{
    delete m_renderer;
    m_renderer = createVideoRenderer(m_useConferaRenderer, this);
    // Pages read the renderer's properties; it stays the item's to delete.
    QQmlEngine::setObjectOwnership(m_renderer, QQmlEngine::CppOwnership);
    CHECKED_CONNECT(m_renderer, &CoreVideoRenderer::aspectRatioChanged, this, &Video::videoAspectRatioChanged);
    // Frames may be announced from any thread; the repaint runs here.
    CHECKED_CONNECT(m_renderer, &CoreVideoRenderer::frameReady, this, QOverload<>::of(&QQuickItem::update),
                    Qt::QueuedConnection);
    emit rendererChanged(m_renderer);
}

QSGNode *Video::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data)
{
    Q_UNUSED(data)
    auto *node = static_cast<VideoTextureNode *>(oldNode);
    const QImage frame = m_renderer->currentFrame();
    QSGTexture *texture = frame.isNull() || !window() ? nullptr : window()->createTextureFromImage(frame);
    if (!texture) {
        // No picture yet, or an empty frame: keep showing what the node has
        // (a node without a texture cannot be drawn, so there is none then).
        if (node)
            node->setRect(0, 0, width(), height());
        return node;
    }
    if (!node)
        node = new VideoTextureNode;
    node->setRect(0, 0, width(), height());
    node->setTexture(texture);
    node->markDirty(QSGNode::DirtyMaterial);
    return node;
}
