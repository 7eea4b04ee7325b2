/*
 * Runs the subclass's text fitting once, just before the page first shows.
 */
#include "fitting-page.h"

void FittingPage::setVisible(bool visible)
{
    if (visible)
        ensureFitted();
    QWidget::setVisible(visible);
}

void FittingPage::ensureFitted()
{
    if (fitted)
        return;
    fitted = true;
    fitToTexts();
}
