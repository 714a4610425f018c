/*
 * Both public calls go through show(), which keeps at most one box per notice by looking at its
 * QPointer before opening a timed one.
 */
#include "menus/context/NoticeBoxes.h"

#include "platform/Log.h"
#include "ui/framework/dialogs/MessageBoxFunctions.h"

NoticeBoxes::NoticeBoxes(QObject *parent)
    : QObject(parent)
{
}

NoticeBoxes::~NoticeBoxes() = default;

bool NoticeBoxes::showFirst(QWidget *parent, bool alwaysOnTop)
{
    return show(m_first, tr("Voice Mail", "title of the notice that the voice mail box is full"),
                tr("Your voice mail box is full. Delete messages to make room for new ones."), parent,
                alwaysOnTop);
}

bool NoticeBoxes::showSecond(QWidget *parent, bool alwaysOnTop)
{
    return show(m_second, tr("Voice Mail", "title of the notice that the voice mail box is almost full"),
                tr("Your voice mail box is almost full."), parent, alwaysOnTop);
}

bool NoticeBoxes::show(QPointer<MessageBoxDialog> &box, const QString &title, const QString &text,
                       QWidget *parent, bool alwaysOnTop)
{
    // The pointer turns null once its box is destroyed, so a closed notice counts as absent and is
    // opened afresh.
    if (box) {
        // A box still waiting out ShowDelayMs is hidden too, so a second request in that time
        // returns false instead of opening a duplicate.
        if (!box->isVisible())
            return false;
        box->raise();
        box->activateWindow();
        return true;
    }
    box = openTimedMessageBox(title, text, alwaysOnTop, ShowDelayMs, QDialogButtonBox::Ok, false, true, parent);
    if (!box) {
        LOG(4) << "The notice box could not be opened";
        return false;
    }
    return true;
}
