/*
 * Wraps a QCalendarWidget and a today button in an item view that has no items of its own, and
 * reshapes the calendar's internal parts found through findCalendarParts. The constructor turns
 * off Qt's weekday header and puts its own one-row weekday table between the bar and the grid. It
 * also gives the navigation buttons icons and accessible names, relabels the months from
 * ComponentStrings, and records a tab chain of the parts. Tab and Backtab pressed in the year
 * button, year editor, grid or today button are caught by eventFilter and routed along that chain
 * by focusNextPrevChild. Activating or clicking a date, or pressing the today button, emits
 * sigDateSelect, and page changes relabel the month button.
 */
#include "widgets/orva-calander-view.h"

#include "services/component-strings.h"
#include "services/debug-message.h"
#include "services/dpi-info.h"
#include "services/image-manager.h"
#include "services/style-manager.h"
#include "widgets/calendar-parts.h"
#include "widgets/mouse-filters.h"
#include "widgets/orva-button.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QToolButton>

#include <cmath>

namespace {

// Scales a design length to device pixels through DPIinfo.
int px(int designLength)
{
    return DPIinfo::getInstance().scaled(designLength);
}

// Looks the key up in ComponentStrings and returns its localized text.
QString caption(const char *key)
{
    return ComponentStrings::getInstance().getString(QString::fromLatin1(key));
}

// Qt's grid and the weekday row share this width, unscaled: the columns
// stretch to the calendar's width anyway.
const int kDayColumnWidth = 30;

void setNavigationIcon(QToolButton *button, const char *image)
{
    const QPixmap pixmap = getGlobalImage(image, ImageManager::Normal);
    button->setIcon(pixmap);
    const qreal ratio = pixmap.devicePixelRatio();
    // The icon size is given in device-independent pixels: a pixmap 40 wide at ratio 2 gives a
    // 20-wide icon, so high-DPI images are not drawn twice as large.
    button->setIconSize(QSize(qRound(pixmap.width() / ratio), qRound(pixmap.height() / ratio)));
}

} // namespace

OrvaCalanderView::OrvaCalanderView(QWidget *parent)
    : QAbstractItemView(parent)
{
    // Both scroll bars are off because the view has no items of its own to scroll through.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *layout = new QVBoxLayout(this);
    calendar = new QCalendarWidget(this);
    // Created without a parent; addWidget below reparents it to this view.
    todayButton = new OrvaButton(caption("today"), OrvaButton::Cancel);
    todayButton->setFixedHeight(px(24));
    todayButton->setObjectName("qt_calendar_today_button");
    layout->addWidget(calendar);
    layout->addWidget(todayButton, 0, Qt::AlignHCenter);

    calendar->setFirstDayOfWeek(Qt::Sunday);
    calendar->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Saturday's format is copied, given a black foreground, and applied to both weekend days so
    // they draw like weekdays instead of in the calendar's weekend colour.
    QTextCharFormat weekend = calendar->weekdayTextFormat(Qt::Saturday);
    weekend.setForeground(QBrush(Qt::black, Qt::SolidPattern));
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
    setSelectionMode(QAbstractItemView::NoSelection);
    setAccessibleName(caption("accessible_calendar"));

    // Found before the weekday row exists: it is a table too.
    const CalendarParts parts = findCalendarParts(calendar);
    // Kept in members because setMonthButtonText and eventFilter use them after construction.
    monthButton = parts.monthButton;
    monthGrid = parts.monthGrid;
    // handleMonthMenu runs after monthButton is stored, since it labels the button, and
    // handleTabOrder runs once todayButton exists, since it ends the chain.
    handleNavigationBar(parts);
    handleMonthMenu(parts);
    handleWeekdayHeader(parts);
    handleTabOrder(parts);

    // These widgets get the filter so that their Tab presses follow the tab chain instead of their
    // own handling.
    for (QWidget *watched : {static_cast<QWidget *>(parts.yearButton), static_cast<QWidget *>(parts.yearEdit),
                             static_cast<QWidget *>(parts.monthGrid), static_cast<QWidget *>(todayButton)}) {
        if (watched)
            watched->installEventFilter(this);
    }
    // Both signals are forwarded to sigDateSelect, so a date picked by keyboard or by mouse
    // reaches listeners alike.
    connect(calendar, &QCalendarWidget::activated, this, &OrvaCalanderView::sigDateSelect);
    connect(calendar, &QCalendarWidget::clicked, this, &OrvaCalanderView::sigDateSelect);
    connect(todayButton, &QPushButton::clicked, this, &OrvaCalanderView::selectToday);
    connect(calendar, &QCalendarWidget::currentPageChanged, this, &OrvaCalanderView::pageChanged);
}

void OrvaCalanderView::handleNavigationBar(const CalendarParts &parts)
{
    // StrongFocus makes each found button reachable by both Tab and click.
    for (QToolButton *button : {parts.prevMonth, parts.nextMonth, parts.monthButton, parts.yearButton}) {
        if (button)
            button->setFocusPolicy(Qt::StrongFocus);
    }
    if (parts.prevMonth) {
        parts.prevMonth->setAccessibleName(caption("accessible_calendar_prev_month"));
        setNavigationIcon(parts.prevMonth, "bt_pagebar_backend");
    }
    if (parts.nextMonth) {
        parts.nextMonth->setAccessibleName(caption("accessible_calendar_next_month"));
        setNavigationIcon(parts.nextMonth, "bt_pagebar_nextend");
    }
    if (parts.yearEdit)
        parts.yearEdit->setAttribute(Qt::WA_MacShowFocusRect);
    if (parts.navigationBar) {
        parts.navigationBar->setAutoFillBackground(false);
        parts.navigationBar->installEventFilter(new MouseButtonFilter(parts.navigationBar));
    }
}

void OrvaCalanderView::handleMonthMenu(const CalendarParts &parts)
{
    // The names are loaded before the early return so monthNames always holds twelve entries,
    // indexed from month - 1.
    for (const char *key : {"month_jan", "month_feb", "month_mar", "month_apr", "month_may", "month_jun", "month_jul",
                            "month_aug", "month_sep", "month_oct", "month_nov", "month_dec"})
        monthNames << caption(key);
    if (!parts.monthButton)
        return;
    if (QMenu *menu = parts.monthButton->menu()) {
        for (QAction *action : menu->actions()) {
            // Each action's data is read as a month number, and only 1 to 12 is relabelled: the
            // menu gets the first three characters, while the button gets the full name.
            const int month = action->data().toInt();
            if (month >= 1 && month <= 12)
                action->setText(monthNames[month - 1].left(3));
        }
    }
    // The calendar opens on the current month, so the button starts with that name until
    // currentPageChanged relabels it.
    setMonthButtonText(QDate::currentDate().month());
}

void OrvaCalanderView::handleWeekdayHeader(const CalendarParts &parts)
{
    // Made without a parent; insertWidget or setParent below gives it one, so the view deletes it.
    weekdayView = new QTableWidget(0, 7);
    weekdayView->setFocusPolicy(Qt::NoFocus);
    weekdayView->setObjectName("qt_calendar_weekdayview");
    weekdayView->horizontalHeader()->setStyleSheet(getStyleSheet("component.table_header", false));
    weekdayView->setStyleSheet(getStyleSheet("component.table", false));
    weekdayView->setFixedHeight(px(30));
    weekdayView->horizontalHeader()->hide();
    weekdayView->verticalHeader()->hide();
    weekdayView->setRowCount(1);
    int column = 0;
    for (const char *key : {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"}) {
        // Only the first character of each localized day name is shown, in Sunday-first order to
        // match setFirstDayOfWeek above.
        auto *item = new QTableWidgetItem(caption(key).left(1));
        item->setTextAlignment(Qt::AlignCenter);
        weekdayView->setItem(0, column++, item);
    }
    weekdayView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    weekdayView->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    weekdayView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    weekdayView->setSelectionMode(QAbstractItemView::NoSelection);
    weekdayView->setFrameShape(QFrame::NoFrame);
    weekdayView->setShowGrid(false);
    // Stretch sections spread the seven columns across the whole width, like the grid below.
    weekdayView->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    weekdayView->horizontalHeader()->setDefaultSectionSize(kDayColumnWidth);
    if (parts.monthGrid)
        parts.monthGrid->horizontalHeader()->setDefaultSectionSize(kDayColumnWidth);

    if (auto *calendarLayout = qobject_cast<QBoxLayout *>(calendar->layout())) {
        // Index 1 is the slot right after the layout's first item, the navigation bar, which
        // places the row above the grid.
        calendarLayout->insertWidget(1, weekdayView);
    } else {
        // Without a box layout there is no place between the bar and the grid.
        qCWarning(debugMessage) << "Calendar layout not found, the weekday row is left out";
        // Parenting it to the view keeps it owned and deleted with the view even though it is
        // never shown.
        weekdayView->setParent(this);
        weekdayView->hide();
    }
}

// Qt's focus chain runs through the calendar widget itself, whose focus
// goes to the month grid, so the order is kept here and followed by
// focusNextPrevChild().
void OrvaCalanderView::handleTabOrder(const CalendarParts &parts)
{
    // The view is entry 0, any part that was not found is skipped, and the today button always
    // ends the chain.
    tabChain = {this};
    for (QWidget *part : {static_cast<QWidget *>(parts.prevMonth), static_cast<QWidget *>(parts.nextMonth),
                          static_cast<QWidget *>(parts.monthButton), static_cast<QWidget *>(parts.yearButton),
                          static_cast<QWidget *>(parts.yearEdit), static_cast<QWidget *>(parts.monthGrid)}) {
        if (part)
            tabChain << part;
    }
    tabChain << todayButton;
}

bool OrvaCalanderView::focusNextPrevChild(bool next)
{
    // The focus widget is matched exactly, or as a descendant of any entry after the first; for
    // example, the year editor's inner line edit matches the year editor entry.
    const QWidget *focused = QApplication::focusWidget();
    int at = -1;
    for (int i = 0; i < tabChain.size() && at < 0; ++i) {
        // The view is skipped as an ancestor because it contains every entry and would always
        // match first.
        if (tabChain[i] == focused || (i > 0 && tabChain[i]->isAncestorOf(focused)))
            at = i;
    }
    // Focus outside the chain gets Qt's default traversal.
    if (at < 0)
        return QAbstractItemView::focusNextPrevChild(next);
    // Stepping back by size - 1 keeps the modulo from going negative: with 8 entries, going back
    // from index 0 lands on 7.
    const int step = next ? 1 : tabChain.size() - 1;
    // The walk goes around at most once and stops before it reaches the starting entry again.
    for (int i = (at + step) % tabChain.size(); i != at; i = (i + step) % tabChain.size()) {
        QWidget *candidate = tabChain[i];
        // Not asked for its focus policy: Qt takes the grid's away while the
        // year is edited.
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    // Returns true even when no other entry can take focus, so focus stays where it is instead of
    // leaving the calendar.
    return true;
}

void OrvaCalanderView::setMonthButtonText(int month)
{
    // Months outside 1 to the number of loaded names, and calls made with no month button, are
    // ignored.
    if (monthButton && month >= 1 && month <= monthNames.size())
        monthButton->setText(monthNames[month - 1]);
}

void OrvaCalanderView::selectToday()
{
    const QDate today = QDate::currentDate();
    calendar->setSelectedDate(today);
    // Emitted directly, because setSelectedDate sends neither clicked nor activated.
    emit sigDateSelect(today);
}

void OrvaCalanderView::setCurrentPage(int year, int month)
{
    calendar->setCurrentPage(year, month);
}

void OrvaCalanderView::setMinimumDate(const QDate &date)
{
    calendar->setMinimumDate(date);
}

void OrvaCalanderView::setMaximumDate(const QDate &date)
{
    calendar->setMaximumDate(date);
}

void OrvaCalanderView::pageChanged(int year, int month)
{
    Q_UNUSED(year)
    setMonthButtonText(month);
}

void OrvaCalanderView::slotMonthTriggered(QAction *action)
{
    // The action's data carries the month number, and setMonthButtonText ignores anything out of
    // range.
    if (action)
        setMonthButtonText(action->data().toInt());
}

// Qt's year editor and month grid keep Tab for themselves; here it moves
// on along the calendar's own order.
bool OrvaCalanderView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            // focusNextChild and focusPreviousChild call this view's focusNextPrevChild, so the
            // move follows tabChain.
            if (key == Qt::Key_Tab)
                focusNextChild();
            else
                focusPreviousChild();
            if (monthGrid && monthGrid->hasFocus() && monthGrid->currentIndex().isValid()) {
                // Drawn afresh with the focus mark, the selected day unchanged.
                const QModelIndex current = monthGrid->currentIndex();
                monthGrid->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
                monthGrid->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            }
            // The key is consumed so the watched widget's own Tab handling never runs.
            return true;
        }
    }
    return QAbstractItemView::eventFilter(watched, event);
}

// A frame without items: nothing to show, scroll to or select.
QModelIndex OrvaCalanderView::indexAt(const QPoint &) const
{
    return {};
}

QRect OrvaCalanderView::visualRect(const QModelIndex &) const
{
    return {};
}

void OrvaCalanderView::scrollTo(const QModelIndex &, ScrollHint) {}

QModelIndex OrvaCalanderView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    return {};
}

int OrvaCalanderView::horizontalOffset() const
{
    return 0;
}

int OrvaCalanderView::verticalOffset() const
{
    return 0;
}

bool OrvaCalanderView::isIndexHidden(const QModelIndex &) const
{
    // Every index is hidden because the view shows no items of its own, only the embedded
    // calendar.
    return true;
}

void OrvaCalanderView::setSelection(const QRect &, QItemSelectionModel::SelectionFlags) {}

QRegion OrvaCalanderView::visualRegionForSelection(const QItemSelection &) const
{
    return {};
}
