/*
 * Builders shared by the wizard pages. They size widgets in design pixels through DPIinfo::scaled,
 * style them from the style manager's sheets and give them screen-reader names and descriptions.
 * fieldLabel, captionButton and the row builders run while a page is built; fitToCaption,
 * alignCaptions and growWithText measure text in the polished font and so run when a page first
 * shows. placeWarningBeside positions a floating warning from the field's laid-out geometry, so it
 * needs the page's layout in force.
 */
#include "page-parts.h"

#include "ui-strings.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "services/dpi-info.h"
#include "services/image-manager.h"
#include "services/style-manager.h"
#include "sheets/message-label.h"
#include "sheets/message-sheet.h"

namespace PageParts {

void applyStyle(QWidget *widget, const char *key)
{
    widget->setStyleSheet(getStyleSheet(key, false));
}

QString requiredFieldCaption(int stringIndex)
{
    // The caption is rich text because of the span, which is why fieldLabel gives the screen
    // reader the plain string as the name instead.
    return uiString(stringIndex) + uiString(UiText::CommonColon)
           + QStringLiteral("<span style=\"color:red;\">*</span>");
}

QLabel *fieldLabel(QWidget *parent, int stringIndex, const char *styleKey, int designWidth)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    auto *label = new QLabel(parent);
    applyStyle(label, styleKey);
    label->setFixedSize(dpi.scaled(designWidth), dpi.scaled(32));
    // Called after the sheet and the fixed size are set, so the rich caption is laid out once in
    // its final font and box.
    setTextLast(label, requiredFieldCaption(stringIndex));
    label->setAccessibleName(uiString(stringIndex));
    return label;
}

void setTextLast(QLabel *label, const QString &text)
{
    label->ensurePolished();
    label->setText(text);
}

void pairCaptions(std::initializer_list<std::pair<QLabel *, QWidget *>> pairs)
{
    for (const auto &[caption, field] : pairs)
        caption->setBuddy(field);
}

void nameRequiredField(QWidget *field, int captionIndex)
{
    field->setAccessibleName(uiString(captionIndex));
    describeFieldWarning(field);
}

void describeFieldWarning(QWidget *field, const QString &warning)
{
    // An empty `warning` falls back to the "required" string, so calling this with no text
    // restores the description after a warning is hidden.
    field->setAccessibleDescription(warning.isEmpty() ? uiString(UiText::Required) : warning);
}

void placeWarningBeside(QLabel *warning, QWidget *field)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    QWidget *page = warning->parentWidget();
    // A page that is not current yet has not placed its fields.
    if (page->layout())
        page->layout()->activate();
    // `geometry()` is relative to the page, as is `move()` below, which is why both widgets must
    // share that parent.
    const QRect box = field->geometry();
    // QRect::right() is left + width - 1, hence the + 1: a field at x 100, 200 wide, has right
    // 299, so at scale 1 the warning starts at 308.
    const int x = box.right() + 1 + dpi.scaled(8);
    const int room = page->width() - dpi.scaled(8) - x;
    // Wrap and size limits are reset so sizeHint measures the text as one line, not the size fixed
    // by the previous call.
    warning->setWordWrap(false);
    warning->setMinimumSize(0, 0);
    warning->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize size = warning->sizeHint();
    // Too wide for the room: wrap at the room's width and take the height that wrapping needs.
    if (size.width() > room) {
        warning->setWordWrap(true);
        size = QSize(room, warning->heightForWidth(room));
    }
    // At least as tall as the field, so the centring below lines it up with the field's box.
    size.setHeight(qMax(size.height(), box.height()));
    warning->setFixedSize(size);
    // Centres vertically on the field: a box at top 50, 32 high, has center y 65; a 32-high
    // warning gets y 65 + 1 - 16 = 50.
    warning->move(x, box.center().y() + 1 - size.height() / 2);
}

QPushButton *captionButton(QWidget *parent, int stringIndex, const QString &styleSheet, int designWidth,
                           int designHeight)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    auto *button = new QPushButton(uiString(stringIndex), parent);
    button->setStyleSheet(styleSheet);
    button->setFixedSize(dpi.scaled(designWidth), dpi.scaled(designHeight));
    // Return presses a focused button as Space does, on the pages as in dialogs.
    button->setAutoDefault(true);
    return button;
}

void fitToCaption(QPushButton *button, int designWidth)
{
    // Measured here: a styled button's size hint leaves out its padding. The
    // focus mark may draw a thicker border, which the caption must clear too.
    button->ensurePolished();
    // `initFrom` takes the button's rect and state; the frame is its width minus the width of the
    // contents rect.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    int frame = 0;
    // The state accumulates, so the second pass measures with focus added and the larger frame is
    // kept.
    for (QStyle::State focus : {QStyle::State_None, QStyle::State_HasFocus}) {
        option.state |= focus;
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        frame = qMax(frame, option.rect.width() - room.width());
    }
    // TextShowMnemonic makes an '&' count as a mnemonic marker rather than a drawn character.
    const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + frame;
    // Never narrower than the design width: at scale 1 with width 213, a 190-pixel caption plus a
    // 30-pixel frame gives 220.
    button->setFixedWidth(qMax(DPIinfo::getInstance().scaled(designWidth), needed));
}

void alignCaptions(const QList<QLabel *> &captions, int designWidth)
{
    int width = DPIinfo::getInstance().scaled(designWidth);
    // The first pass finds the widest caption, the second gives every caption that width.
    for (QLabel *caption : captions)
        width = qMax(width, captionWidth(caption));
    for (QLabel *caption : captions)
        caption->setFixedWidth(width);
}

int captionWidth(QLabel *caption)
{
    // Polishing first makes sizeHint measure in the font the sheet sets.
    caption->ensurePolished();
    return caption->sizeHint().width();
}

void growWithText(QLabel *label, int designWidth, int designHeight)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    // A line that does not wrap can only widen: fonts and hinting differ
    // between platforms by a few pixels on a title.
    const int textWidth = label->wordWrap() ? 0 : captionWidth(label);
    // A wrapping label keeps the design width and grows only in height; a single line widens to
    // its text.
    label->setFixedWidth(qMax(dpi.scaled(designWidth), textWidth));
    label->setMinimumHeight(dpi.scaled(designHeight));
    // Fixed across, Minimum down: the layout may make it taller than designHeight but never
    // shorter.
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QPixmap squareImage(const char *name, int side)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    const QPixmap image = getGlobalImage(name, ImageManager::Normal);
    // A missing image comes back null, unscaled.
    if (image.isNull())
        return image;
    // Design size times the scale and the device pixel ratio: with getDPI() at 1.5 and getDPR() at
    // 2, a side of 120 becomes 360 device pixels.
    const int devicePixels = int(side * dpi.getDPI() * dpi.getDPR());
    return image.scaled(devicePixels, devicePixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void setObjectNames(std::initializer_list<std::pair<QWidget *, const char *>> names)
{
    for (const auto &[widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
}

QHBoxLayout *stretchedRow(QWidget *first, int spacing, QWidget *second)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Stretches on both sides centre the widgets; the spacing is added only when there is a second
    // widget.
    row->addStretch();
    row->addWidget(first);
    if (second) {
        row->addSpacing(DPIinfo::getInstance().scaled(spacing));
        row->addWidget(second);
    }
    row->addStretch();
    return row;
}

QHBoxLayout *alignedRow(QWidget *widget)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignCenter);
    row->addWidget(widget);
    return row;
}

QLabel *statusImageLabel(QWidget *parent, const char *name)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    auto *label = new QLabel(parent);
    label->setFixedSize(dpi.scaled(120), dpi.scaled(120));
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(squareImage(name, 120));
    return label;
}

void prepareWarningSheet(OrvaMessageSheet &sheet, int message)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    sheet.setStyleSheet(getStyleSheet("message_sheet_warning", false));
    // Width pinned at 480 design pixels; only the height may grow, from the minimum below.
    sheet.setMaximumWidth(int(480 * dpi.getDPI()));
    sheet.setFixedWidth(int(480 * dpi.getDPI()));
    // A message that runs long in some languages makes the sheet taller
    // instead of pushing its text under the button.
    sheet.setMinimumHeight(int(176 * dpi.getDPI()));
    sheet.setText(uiString(message));
    // The icon says "warning" to the eye only.
    sheet.setAccessibleName(uiString(UiText::Warning));
    sheet.setAccessibleDescription(MessageLabel::readableText(uiString(message)));
}

void addCardShadow(QWidget *card, int blurRadius)
{
    auto *shadow = new QGraphicsDropShadowEffect(card);
    shadow->setYOffset(4);
    shadow->setBlurRadius(blurRadius);
    // Black at alpha 61 of 255, 4 pixels below the card.
    shadow->setColor(QColor(0, 0, 0, 61));
    card->setGraphicsEffect(shadow);
}

} // namespace PageParts
