/*
 * Locates the internal child widgets of a QCalendarWidget so callers can restyle them. Each part
 * is looked up by its Qt object name first, then by type, and the navigation buttons finally by
 * their place in the bar's layout. When the bar is not found by name, it is taken to be the parent
 * of any part already found that is not a direct child of the calendar. The bar has to be known
 * before buttons can be placed by position. A warning lists every part still missing, and a null
 * calendar returns a default CalendarParts without any search or warning.
 */
#include "widgets/calendar-parts.h"

#include "services/debug-message.h"

#include <QCalendarWidget>
#include <QLayout>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>

namespace {

// The navigation bar's tool buttons in the order its layout shows them.
QList<QToolButton *> toolButtonsInLayout(QWidget *bar)
{
    // A missing bar or a bar without a layout gives an empty list.
    QList<QToolButton *> buttons;
    if (!bar || !bar->layout())
        return buttons;
    for (int i = 0; i < bar->layout()->count(); ++i) {
        // Spacers and nested layouts have no widget, and widgets that are not tool buttons fail
        // the cast; both are skipped.
        if (auto *button = qobject_cast<QToolButton *>(bar->layout()->itemAt(i)->widget()))
            buttons << button;
    }
    return buttons;
}

QWidget *findNavigationBar(QCalendarWidget *calendar, const CalendarParts &parts)
{
    // The first found part that is not a direct child of the calendar decides the bar, since its
    // own parent is taken as the bar.
    for (QWidget *known : {static_cast<QWidget *>(parts.yearEdit), static_cast<QWidget *>(parts.monthButton),
                           static_cast<QWidget *>(parts.prevMonth), static_cast<QWidget *>(parts.nextMonth),
                           static_cast<QWidget *>(parts.yearButton)}) {
        // Parts lying directly under the calendar tell nothing about the bar and are passed over.
        if (known && known->parentWidget() != calendar)
            return known->parentWidget();
    }
    return nullptr;
}

void findButtonsByPlace(CalendarParts &parts)
{
    QList<QToolButton *> plain;
    for (QToolButton *button : toolButtonsInLayout(parts.navigationBar)) {
        // A tool button with a menu is taken as the month button, and the first such button wins.
        if (button->menu()) {
            if (!parts.monthButton)
                parts.monthButton = button;
        } else {
            plain << button;
        }
    }
    // Previous month, year, next month.
    if (plain.size() == 3) {
        // Buttons already found by name are kept; only empty slots are filled from the layout
        // order.
        if (!parts.prevMonth)
            parts.prevMonth = plain[0];
        if (!parts.yearButton)
            parts.yearButton = plain[1];
        if (!parts.nextMonth)
            parts.nextMonth = plain[2];
    }
}

} // namespace

CalendarParts findCalendarParts(QCalendarWidget *calendar)
{
    CalendarParts parts;
    if (!calendar)
        return parts;
    parts.prevMonth = calendar->findChild<QToolButton *>("qt_calendar_prevmonth");
    parts.nextMonth = calendar->findChild<QToolButton *>("qt_calendar_nextmonth");
    parts.monthButton = calendar->findChild<QToolButton *>("qt_calendar_monthbutton");
    parts.yearButton = calendar->findChild<QToolButton *>("qt_calendar_yearbutton");
    parts.yearEdit = calendar->findChild<QSpinBox *>("qt_calendar_yearedit");
    parts.monthGrid = calendar->findChild<QTableView *>("qt_calendar_calendarview");
    parts.navigationBar = calendar->findChild<QWidget *>("qt_calendar_navigationbar");

    // When the name lookups fail, the first QTableView or QSpinBox found under the calendar is
    // used.
    if (!parts.monthGrid)
        parts.monthGrid = calendar->findChild<QTableView *>();
    if (!parts.yearEdit)
        parts.yearEdit = calendar->findChild<QSpinBox *>();
    // This step has to follow the lookups above, because it derives the bar from the parts they
    // found.
    if (!parts.navigationBar)
        parts.navigationBar = findNavigationBar(calendar, parts);
    // The bar search runs first, since findButtonsByPlace reads the bar's layout.
    if (!parts.prevMonth || !parts.nextMonth || !parts.monthButton || !parts.yearButton)
        findButtonsByPlace(parts);

    QStringList missing;
    // Untyped pointers let buttons, the spin box, the grid and the bar all be checked in a single
    // table.
    const struct
    {
        const void *part;
        const char *name;
    } all[] = {
        {parts.prevMonth, "previous month button"}, {parts.nextMonth, "next month button"},
        {parts.monthButton, "month button"},        {parts.yearButton, "year button"},
        {parts.yearEdit, "year spin box"},          {parts.monthGrid, "month grid"},
        {parts.navigationBar, "navigation bar"},
    };
    for (const auto &entry : all) {
        if (!entry.part)
            missing << entry.name;
    }
    if (!missing.isEmpty())
        qCWarning(debugMessage) << "Calendar parts not found, left with Qt's look:" << missing.join(", ");
    return parts;
}
