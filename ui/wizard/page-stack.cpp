/*
 * Size hints come from the current page only, or QSize() when there is none; height never depends
 * on width.
 */
#include "page-stack.h"

QSize PageStack::sizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->sizeHint() : QSize();
}

QSize PageStack::minimumSizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->minimumSizeHint() : QSize();
}

bool PageStack::hasHeightForWidth() const
{
    return false;
}
