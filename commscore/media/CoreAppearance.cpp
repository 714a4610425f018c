/*
 * Stores the style handed to the core and announces changes of the provider's flag.
 */
#include "commscore/media/CoreAppearance.h"

#include "platform/Log.h"

CoreAppearance::CoreAppearance(QObject *parent)
    : QObject(parent)
{
}

CoreAppearance::~CoreAppearance() = default;

void CoreAppearance::applyStyle(const QString &fontFamily, const QVariantMap &colors)
{
    m_fontFamily = fontFamily;
    m_colors = colors;
    ++m_applyCount;
    LOG_CAT(1, "core") << "Appearance: font" << fontFamily << "and" << colors.size() << "colours";
}

void CoreAppearance::setStyleFlag(bool on)
{
    // Worked out before the fields are overwritten. A first setStyleFlag(false) counts as a change
    // although the value is already false; a second one does not.
    const bool changed = !m_hasStyleFlag || m_styleFlag != on;
    m_hasStyleFlag = true;
    m_styleFlag = on;
    if (changed)
        emit styleFlagChanged(on);
}
