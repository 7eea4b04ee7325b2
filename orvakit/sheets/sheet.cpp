/*
 * Draws a framed sheet: a white body inset by a DPI-scaled margin, a shadow painted into that
 * margin from eight image pieces, and one child widget centred in the body. The margin is applied
 * as contents margins in the constructor and again on show, so the layout keeps the child off the
 * shadow band. setWidget swaps in a new layout and resizes the sheet to its child.
 * fitWidthToParent fixes the width from a callback that works in design units. paintEvent draws
 * the shadow first, then the body over the inner rectangle.
 */
#include "sheets/sheet.h"

#include "services/debug-message.h"
#include "services/dpi-info.h"
#include "services/image-manager.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

// Design length, unscaled; the constructor turns it into device pixels through DPIinfo once.
const int kShadowDesignWidth = 22;

} // namespace

OrvaSheet::OrvaSheet(QWidget *parent)
    : QFrame(parent)
    , shadowWidth(DPIinfo::getInstance().scaled(kShadowDesignWidth))
{
    // Contents margins equal to the shadow width make the layout place the child inside the white
    // body, never over the shadow.
    setContentsMargins(shadowWidth, shadowWidth, shadowWidth, shadowWidth);
}

void OrvaSheet::setWidget(QWidget *widget)
{
    // A widget holds only one layout, so the old one is deleted first; deleting it leaves earlier
    // child widgets in place as children of the sheet.
    delete layout();
    auto *box = new QHBoxLayout(this);
    box->addWidget(widget, 0, Qt::AlignCenter);
    // updateGeometry tells any parent layout that the size hint changed, and adjustSize then
    // resizes the sheet to that new hint.
    updateGeometry();
    adjustSize();
}

void OrvaSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawShadow(painter);

    const int m = shadowWidth;
    // Example: a 300x200 sheet with m = 22 has a 256x156 body at (22, 22); a sheet 44 or fewer
    // pixels wide gives an empty body and nothing white is drawn.
    const QRect body(m, m, width() - 2 * m, height() - 2 * m);
    if (body.isEmpty())
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(body);
}

void OrvaSheet::showEvent(QShowEvent *event)
{
    // The margins are set again before the base show handling, so the child sits inside the body
    // even if they changed after construction.
    setContentsMargins(shadowWidth, shadowWidth, shadowWidth, shadowWidth);
    QFrame::showEvent(event);
}

void OrvaSheet::fitWidthToParent(int (*designWidth)(double parentDesignWidth))
{
    const QWidget *host = parentWidget();
    if (!host) {
        qCWarning(debugMessage) << metaObject()->className() << "has no parent widget to take its width from";
        return;
    }
    const DPIinfo &dpi = DPIinfo::getInstance();
    // The parent's width is divided by the DPI factor to give the callback a design width, its
    // answer is scaled back and clamped at zero; at factor 1.5 a 900px parent is passed as 600.
    setFixedWidth(qMax(0, dpi.scaled(designWidth(host->width() / dpi.getDPI()))));
    updateGeometry();
    adjustSize();
}

void OrvaSheet::drawShadow(QPainter &painter)
{
    const int m = shadowWidth;
    const int w = width();
    const int h = height();
    // Corners keep their square; the edges stretch between them. The painter
    // stretches without smoothing, which is all a blurred shadow needs.
    const struct
    {
        const char *image;
        QRect target;
    } pieces[] = {
        {"bg_tutorial_lt", QRect(0, 0, m, m)},        {"bg_tutorial_rt", QRect(w - m, 0, m, m)},
        {"bg_tutorial_lb", QRect(0, h - m, m, m)},    {"bg_tutorial_rb", QRect(w - m, h - m, m, m)},
        {"bg_tutorial_l", QRect(0, m, m, h - 2 * m)}, {"bg_tutorial_r", QRect(w - m, m, m, h - 2 * m)},
        {"bg_tutorial_t", QRect(m, 0, w - 2 * m, m)}, {"bg_tutorial_b", QRect(m, h - m, w - 2 * m, m)},
    };
    for (const auto &piece : pieces) {
        // On a sheet narrower or shorter than two shadow widths, the edge pieces get zero or
        // negative size and are skipped.
        if (piece.target.isEmpty())
            continue;
        painter.drawPixmap(piece.target, getGlobalImage(piece.image, ImageManager::Normal));
    }
}
