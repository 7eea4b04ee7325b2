/*
 * Collects the visible widgets under a root, depth first in child order, that take focus at least
 * at a given level and are not left out. It also sets one focus policy on a list of widgets.
 */
#include "services/accessible-list.h"

#include <QWidget>

AccessibleFilter::AccessibleFilter(const QList<QWidget *> &filterWidgets, Qt::FocusPolicy focusLevel)
    : m_filterWidgets(filterWidgets)
    , m_focusLevel(focusLevel)
{
}

bool AccessibleFilter::accepts(const QWidget *widget) const
{
    // The policies are compared as numbers, which rise from NoFocus through TabFocus and
    // ClickFocus to StrongFocus.
    return int(widget->focusPolicy()) >= int(m_focusLevel) && !m_filterWidgets.contains(const_cast<QWidget *>(widget));
}

QList<QWidget *> accessibleList(QWidget *root, AccessibleFilter filter)
{
    QList<QWidget *> result;
    // A hidden root ends its whole branch: none of its children are visited.
    if (!root || !root->isVisible())
        return result;
    if (filter.accepts(root))
        result << root;
    for (QObject *child : root->children()) {
        if (child->isWidgetType())
            result << accessibleList(static_cast<QWidget *>(child), filter);
    }
    return result;
}

QList<QWidget *> accessibleList(QWidget *root, QList<QWidget *> leaveOut)
{
    // Tab focus is the weakest policy above NoFocus, so this level admits any
    // widget that takes focus at all.
    return accessibleList(root, AccessibleFilter(leaveOut, Qt::TabFocus));
}

void adjustFocusPolicy(Qt::FocusPolicy policy, QList<QWidget *> widgets)
{
    for (QWidget *widget : widgets)
        widget->setFocusPolicy(policy);
}
