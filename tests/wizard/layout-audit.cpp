/*
 * Checks a widget tree for layout faults and returns each as a readable line. auditLayout gathers
 * the visible, non-window descendants of root, plus root itself when it is embedded. It asks
 * clipping whether each one's text needs more room than it has, and reports any widget whose
 * geometry leaves its parent's rectangle. It then compares every pair of controls, mapped into
 * root's coordinates, for overlap. Pairs where one control contains the other are skipped, as is a
 * floating warning label lying over anything but a button.
 */
#include "layout-audit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// Collapses runs of whitespace so multi-line text reads as one line, then quotes at most 48
// characters; a 60-character text keeps its first 48 and ends in ... inside the quotes.
QString shortText(const QString &text)
{
    const QString simple = text.simplified();
    return '"' + simple.left(48) + (simple.size() > 48 ? "...\"" : "\"");
}

QString describe(const QWidget *widget)
{
    // Class name first, then the object name and the text only when they are present.
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += ' ' + widget->objectName();
    // A label's text is checked before a button's; a widget that is neither gets no text part.
    if (auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty())
        name += ' ' + shortText(label->text());
    else if (auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->text().isEmpty())
        name += ' ' + shortText(button->text());
    return name;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString needsMore(const QSize &needed, const QSize &room)
{
    // Both dimensions must fit: text needing 120 x 20 in room 100 x 30 fails on width alone, yet
    // the message gives both sizes.
    if (needed.width() <= room.width() && needed.height() <= room.height())
        return QString();
    return "text needs " + sizeText(needed) + ", has " + sizeText(room);
}

// What the widget's text needs, measured by the widget with its own font as
// it lays the text out, against the room it has; empty when it fits.
QString clipping(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty())
            return QString();
        // An unwrapped label needs its whole single-line size hint.
        if (!label->wordWrap())
            return needsMore(label->sizeHint(), label->size());
        // The narrowest a wrapped text can get is its longest word.
        const int width = qMax(label->width(), label->minimumSizeHint().width());
        // The height is asked for the label's current width, but the width compared is at least
        // the minimum hint's, so a label narrower than its longest word is reported on width.
        return needsMore(QSize(width, label->heightForWidth(label->width())), label->size());
    }
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        if (button->text().isEmpty())
            return QString();
        // The style gives the area inside the button's frame and padding, so the caption is
        // measured against that rather than the whole button; TextShowMnemonic keeps an & marker
        // from being measured.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return needsMore(button->fontMetrics().size(Qt::TextShowMnemonic, button->text()), room.size());
    }
    if (auto *box = qobject_cast<QCheckBox *>(widget)) {
        if (box->text().isEmpty())
            return QString();
        // The check box's size hint includes its indicator, so indicator and caption must fit
        // together.
        return needsMore(box->sizeHint(), box->size());
    }
    // Any other widget type is never checked for clipping.
    return QString();
}

bool isControl(const QWidget *widget)
{
    // An empty label counts as a control only while it shows a pixmap.
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull();
    // Buttons, line edits and combo boxes are controls; no other widget is.
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QComboBox *>(widget);
}

bool holds(QLayout *layout, const QWidget *widget)
{
    // Searches nested layouts depth first, so a widget in a sub-layout counts as held.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && holds(item->layout(), widget)))
            return true;
    }
    return false;
}

// A field warning that floats over its page instead of standing in a row.
bool isFloatingWarning(const QWidget *widget)
{
    QWidget *page = widget->parentWidget();
    // Only a QLabel named warning that has a parent and is absent from that parent's layout tree
    // qualifies; a warning placed in the layout is audited like any other label.
    return qobject_cast<const QLabel *>(widget) && widget->objectName() == QLatin1String("warning") && page
           && !(page->layout() && holds(page->layout(), widget));
}

bool overlapAllowed(const QWidget *a, const QWidget *b)
{
    const auto allowedOver = [](const QWidget *warning, const QWidget *other) {
        // A floating warning may cover labels, edits and combo boxes but never a button, whichever
        // argument it is passed as.
        return isFloatingWarning(warning) && !qobject_cast<const QAbstractButton *>(other);
    };
    return allowedOver(a, b) || allowedOver(b, a);
}

QRect rectIn(const QWidget *root, const QWidget *widget)
{
    // Maps the widget's origin into root's coordinates so that rectangles of widgets with
    // different parents can be compared.
    return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

} // namespace

QStringList auditLayout(QWidget *root)
{
    QStringList findings;
    QList<QWidget *> shown;
    // Hidden widgets and separate windows such as dialogs are skipped; isVisible is false for any
    // widget whose ancestor is hidden.
    for (QWidget *widget : root->findChildren<QWidget *>())
        if (widget->isVisible() && !widget->isWindow())
            shown << widget;
    // A top-level root is left out, since it has no parent to be checked against below.
    if (!root->isWindow())
        shown.prepend(root);

    QList<QWidget *> controls;
    for (QWidget *widget : shown) {
        const QString clipped = clipping(widget);
        if (!clipped.isEmpty())
            findings << describe(widget) + ": " + clipped;
        QWidget *parent = widget->parentWidget();
        // geometry is in the parent's coordinates and so is rect, so a child at x = -2, or one
        // ending past the parent's width, is reported.
        if (!parent->rect().contains(widget->geometry()))
            findings << describe(widget) + ": reaches outside " + describe(parent) + " (at "
                            + QStringLiteral("%1, %2").arg(widget->x()).arg(widget->y()) + ", "
                            + sizeText(widget->size()) + " in " + sizeText(parent->size()) + ")";
        if (isControl(widget))
            controls << widget;
    }
    // Each unordered pair is compared once: 10 controls make 45 checks.
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            QWidget *a = controls[i];
            QWidget *b = controls[j];
            // A control inside another, such as the line edit of an editable combo box, always
            // lies within it and is not an overlap.
            if (a->isAncestorOf(b) || b->isAncestorOf(a) || overlapAllowed(a, b))
                continue;
            if (rectIn(root, a).intersects(rectIn(root, b)))
                findings << describe(a) + " overlaps " + describe(b);
        }
    }
    return findings;
}
