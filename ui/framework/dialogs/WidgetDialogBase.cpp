/*
 * Lays out a window with a single content column and swaps what stands in it. Both constructors
 * build the nested layouts through setupForm before content can arrive, since setContent works
 * directly on the column's layout. Content added to the column becomes a child of the dialog and
 * is deleted when it is replaced.
 */
#include "ui/framework/dialogs/WidgetDialogBase.h"

#include <QHBoxLayout>
#include <QLayoutItem>
#include <QMetaObject>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

WidgetDialogBase::WidgetDialogBase(bool alwaysOnTop, bool dismissible, QWidget *parent)
    : WidgetDialog(parent, alwaysOnTop, dismissible)
{
    setObjectName(QStringLiteral("WidgetDialogBase"));
    setupForm();
    setResizable(true);
}

WidgetDialogBase::WidgetDialogBase(const QString &title, QWidget *content, bool alwaysOnTop,
                                   bool dismissible, QWidget *parent)
    : WidgetDialogBase(alwaysOnTop, dismissible, parent)
{
    // During construction this virtual call does not reach a subclass's override; the version
    // known to this class runs.
    setTitleText(title);
    setContent(content, 0);
}

WidgetDialogBase::~WidgetDialogBase() = default;

void WidgetDialogBase::setupForm()
{
    resize(106, 64);

    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setObjectName(QStringLiteral("outerLayout"));
    m_outerLayout->setSpacing(0);
    m_outerLayout->setContentsMargins(0, 0, 0, 0);

    m_rowLayout = new QHBoxLayout();
    m_rowLayout->setObjectName(QStringLiteral("rowLayout"));
    m_rowLayout->setSpacing(0);

    // A width hint of 0 with the Maximum policy cannot grow, so the content column gets the full
    // width.
    m_leftSpacer = new QSpacerItem(0, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
    m_rowLayout->addItem(m_leftSpacer);

    m_contentLayout = new QVBoxLayout();
    m_contentLayout->setObjectName(QStringLiteral("contentLayout"));
    m_contentLayout->setSpacing(0);
    m_contentLayout->setSizeConstraint(QLayout::SetNoConstraint);
    // The -1 leaves the top margin for Qt to choose.
    m_contentLayout->setContentsMargins(5, -1, 5, 5);
    m_rowLayout->addLayout(m_contentLayout, 0);

    m_rightSpacer = new QSpacerItem(0, 20, QSizePolicy::Maximum, QSizePolicy::Minimum);
    m_rowLayout->addItem(m_rightSpacer);

    m_outerLayout->addLayout(m_rowLayout);
    m_outerLayout->setStretch(0, 1);

    QMetaObject::connectSlotsByName(this);
}

void WidgetDialogBase::setContent(QWidget *content, int bottomSpace)
{
    // An item and its widget are separate objects, so both are deleted. A spacer has no widget,
    // and deleting null does nothing. If the new content already stood here, only its old item
    // goes and addWidget makes a fresh one. Null content leaves the column empty.
    while (QLayoutItem *item = m_contentLayout->takeAt(0)) {
        // The new content may already stand in the column; it stays.
        if (item->widget() != content)
            delete item->widget();
        delete item;
    }
    if (content)
        m_contentLayout->addWidget(content, 0);
    if (bottomSpace > 0)
        m_contentLayout->addItem(new QSpacerItem(1, bottomSpace, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

void WidgetDialogBase::clearContentMargins()
{
    // setContent does not touch the margins, so they stay at 0 for later content too.
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
}
