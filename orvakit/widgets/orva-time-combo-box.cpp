/*
 * A time picker combo box that, when editable, lets the user type any hour and minute, not only
 * the listed times. In that mode one extra row at customIndex holds a time the list lacks.
 * setEditable inserts or removes that row. setItemVisible shows and enables it, or hides and
 * disables it, and adjustMaxVisibleItems reads the enabled flag to tell whether it is hidden.
 * Caller text goes through rowForText and typed text through correctTime, which runs when focus
 * leaves; each picks a listed row or fills the custom row.
 */
#include "widgets/orva-time-combo-box.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>

OrvaTimeComboBox::OrvaTimeComboBox(QWidget *parent)
    : OrvaComboBox(parent)
    , maxVisible(maxVisibleItems())
{
    // Filters its own events so that eventFilter sees the box's key presses and focus changes.
    installEventFilter(this);
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void OrvaTimeComboBox::setEditable(bool editable)
{
    if (editable == isEditable())
        return;
    QComboBox::setEditable(editable);
    if (editable) {
        lineEdit()->setValidator(
            new QRegularExpressionValidator(QRegularExpression("^(?:\\d|[01]\\d|2[0-3])(?:|:|:\\d|:[0-5]\\d)$"), this));
        lineEdit()->setFocusPolicy(Qt::StrongFocus);
        // Qt's inline completion would turn a typed "1" into "10:00" before
        // the box reads it as one o'clock; the box completes times itself.
        setCompleter(nullptr);
        // Clamps the stored position, so a list shorter than it gets the custom row appended at
        // its end.
        customIndex = qMin(customIndex, count());
        insertItem(customIndex, QString());
        setItemVisible(false);
    } else {
        removeItem(customIndex);
    }
}

bool OrvaTimeComboBox::hasCustomRow() const
{
    return isEditable() && customIndex < count();
}

void OrvaTimeComboBox::setItemVisible(bool visible)
{
    // A caller may have cleared the list, custom row and all.
    if (!hasCustomRow())
        return;
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setRowHidden(customIndex, !visible);
    if (auto *items = qobject_cast<QStandardItemModel *>(model())) {
        QStandardItem *item = items->item(customIndex);
        // Clearing ItemIsEnabled is what adjustMaxVisibleItems later reads as "hidden".
        item->setFlags(visible ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
    }
    adjustMaxVisibleItems();
}

void OrvaTimeComboBox::adjustMaxVisibleItems()
{
    const bool customRowHidden = hasCustomRow()
                                 && !(model()->flags(model()->index(customIndex, 0)) & Qt::ItemIsEnabled);
    // With maxVisible 10 and the custom row hidden, QComboBox is given 11.
    QComboBox::setMaxVisibleItems(customRowHidden ? maxVisible + 1 : maxVisible);
}

void OrvaTimeComboBox::setMaxVisibleItems(int count)
{
    maxVisible = count;
    adjustMaxVisibleItems();
}

void OrvaTimeComboBox::setCustomText(const QString &text)
{
    customText = text;
}

int OrvaTimeComboBox::findTime(const QString &time) const
{
    return findData(time, Qt::DisplayRole, Qt::MatchCaseSensitive);
}

void OrvaTimeComboBox::fillCustomRow(const QString &time)
{
    if (hasCustomRow())
        setItemText(customIndex, customText.isEmpty() ? time : time + " " + customText);
}

int OrvaTimeComboBox::rowForText(const std::string &text)
{
    int row = findTime(QString::fromStdString(text));
    if (!isEditable()) {
        // A read-only box has no custom row, so unknown text falls back to the first row.
        return row == -1 ? 0 : row;
    }
    if (row == -1) {
        fillCustomRow(QString::fromStdString(text));
        setItemVisible(true);
        return customIndex;
    }
    setItemVisible(false);
    return row;
}

void OrvaTimeComboBox::setCurrentText(const std::string &text)
{
    setCurrentIndex(rowForText(text));
}

void OrvaTimeComboBox::setDefault(const std::string &text)
{
    defaultIndex = rowForText(text);
}

void OrvaTimeComboBox::correctTime()
{
    // Drops the custom text after the time: "07:03 custom" becomes "07:03".
    const QString typed = currentText().left(5);
    if (typed.isEmpty()) {
        // If the default row from setDefault is out of range, the custom row is shown instead.
        if (defaultIndex < count()) {
            setItemVisible(false);
            setCurrentIndex(defaultIndex);
        } else {
            setItemVisible(true);
            setCurrentIndex(customIndex);
        }
        return;
    }

    // Pads each part: "7:3" gives "07:03", "9:" gives "09:00" and "7" gives "07:00".
    QStringList parts = typed.split(':');
    for (QString &part : parts) {
        if (part.isEmpty())
            part = "00";
        else if (part.size() == 1)
            part.prepend('0');
    }
    const QString time = parts[0] + ":" + (parts.size() > 1 ? parts[1] : QStringLiteral("00"));
    const int row = findTime(time);

    if (!isEditable()) {
        setCurrentIndex(row == -1 ? 0 : row);
        return;
    }
    // A match on the custom row itself counts as no listed match, so that row is refilled and kept
    // current.
    if (row >= 0 && row != customIndex) {
        setItemVisible(false);
        setCurrentIndex(row);
        return;
    }
    fillCustomRow(time);
    setItemVisible(true);
    setCurrentIndex(customIndex);
    // The row may already have been current: listeners still hear of the new time.
    emit currentIndexChanged(customIndex);
}

bool OrvaTimeComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Losing focus raises FocusOut, which runs correctTime.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                clearFocus();
            break;
        }
        case QEvent::FocusIn:
            // The user edits the bare time, without the custom text.
            if (currentIndex() == customIndex && hasCustomRow())
                setItemText(customIndex, currentText().left(5));
            break;
        case QEvent::FocusOut:
            correctTime();
            break;
        default:
            break;
        }
    }
    // Every event is passed on to the base filter, handled or not.
    return OrvaComboBox::eventFilter(watched, event);
}
