#pragma once

// The screen share of a communication session: the object the share view
// items and the share commands act on. The preview source (CorePreviewSource)
// hands shares out by id; their preview is whatever the control side set.

#include <QImage>
#include <QObject>

class ShareBase : public QObject
{
    Q_OBJECT

public:
    explicit ShareBase(QObject *parent = nullptr);
    ~ShareBase() override;

    // The live picture of the share; null when there is none yet.
    virtual QImage previewImage() const { return m_previewImage; }
    void setPreviewImage(const QImage &image) { m_previewImage = image; }

private:
    QImage m_previewImage;
};
