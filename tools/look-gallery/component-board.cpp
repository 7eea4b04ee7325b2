/*
 * Builds one still board of the library's widgets in their looks, for screenshots and visual
 * checks. createComponentBoard stacks a heading, a button grid, a field grid, a filter bar, a
 * table and a paging bar. Each helper returns a new widget without a parent, and the layout it is
 * added to gives it one. inLook, and setDown for buttons, force hover, pressed and disabled
 * states, so the picture shows them without a pointer. The caller owns the board that is returned.
 */
#include "component-board.h"

#include "gallery-parts.h"

#include "widgets/orva-button.h"
#include "widgets/orva-check-box.h"
#include "widgets/orva-combo-box.h"
#include "widgets/orva-date-selector.h"
#include "widgets/orva-filter-bar.h"
#include "widgets/orva-paging-bar.h"
#include "widgets/orva-paging-model.h"
#include "widgets/orva-radio-button.h"
#include "widgets/orva-table-widget.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The order matches the looks caption array in buttons(), which turns a column index into a Look
// with Look(look); reordering either one mislabels the columns.
enum class Look { Normal, Hover, Pressed, Disabled };

// Hover and pressed are what the pointer would do; the style reads them
// from these flags, so the still picture shows them.
template <typename W>
W *inLook(W *widget, Look look)
{
    // WA_Hover is set in every look, so Normal and Hover differ only by the under-mouse flag.
    widget->setAttribute(Qt::WA_Hover);
    if (look == Look::Hover)
        widget->setAttribute(Qt::WA_UnderMouse);
    if (look == Look::Disabled)
        widget->setEnabled(false);
    return widget;
}

// The library's buttons by kind; the reset button, a message sheet's own,
// by its sheet.
QPushButton *button(const char *text, int kind, Look look)
{
    // A negative kind gives a plain QPushButton dressed with the reset sheet; a kind of 0 or more
    // goes to OrvaButton.
    QPushButton *button = kind >= 0 ? new OrvaButton(text, kind)
                                    : styled(new QPushButton(text), "component.reset_button");
    inLook(button, look);
    button->setFixedSize(px(100), px(32));
    // Pressed is shown through setDown, because inLook only handles hover and disabled.
    if (look == Look::Pressed)
        button->setDown(true);
    return button;
}

QWidget *buttons()
{
    // Five rows; -1 is the reset button, which is not one of OrvaButton's kinds.
    const struct
    {
        int kind;
        const char *text;
    } kinds[] = {
        {OrvaButton::Apply, "Apply"},
        {OrvaButton::Cancel, "Cancel"},
        {OrvaButton::Default, "Default"},
        {OrvaButton::Red, "Delete"},
        {-1, "Reset"},
    };
    const char *const looks[] = {"normal", "hover", "pressed", "disabled"};
    auto *board = new QWidget;
    auto *grid = new QGridLayout(board);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(px(8));
    // Row 0 holds the captions and buttons fill rows 1 to 5, giving a 6 × 4 grid with one column
    // per Look.
    for (int look = 0; look < 4; ++look)
        grid->addWidget(caption(looks[look]), 0, look, Qt::AlignHCenter);
    for (int row = 0; row < 5; ++row)
        for (int look = 0; look < 4; ++look)
            grid->addWidget(button(kinds[row].text, kinds[row].kind, Look(look)), row + 1, look);
    return board;
}

QLineEdit *lineEdit(const QString &text, Look look, bool error = false)
{
    // inLook runs before styled, so the flags are in place when the sheet is applied.
    auto *edit = styled(inLook(new QLineEdit(text), look), "component.lineedit");
    edit->setPlaceholderText("Placeholder");
    edit->setFixedSize(px(150), px(28));
    edit->setProperty("error", error);
    return edit;
}

QComboBox *comboBox(const QStringList &items, Look look)
{
    // inLook returns OrvaComboBox*, which converts implicitly to the QComboBox* kept here.
    QComboBox *box = inLook(new OrvaComboBox, look);
    box->addItems(items);
    box->setFixedSize(px(150), px(32));
    return box;
}

QWidget *dateSelector()
{
    auto *selector = new OrvaDateSelector("Choose a date");
    // A fixed date keeps the picture the same whatever day it is drawn.
    selector->dateSelect(QDate(2026, 12, 10));
    selector->setFixedWidth(px(150));
    return selector;
}

// Works for any class that can be built from a text and has setChecked; it is used here for
// OrvaCheckBox and OrvaRadioButton.
template <typename B>
B *choice(const char *text, bool checked, Look look)
{
    auto *box = inLook(new B(text), look);
    box->setChecked(checked);
    return box;
}

QWidget *fields()
{
    auto *board = new QWidget;
    auto *grid = new QGridLayout(board);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(px(8));
    // Four columns (normal, hovered, a special case, disabled) across four rows: line edits, combo
    // boxes, check boxes and radio buttons.
    grid->addWidget(lineEdit("", Look::Normal), 0, 0);
    grid->addWidget(lineEdit("Hovered", Look::Hover), 0, 1);
    // Only this sample sets the dynamic property error to true.
    grid->addWidget(lineEdit("Marked invalid", Look::Normal, true), 0, 2);
    grid->addWidget(lineEdit("Disabled", Look::Disabled), 0, 3);
    grid->addWidget(comboBox({"Every day", "Every week"}, Look::Normal), 1, 0);
    grid->addWidget(comboBox({"Hovered"}, Look::Hover), 1, 1);
    grid->addWidget(dateSelector(), 1, 2);
    grid->addWidget(comboBox({"Disabled"}, Look::Disabled), 1, 3);
    grid->addWidget(choice<OrvaCheckBox>("Check box", false, Look::Normal), 2, 0);
    grid->addWidget(choice<OrvaCheckBox>("Checked", true, Look::Normal), 2, 1);
    grid->addWidget(choice<OrvaCheckBox>("Hovered", false, Look::Hover), 2, 2);
    grid->addWidget(choice<OrvaCheckBox>("Disabled", true, Look::Disabled), 2, 3);
    grid->addWidget(choice<OrvaRadioButton>("Radio button", false, Look::Normal), 3, 0);
    grid->addWidget(choice<OrvaRadioButton>("Selected", true, Look::Normal), 3, 1);
    grid->addWidget(choice<OrvaRadioButton>("Hovered", false, Look::Hover), 3, 2);
    grid->addWidget(choice<OrvaRadioButton>("Disabled", true, Look::Disabled), 3, 3);
    return board;
}

// A list of 101 items, 25 to a page, on page 2.
QWidget *pagingBar()
{
    // The holder is the parent of both the model and the bar, so deleting the holder deletes both.
    auto *holder = new QWidget;
    auto *model = new OrvaPagingModel(25, holder);
    auto *bar = new OrvaPagingBar(model, holder);
    model->setNowPage(2);
    bar->setItemCount(101);
    bar->setFooterInfos({{"101 items", 0}, {"25 per page", 0}});
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    return holder;
}

QWidget *filterBar()
{
    auto *bar = new OrvaFilterBar;
    bar->setPlaceholderText("Filter by name");
    bar->setFixedWidth(px(300));
    return bar;
}

QWidget *table()
{
    OrvaTableColumnsInfo columns;
    // Judging by filesSection, the last argument is the column's share of the free width; here
    // only the last column takes it, all of it.
    columns.addColumn("Name", 140, true, 0.0);
    columns.addColumn("Type", 100, false, 0.0);
    columns.addColumn("Last synchronised", 160, true, 1.0);
    auto *list = new OrvaTableWidget(columns, nullptr);
    QTableWidget *table = list->getTable();
    const char *const names[] = {"Alice Berg", "Engineering", "Bruno Costa", "Helpdesk",
                                 "Chen Wei",   "Dana Ilic",   "Finance",     "Eli Novak"};
    table->setRowCount(8);
    for (int row = 0; row < 8; ++row) {
        table->setItem(row, 0, new QTableWidgetItem(names[row]));
        // row % 3 == 1 marks rows 1, 4 and 7 as groups and the rest as users.
        table->setItem(row, 1, new QTableWidgetItem(row % 3 == 1 ? "Group" : "User"));
        // The day is 10 - row % 4, padded to two digits: row 0 gives 10, row 3 gives 07, row 5
        // gives 09.
        table->setItem(row, 2, new QTableWidgetItem(QString("2026-12-%1 09:30").arg(10 - row % 4, 2, 10, QChar('0'))));
    }
    // A selected row shows the selection colours in the still picture.
    table->selectRow(2);
    list->setFixedSize(px(440), px(170));
    return list;
}

} // namespace

QWidget *createComponentBoard()
{
    auto *board = new QWidget;
    auto *layout = new QVBoxLayout(board);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(12));
    layout->addWidget(heading("Library components"));
    layout->addWidget(buttons());
    layout->addSpacing(px(8));
    layout->addWidget(fields());
    layout->addSpacing(px(8));
    layout->addWidget(filterBar());
    layout->addWidget(table());
    layout->addWidget(pagingBar());
    // The stretch keeps every part at the top when the board is taller than its content.
    layout->addStretch(1);
    return board;
}
