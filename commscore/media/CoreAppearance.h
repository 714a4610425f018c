#pragma once

// The signed-in account's appearance part: the core draws some of its own
// content (cards, notices) and takes the client's font and colours for it.
// It may also carry the provider's style flag, which the add-ins follow.

#include <QObject>
#include <QString>
#include <QVariantMap>

class CoreAppearance : public QObject
{
    Q_OBJECT

public:
    explicit CoreAppearance(QObject *parent = nullptr);
    ~CoreAppearance() override;

    void applyStyle(const QString &fontFamily, const QVariantMap &colors);
    QString fontFamily() const { return m_fontFamily; }
    QVariantMap colors() const { return m_colors; }
    int styleApplyCount() const { return m_applyCount; }

    // Whether the provider set its style flag, and its value.
    bool hasStyleFlag() const { return m_hasStyleFlag; }
    bool styleFlag() const { return m_styleFlag; }

signals:
    void styleFlagChanged(bool on);

private:
    friend class CoreControl;
    void setStyleFlag(bool on);

    QString m_fontFamily;
    QVariantMap m_colors;
    int m_applyCount = 0;
    bool m_hasStyleFlag = false;
    bool m_styleFlag = false;
};
