#pragma once

#include <QWidget>

// A wizard page that fits its widgets to their texts (caption widths, button
// widths) when it first becomes visible rather than when it is built: the
// window builds all of its pages before it first shows, and measuring a text
// loads its font and lays it out.
class FittingPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    void setVisible(bool visible) override;

protected:
    // Fits the page's widgets to their texts in this language.
    virtual void fitToTexts() = 0;
    // Fits now unless done before: for work that needs the page's final
    // layout while it may still be hidden.
    void ensureFitted();

private:
    bool fitted = false;
};
