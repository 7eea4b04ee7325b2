/*
 * Builds a gallery page of data widgets in English or German. texts() picks the page strings, and
 * each section builder returns a titled column widget. createDataWidgetsPage puts the path bars
 * and the folder tree in the left column, the date section across both rows on the right, and the
 * file table across the full width below. dataWidgetsCaptions gives the calendar captions by key,
 * in the same two languages. The page owns the tree's item delegate.
 */
#include "data-widgets-page.h"

#include "page-parts.h"

#include "services/dpi-info.h"
#include "services/style-manager.h"
#include "widgets/file-system-tree-widget-item.h"
#include "widgets/item-delegate.h"
#include "widgets/orva-button-path.h"
#include "widgets/orva-calander-view.h"
#include "widgets/orva-date-selector.h"
#include "widgets/orva-label.h"
#include "widgets/orva-table-widget.h"
#include "widgets/orva-tree-widget.h"

#include <QCalendarWidget>
#include <QDate>
#include <QGridLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// texts() fills this struct by position with brace initialisation, so reordering or adding a field
// shifts every string; both lists hold 18 entries in field order.
struct Texts
{
    QString title;
    QString dates, from, until, chooseDate;
    QString paths, folders, syncFolders;
    QString files, name, owner, size, modified;
    QString home, projects, archive, shared, readOnly;
};

// Only "de" selects German; any other value, the empty string included, gives English.
Texts texts(const QString &language)
{
    if (language == "de") {
        return {
            "Datenansichten",
            "Zeitraum",
            "Von",
            "Bis",
            "Datum wählen",
            "Ordnerpfad",
            "Ordner",
            "Zu synchronisierende Ordner",
            "Dateien",
            "Name",
            "Besitzer",
            "Größe",
            "Geändert",
            "Persönlicher Ordner",
            "Projekte",
            "Archiv",
            "Freigaben",
            "Schreibgeschützt (Systemordner)",
        };
    }
    return {
        "Data widgets",  "Period",
        "From",          "Until",
        "Choose a date", "Folder path",
        "Folders",       "Folders to synchronise",
        "Files",         "Name",
        "Owner",         "Size",
        "Modified",      "Home",
        "Projects",      "Archive",
        "Shares",        "Read-only (system folder)",
    };
}

// The new layout is installed on owner, and the caller adds further rows to the column returned.
QVBoxLayout *section(QWidget *owner, const QString &title)
{
    auto *column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    column->addWidget(sectionTitle(title));
    return column;
}

// The leap day chosen, and the calendar open beside the selectors as their
// drop-down shows it.
QWidget *datesSection(const Texts &t)
{
    auto *widget = new QWidget;
    QVBoxLayout *column = section(widget, t.dates);
    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(px(12));
    fields->setVerticalSpacing(px(8));
    auto *from = new OrvaDateSelector(t.chooseDate);
    from->dateSelect(QDate(2024, 2, 29));
    // until is given no date, so it shows the placeholder text next to the filled-in from.
    auto *until = new OrvaDateSelector(t.chooseDate);
    for (OrvaDateSelector *selector : {from, until})
        selector->setFixedWidth(px(180));
    fields->addWidget(new OrvaLabel(t.from), 0, 0);
    fields->addWidget(from, 0, 1);
    fields->addWidget(new OrvaLabel(t.until), 1, 0);
    fields->addWidget(until, 1, 1);
    // Stretching the empty third column keeps the labels and selectors at the left.
    fields->setColumnStretch(2, 1);
    column->addLayout(fields);

    auto *calendar = new OrvaCalanderView;
    calendar->setFixedSize(px(280), px(260));
    // Selects the date on the first QCalendarWidget found inside the view; setCurrentPage then
    // shows that month.
    calendar->findChild<QCalendarWidget *>()->setSelectedDate(QDate(2024, 2, 29));
    calendar->setCurrentPage(2024, 2);
    // Dressed as in the drop-down, which takes the selector's sheet.
    calendar->setStyleSheet(getStyleSheet("component.date_selector", false)
                            + DPIinfo::getInstance().getScaledStyleSheet(
                                "OrvaCalanderView { background-color: #FFFFFF; border: 1px solid #C8D2DC; }"));
    // The calendar is added below the selectors, not as a pop-up, so it stays visible in the still
    // page.
    column->addWidget(calendar);
    return widget;
}

QWidget *pathsSection(const Texts &t)
{
    auto *widget = new QWidget;
    QVBoxLayout *column = section(widget, t.paths);
    auto *deep = new OrvaButtonPath;
    auto *shallow = new OrvaButtonPath;
    for (OrvaButtonPath *bar : {deep, shallow}) {
        // Both bars share one fixed width, so the long path and the short one are shown in the
        // same space.
        bar->setFixedWidth(px(420));
        column->addWidget(bar);
    }
    // A bar measures the width it can show when it is refreshed: once the
    // page is shown and laid out.
    QTimer::singleShot(0, deep, [deep, shallow] {
        // The timer's context is deep, so the refresh is dropped if deep is deleted before it
        // fires.
        deep->refresh("/srv/projects/2024/R&D/prototypes/sensor-array/firmware/releases");
        shallow->refresh("/vol/share/docs");
    });
    // Each bar's sigUpdatePath goes to its own slotUpdatePath, so a path the bar emits is applied
    // back to the same bar.
    QObject::connect(deep, &OrvaButtonPath::sigUpdatePath, deep, &OrvaButtonPath::slotUpdatePath);
    QObject::connect(shallow, &OrvaButtonPath::sigUpdatePath, shallow, &OrvaButtonPath::slotUpdatePath);
    return widget;
}

FileSystemTreeWidgetItem *folder(QTreeWidgetItem *parent, const QString &text, const QString &path,
                                 Qt::CheckState check)
{
    // Each call adds an item that can be checked and edited, under parent, with its check state
    // given explicitly.
    auto *item = new FileSystemTreeWidgetItem(parent);
    item->setText(0, text);
    item->setPath(path);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
    item->setCheckState(0, check);
    return item;
}

QWidget *treeSection(const Texts &t, ItemDelegate *delegate)
{
    auto *widget = new QWidget;
    QVBoxLayout *column = section(widget, t.syncFolders);
    auto *tree = new OrvaTreeWidget;
    tree->setHeaderHidden(true);
    tree->setItemDelegate(delegate);
    tree->setStyleSheet(getStyleSheet("component.tree", false) + getStyleSheet("component.scrollbar", false));
    tree->setBackgroundColor(QColor("#E6F6F2"), QColor("#F3F6F8"));
    // Room for 10 rows of 28 px plus 4 px, before scaling.
    tree->setFixedHeight(px(10 * 28 + 4));

    auto *root = tree->invisibleRootItem();
    // Partially checked because it has one checked child and one unchecked child, which shows all
    // three check states.
    FileSystemTreeWidgetItem *projects = folder(root, t.projects, "projects", Qt::PartiallyChecked);
    folder(projects, "2024", "projects/2024", Qt::Checked);
    FileSystemTreeWidgetItem *lab = folder(projects, "R&D", "projects/R&D", Qt::Unchecked);
    folder(lab, "prototypes", "projects/R&D/prototypes", Qt::Unchecked);
    folder(root, t.archive, "archive", Qt::Unchecked);
    FileSystemTreeWidgetItem *shares = folder(root, t.shared, "shares", Qt::Checked);
    folder(shares, "finance", "shares/finance", Qt::Checked);
    // A folder the user cannot choose: no check box, drawn greyed.
    auto *system = new FileSystemTreeWidgetItem(root);
    system->setText(0, t.readOnly);
    system->setPath("system");
    system->setRO(true);
    // Clearing the flag removes the check box, so this is the one item the user cannot choose.
    system->setFlags(system->flags() & ~Qt::ItemIsUserCheckable);
    FileSystemTreeWidgetItem *home = folder(root, t.home, "home", Qt::Checked);
    folder(home, "documents", "home/documents", Qt::Checked);
    // Sorting by column 0 ascending means insertion order does not decide the order shown;
    // sortItems applies it at once.
    tree->setSortingEnabled(true);
    tree->sortItems(0, Qt::AscendingOrder);
    tree->expandAll();
    // The current item is a nested, unchecked folder, so the current-row style shows on a child.
    tree->setCurrentItem(lab);
    column->addWidget(tree);
    return widget;
}

// 200 files of a project share, in a table whose name and owner share the
// free width.
QWidget *filesSection(const Texts &t)
{
    auto *widget = new QWidget;
    QVBoxLayout *column = section(widget, t.files);
    OrvaTableColumnsInfo columns;
    // The last argument is each column's share of the free width: 0.6 and 0.4 split it between
    // name and owner, and size and modified get none.
    columns.addColumn(t.name, 200, true, 0.6);
    columns.addColumn(t.owner, 120, true, 0.4);
    columns.addColumn(t.size, 80, false, 0.0);
    columns.addColumn(t.modified, 130, false, 0.0);
    auto *files = new OrvaTableWidget(columns, nullptr);
    static const char *const kinds[] = {"report", "budget", "minutes", "design", "contract", "invoice", "notes"};
    static const char *const extensions[] = {"pdf", "xlsx", "docx", "png", "pdf", "pdf", "txt"};
    static const char *const owners[] = {"Alice Berg", "Bruno Costa", "Chen Wei", "Dana Ilic", "Eli Novak"};
    QTableWidget *table = files->getTable();
    table->setRowCount(200);
    for (int row = 0; row < 200; ++row) {
        // One index picks both the kind and its extension, so the two arrays must keep the same
        // order and length.
        const int kind = row % 7;
        // For example, row 63 gives kind 0 (report, pdf), a year one below row 0's and the number
        // 63 % 50 + 1 = 14.
        table->setItem(row, 0,
                       new QTableWidgetItem(QString("%1-%2-%3.%4")
                                                .arg(kinds[kind])
                                                .arg(2024 - row / 50)
                                                .arg(row % 50 + 1, 2, 10, QChar('0'))
                                                .arg(extensions[kind])));
        table->setItem(row, 1, new QTableWidgetItem(owners[row % 5]));
        // Sizes run from 12 to 911 KB; row 30 gives 1110 % 900 + 12 = 222 KB.
        auto *size = new QTableWidgetItem(QString("%1 KB").arg((row * 37) % 900 + 12));
        size->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, 2, size);
        // Each row is 3 days older than the one before, so the 200 rows cover 597 days.
        table->setItem(row, 3, new QTableWidgetItem(QDate(2024, 12, 1).addDays(-row * 3).toString("yyyy-MM-dd")));
    }
    // A selected row shows the selection colours in the still page.
    table->selectRow(2);
    // Header of 30 plus 8 rows of 28, before scaling; the other rows are reached by scrolling.
    files->setFixedHeight(px(30 + 8 * 28));
    column->addWidget(files);
    return widget;
}

} // namespace

QMap<QString, QString> dataWidgetsCaptions(const QString &language)
{
    // Both languages use the same 23 keys; any language other than "de" gets English.
    if (language == "de") {
        return {{"today", "Heute"},
                {"accessible_calendar", "Kalender"},
                {"accessible_calendar_prev_month", "Vorheriger Monat"},
                {"accessible_calendar_next_month", "Nächster Monat"},
                {"month_jan", "Januar"},
                {"month_feb", "Februar"},
                {"month_mar", "März"},
                {"month_apr", "April"},
                {"month_may", "Mai"},
                {"month_jun", "Juni"},
                {"month_jul", "Juli"},
                {"month_aug", "August"},
                {"month_sep", "September"},
                {"month_oct", "Oktober"},
                {"month_nov", "November"},
                {"month_dec", "Dezember"},
                {"sunday", "Sonntag"},
                {"monday", "Montag"},
                {"tuesday", "Dienstag"},
                {"wednesday", "Mittwoch"},
                {"thursday", "Donnerstag"},
                {"friday", "Freitag"},
                {"saturday", "Samstag"}};
    }
    return {{"today", "Today"},
            {"accessible_calendar", "Calendar"},
            {"accessible_calendar_prev_month", "Previous month"},
            {"accessible_calendar_next_month", "Next month"},
            {"month_jan", "January"},
            {"month_feb", "February"},
            {"month_mar", "March"},
            {"month_apr", "April"},
            {"month_may", "May"},
            {"month_jun", "June"},
            {"month_jul", "July"},
            {"month_aug", "August"},
            {"month_sep", "September"},
            {"month_oct", "October"},
            {"month_nov", "November"},
            {"month_dec", "December"},
            {"sunday", "Sunday"},
            {"monday", "Monday"},
            {"tuesday", "Tuesday"},
            {"wednesday", "Wednesday"},
            {"thursday", "Thursday"},
            {"friday", "Friday"},
            {"saturday", "Saturday"}};
}

QWidget *createDataWidgetsPage(const QString &language)
{
    const Texts t = texts(language);
    auto *page = new QWidget;
    page->setObjectName("dataWidgetsPage");
    page->setStyleSheet("QWidget#dataWidgetsPage { background-color: #FFFFFF; }");
    // The tree's delegate has no parent of its own; the page keeps it.
    auto *delegate = new ItemDelegate;
    // Setting the parent here ties the delegate's lifetime to the page.
    delegate->setParent(page);

    auto *body = new QVBoxLayout(page);
    body->setContentsMargins(px(32), px(24), px(32), px(24));
    body->setSpacing(px(20));
    auto *title = new QLabel(t.title);
    title->setStyleSheet(getStyleSheet("welcome_title", false));
    body->addWidget(title);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(px(40));
    grid->setVerticalSpacing(px(24));
    // Column 0 holds the paths (row 0) and the tree (row 1), the dates span rows 0 and 1 of column
    // 1, and the files span both columns in row 2.
    grid->addWidget(pathsSection(t), 0, 0, Qt::AlignTop);
    grid->addWidget(treeSection(t, delegate), 1, 0, Qt::AlignTop);
    grid->addWidget(datesSection(t), 0, 1, 2, 1, Qt::AlignTop);
    grid->addWidget(filesSection(t), 2, 0, 1, 2);
    // Only column 0 stretches, so extra width goes to the left column and the date section keeps
    // its size.
    grid->setColumnStretch(0, 1);
    body->addLayout(grid);
    // The stretch keeps the grid at the top when the page is taller than its content.
    body->addStretch(1);
    return page;
}
