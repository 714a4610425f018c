#pragma once

#include "ui/framework/dialogs/WidgetDialog.h"

class QHBoxLayout;
class QSpacerItem;
class QVBoxLayout;

// A widget dialog with one content column: the subclass builds its content
// widget and hands it to setContent once, from its constructor. Starts
// resizable with a maximise button; call setResizable(false) for a fixed size.
class WidgetDialogBase : public WidgetDialog
{
    Q_OBJECT

public:
    WidgetDialogBase(bool alwaysOnTop, bool dismissible, QWidget *parent);
    // The same, then the title and the content (no space below it).
    WidgetDialogBase(const QString &title, QWidget *content, bool alwaysOnTop, bool dismissible,
                     QWidget *parent);
    ~WidgetDialogBase() override;

    // Replaces the content column's items (deleting them) by `content` and,
    // for a bottom space above 0, a fixed spacer of that height below it.
    void setContent(QWidget *content, int bottomSpace);
    // Another name for setContent.
    void setContentWidget(QWidget *content, int bottomSpace) { setContent(content, bottomSpace); }
    void clearContentMargins();

    QVBoxLayout *contentLayout() const { return m_contentLayout; }

private:
    void setupForm();

    QVBoxLayout *m_outerLayout = nullptr;
    QHBoxLayout *m_rowLayout = nullptr;
    QSpacerItem *m_leftSpacer = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QSpacerItem *m_rightSpacer = nullptr;
};
