#pragma once

#include <QStackedWidget>

// The wizard's stack of pages. Every page fills the window, which has a fixed
// size, so the stack asks only its current page for size hints, and its
// height never depends on its width: measuring every hidden page, as
// QStackedWidget does, would lay out all of their texts before the window
// could first show.
class PageStack : public QStackedWidget
{
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
};
