/*
 * Builds a gallery page that shows the library's everyday widgets in sample states, with German
 * texts for "de" and English otherwise. createEverydayControlsPage picks the texts once and passes
 * the same Texts to each section builder. Each builder returns a new widget, and the page places
 * them in a two-column grid above a footbar. Small helpers give buttons, rows and titled columns
 * their shared sizes, all passed through px. In the users section a paging bar drives fillUsers,
 * which fills the table from the paging model's current window over 101 made-up entries.
 */
#include "everyday-controls-page.h"

#include "page-parts.h"

#include "services/dpi-info.h"
#include "services/image-manager.h"
#include "services/style-manager.h"
#include "widgets/orva-button.h"
#include "widgets/orva-check-box.h"
#include "widgets/orva-combo-box.h"
#include "widgets/orva-filter-bar.h"
#include "widgets/orva-footbar.h"
#include "widgets/orva-icon-button.h"
#include "widgets/orva-label.h"
#include "widgets/orva-line-edit.h"
#include "widgets/orva-menu.h"
#include "widgets/orva-paging-bar.h"
#include "widgets/orva-paging-model.h"
#include "widgets/orva-radio-button.h"
#include "widgets/orva-time-combo-box.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

// Sample strings of the page, filled by aggregate initialisation in declaration order. The 37
// fields must line up one to one with the 37 strings of each list in texts(), so a new field needs
// its string at the same position in both lists.
struct Texts
{
    QString title;
    QString buttons, save, cancel, testConnection, deleteServer;
    // everyHour, everyDay and manually label the three radio buttons. The three check box texts
    // stand between them and choices.
    QString choices, syncGroups, includeDisabled, keepDeleted, everyHour, everyDay, manually;
    // scheduleEntries holds several combo box entries in one string, separated by '|'.
    QString schedule, scheduleEntries, startTime, endTime, custom;
    QString edits, port, portRange, timeout, seconds;
    QString users, filterPlaceholder, filterName, filterMail, filterGroup;
    // usersCount and perPage are fixed footer texts of the paging bar. They do not follow the
    // table's data.
    QString name, type, lastSync, user, group, usersCount, perPage;
    QString help, ok;
};

// Any language other than "de", including an empty one, falls through to the English list.
Texts texts(const QString &language)
{
    if (language == "de") {
        return {
            "Alltägliche Bedienelemente",
            "Schaltflächen",
            "Speichern",
            "Abbrechen",
            "Verbindung testen",
            "Server löschen",
            "Auswahl",
            "Gruppen synchronisieren",
            "Deaktivierte Konten einbeziehen",
            "Gelöschte Benutzer behalten",
            "Stündlich",
            "Täglich",
            "Nur von Hand",
            "Zeitplan",
            "Täglich|Wöchentlich|Monatlich",
            "Beginn",
            "Ende",
            "benutzerdefiniert",
            "Eingabefelder",
            "Port",
            "1–65535",
            "Zeitlimit",
            "Sekunden",
            "Benutzer",
            "Nach Namen filtern",
            "Name",
            "E-Mail-Adresse",
            "Gruppe",
            "Name",
            "Art",
            "Zuletzt synchronisiert",
            "Benutzer",
            "Gruppe",
            "101 Einträge",
            "25 pro Seite",
            "Hilfe",
            "OK",
        };
    }
    return {
        "Everyday controls",
        "Buttons",
        "Save",
        "Cancel",
        "Test connection",
        "Delete server",
        "Choices",
        "Synchronise groups",
        "Include disabled accounts",
        "Keep deleted users",
        "Every hour",
        "Every day",
        "Manually only",
        "Schedule",
        "Every day|Every week|Every month",
        "Start",
        "End",
        "custom",
        "Line edits",
        "Port",
        "1–65535",
        "Timeout",
        "seconds",
        "Users",
        "Filter by name",
        "Name",
        "E-mail address",
        "Group",
        "Name",
        "Type",
        "Last synchronised",
        "User",
        "Group",
        "101 entries",
        "25 per page",
        "Help",
        "OK",
    };
}

// Every page button is 32 high and at least 80 wide in px units, so buttons with short labels
// still line up with longer ones.
OrvaButton *button(const QString &text, int kind, bool enabled = true)
{
    auto *button = new OrvaButton(text, kind);
    button->setFixedHeight(px(32));
    button->setMinimumWidth(px(80));
    button->setEnabled(enabled);
    return button;
}

// The row has no margins of its own and is added with addLayout, so the section's column sets the
// outer spacing.
QHBoxLayout *row(int spacing)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(spacing));
    return row;
}

// A titled column of the page; the caller fills in the rest.
QVBoxLayout *sectionColumn(QWidget *section, const QString &title)
{
    auto *column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    column->addWidget(sectionTitle(title));
    return column;
}

// Four rows: one button of each kind, then disabled buttons next to the refresh icon in three
// states, then check boxes, then radio buttons. The first enabled control in each row is the plain
// or checked case.
QWidget *buttonsSection(const Texts &t)
{
    auto *section = new QWidget;
    QVBoxLayout *column = sectionColumn(section, t.buttons);

    auto *kinds = row(8);
    kinds->addWidget(button(t.save, OrvaButton::Apply));
    kinds->addWidget(button(t.cancel, OrvaButton::Cancel));
    kinds->addWidget(button(t.testConnection, OrvaButton::Default));
    kinds->addWidget(button(t.deleteServer, OrvaButton::Red));
    kinds->addStretch(1);
    column->addLayout(kinds);

    auto *states = row(8);
    states->addWidget(button(t.save, OrvaButton::Apply, false));
    states->addWidget(button(t.cancel, OrvaButton::Cancel, false));
    // The extra space separates the disabled text buttons from the icon buttons.
    states->addSpacing(px(16));
    // The refresh picture in its normal, hover and disabled states.
    auto *normal = new OrvaIconButton(QString("bt_pagebar_refresh"));
    // A still picture of the pointer over the button.
    auto *hover = new OrvaIconButton(getGlobalImage("bt_pagebar_refresh", ImageManager::Hover));
    // WA_UnderMouse is set by hand so that the widget is drawn as hovered even though no pointer
    // is over it.
    hover->setAttribute(Qt::WA_Hover);
    hover->setAttribute(Qt::WA_UnderMouse);
    auto *disabled = new OrvaIconButton(QString("bt_pagebar_refresh"));
    disabled->setEnabled(false);
    // All three icons get the same 24 by 24 size, so the states differ only in their picture.
    for (OrvaIconButton *icon : {normal, hover, disabled}) {
        icon->setFixedSize(px(24), px(24));
        states->addWidget(icon);
    }
    states->addStretch(1);
    column->addLayout(states);

    auto *checks = row(24);
    auto *groups = new OrvaCheckBox(t.syncGroups);
    groups->setChecked(true);
    auto *keep = new OrvaCheckBox(t.keepDeleted);
    keep->setChecked(true);
    // Checked and then disabled, so the row shows the checked look in the disabled state. The
    // unchecked, enabled case is the middle box.
    keep->setEnabled(false);
    checks->addWidget(groups);
    checks->addWidget(new OrvaCheckBox(t.includeDisabled));
    checks->addWidget(keep);
    checks->addStretch(1);
    column->addLayout(checks);

    auto *radios = row(24);
    auto *daily = new OrvaRadioButton(t.everyDay);
    daily->setChecked(true);
    auto *manual = new OrvaRadioButton(t.manually);
    // The radios share one parent, so Qt's auto-exclusive behaviour keeps only daily checked among
    // the three.
    manual->setEnabled(false);
    radios->addWidget(new OrvaRadioButton(t.everyHour));
    radios->addWidget(daily);
    radios->addWidget(manual);
    radios->addStretch(1);
    column->addLayout(radios);
    return section;
}

// The list holds 48 entries at half-hour steps: minutes 0, 30 and on to 1410 give "00:00" up to
// "23:30". custom is the text of the custom row, and time is the entry shown first.
OrvaTimeComboBox *timeBox(const QString &custom, const std::string &time)
{
    auto *box = new OrvaTimeComboBox;
    box->setEditable(true);
    for (int minutes = 0; minutes < 24 * 60; minutes += 30)
        box->addItem(QTime(0, 0).addSecs(minutes * 60).toString("hh:mm"));
    box->setCustomText(custom);
    box->setMaxVisibleItems(8);
    box->setDefault("09:00");
    // "18:30" matches a list entry. "09:05" matches none, which is the case the comment in
    // choicesSection describes.
    box->setCurrentText(time);
    box->setFixedHeight(px(32));
    return box;
}

// A two-column grid: the title spans both columns, labels sit in column 0, and column 1 takes all
// extra width through its stretch.
QWidget *choicesSection(const Texts &t)
{
    auto *section = new QWidget;
    auto *grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(px(12));
    grid->setVerticalSpacing(px(10));
    grid->addWidget(sectionTitle(t.choices), 0, 0, 1, 2);

    auto *schedule = new OrvaComboBox;
    schedule->addItems(t.scheduleEntries.split('|'));
    // Index 1 is the second entry after the split, the weekly one in both languages.
    schedule->setCurrentIndex(1);
    schedule->setFixedHeight(px(32));
    grid->addWidget(new OrvaLabel(t.schedule), 1, 0);
    grid->addWidget(schedule, 1, 1);
    // A typed time that is not a half hour stands in the custom row.
    grid->addWidget(new OrvaLabel(t.startTime), 2, 0);
    grid->addWidget(timeBox(t.custom, "09:05"), 2, 1);
    grid->addWidget(new OrvaLabel(t.endTime), 3, 0);
    grid->addWidget(timeBox(t.custom, "18:30"), 3, 1);
    grid->setColumnStretch(1, 1);
    return section;
}

// Puts a line edit between two labels. The validator accepts only whole numbers from 1 to 65535.
OrvaLineEdit *labelledEdit(const QString &before, const QString &text, const QString &after)
{
    auto *edit = new OrvaLineEdit;
    edit->getPreLabel()->setText(before);
    edit->getPostLabel()->setText(after);
    edit->getLineEdit()->setText(text);
    edit->getLineEdit()->setFixedSize(px(100), px(28));
    // toInt fails on empty or non-numeric text, so isNumber is false and the value is rejected.
    // For example, "389" passes and "70000" fails because it is above 65535.
    edit->setValidator([](const QString &value) {
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        return isNumber && number >= 1 && number <= 65535;
    });
    // The error look is set once from the starting text, so the page shows the invalid case
    // without any typing.
    edit->setError(!edit->validate());
    return edit;
}

QWidget *editsSection(const Texts &t)
{
    auto *section = new QWidget;
    QVBoxLayout *column = sectionColumn(section, t.edits);
    OrvaLineEdit *const edits[] = {
        labelledEdit(t.port, "389", t.portRange),
        // Out of range: the edit wears its error look.
        labelledEdit(t.timeout, "70000", t.seconds),
    };
    // The edits stand in one column, whatever their labels' lengths.
    int labelWidth = 0;
    // The widest label must be found over all edits before any width is fixed, so measuring and
    // fixing take two separate loops.
    for (OrvaLineEdit *edit : edits)
        labelWidth = qMax(labelWidth, edit->getPreLabel()->sizeHint().width());
    for (OrvaLineEdit *edit : edits) {
        edit->getPreLabel()->setFixedWidth(labelWidth);
        column->addWidget(edit);
    }
    return section;
}

// The rows of page `page` of the 101 users.
void fillUsers(QTableWidget *table, const OrvaPagingModel &model, const Texts &t)
{
    // There are 11 first names and 10 last names. Because 11 and 10 share no factor, the name pair
    // repeats only every 110 items, so the 101 users never repeat.
    static const char *const first[] = {"Alice",  "Bruno", "Chen", "Dana",  "Eli",  "Fatima",
                                        "Gustav", "Hana",  "Ivan", "Jonas", "Katja"};
    static const char *const last[] = {"Berg",   "Costa", "Wei",  "Ilic",   "Novak",
                                       "Haddad", "Lind",  "Sato", "Petrov", "Keller"};
    const int start = model.startItem();
    // The page is clamped to the items that are left and is never negative. For example, with 101
    // items, a row limit of 25 and a start of 100, the page has 1 row.
    const int rows = qMax(0, qMin(model.rowLimit(), model.itemCount() - start));
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const int n = start + row;
        // Item n is a group when n % 7 is 3: n = 3 gives "Group 1", and n = 10 gives "Group 2" (10
        // / 7 + 1).
        const bool isGroup = n % 7 == 3;
        const QString name = isGroup ? QString("%1 %2").arg(t.group).arg(n / 7 + 1)
                                     : QString("%1 %2").arg(first[n % 11], last[n % 10]);
        table->setItem(row, 0, new QTableWidgetItem(name));
        table->setItem(row, 1, new QTableWidgetItem(isGroup ? t.group : t.user));
        // The day counts down from 10 to 07 with n % 4, and the hour runs from 08 to 16 with n %
        // 9, both padded to two digits. For example, n = 0 gives day 10 at 08:30.
        table->setItem(
            row, 2,
            new QTableWidgetItem(
                QString("2026-12-%1 %2:30").arg(10 - n % 4, 2, 10, QChar('0')).arg(8 + n % 9, 2, 10, QChar('0'))));
    }
}

QWidget *usersSection(const Texts &t)
{
    auto *section = new QWidget;
    QVBoxLayout *column = sectionColumn(section, t.users);

    auto *filter = new OrvaFilterBar;
    filter->setPlaceholderText(t.filterPlaceholder);
    filter->setFixedWidth(px(300));
    // The menu is created with the filter as its parent, so the filter bar owns it.
    auto *menu = new OrvaMenu(filter);
    menu->setStyleSheet(getStyleSheet("component.menu", false));
    for (const QString &field : {t.filterName, t.filterMail, t.filterGroup})
        menu->addAction(field)->setCheckable(true);
    // The three field actions are checkable on their own, and only the first starts checked.
    menu->actions().first()->setChecked(true);
    filter->setMenu(menu);
    column->addWidget(filter);

    // The table starts with no rows and three columns. fillUsers sets the row count on each page
    // change.
    auto *table = new QTableWidget(0, 3);
    table->setHorizontalHeaderLabels({t.name, t.type, t.lastSync});
    table->horizontalHeader()->setStyleSheet(getStyleSheet("component.table_header", false));
    table->horizontalHeader()->setFixedHeight(px(30));
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(px(28));
    table->setShowGrid(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setStyleSheet(getStyleSheet("component.table", false) + getStyleSheet("component.scrollbar", false));
    table->setColumnWidth(0, px(220));
    table->setColumnWidth(1, px(120));
    // 30 for the header plus six rows of 28, matching the header height and row size set above, so
    // six rows show at a time and the rest scroll.
    table->setFixedHeight(px(30 + 6 * 28));

    // The model and the pager are parented to section and are deleted with it. The 25 matches the
    // "25 per page" footer text.
    auto *model = new OrvaPagingModel(25, section);
    auto *pager = new OrvaPagingBar(model, section);
    pager->setItemCount(101);
    pager->setFooterInfos({{t.usersCount, 0}, {t.perPage, 0}});
    // t is copied into the lambda, so the texts outlive this function. With table as the context
    // object, the connection ends when the table is destroyed.
    QObject::connect(pager, &OrvaPagingBar::sigPageChanged, table, [table, model, t] { fillUsers(table, *model, t); });
    // Page 2, so that the window shows pages on both sides of the current one.
    model->setNowPage(2);
    pager->setItemCount(101);
    // The first page is filled by this direct call, whether or not setNowPage emitted
    // sigPageChanged.
    fillUsers(table, *model, t);
    // Row 1, the second row, is selected so the page shows the selected-row look.
    table->selectRow(1);

    auto *list = new QVBoxLayout;
    list->setSpacing(0);
    list->addWidget(table);
    list->addWidget(pager);
    column->addLayout(list);
    return section;
}

// Help sits on the left, and OK and Cancel on the right. init() is called only once all three
// widgets have been pushed.
OrvaFootbar *footbar(const Texts &t)
{
    auto *bar = new OrvaFootbar;
    bar->pushLeftWidget(button(t.help, OrvaButton::Default));
    bar->pushRightWidget(button(t.ok, OrvaButton::Apply));
    bar->pushRightWidget(button(t.cancel, OrvaButton::Cancel));
    bar->init();
    bar->setStyleSheet("OrvaFootbar { background-color: #F5F7F9; border-top: 1px solid #E1E6EB; }");
    // Lets the background and top border from the style sheet be drawn on the bar itself.
    bar->setAttribute(Qt::WA_StyledBackground);
    return bar;
}

} // namespace

// Captions for the paging bar's controls, looked up by key. Any language other than "de" gets the
// English set.
QMap<QString, QString> everydayControlsCaptions(const QString &language)
{
    if (language == "de") {
        return {{"first_page", "Erste Seite"},
                {"prev_5_pages", "Fünf Seiten zurück"},
                {"next_5_pages", "Fünf Seiten vor"},
                {"last_page", "Letzte Seite"},
                {"pagebar_refresh", "Aktualisieren"}};
    }
    return {{"first_page", "First page"},
            {"prev_5_pages", "Back five pages"},
            {"next_5_pages", "Forward five pages"},
            {"last_page", "Last page"},
            {"pagebar_refresh", "Refresh"}};
}

QWidget *createEverydayControlsPage(const QString &language)
{
    const Texts t = texts(language);
    auto *page = new QWidget;
    // The ID selector in the style sheet below matches only this object name, so the white
    // background applies to the page and not to its children.
    page->setObjectName("everydayControlsPage");
    page->setStyleSheet("QWidget#everydayControlsPage { background-color: #FFFFFF; }");
    auto *outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(px(32), px(24), px(32), px(16));
    body->setSpacing(px(20));
    auto *title = new QLabel(t.title);
    title->setStyleSheet(getStyleSheet("welcome_title", false));
    body->addWidget(title);

    auto *top = new QGridLayout;
    top->setHorizontalSpacing(px(40));
    top->setVerticalSpacing(px(20));
    // The buttons are top left, the choices top right, the edits under the choices and the users
    // under the buttons. Column stretch 3:2 gives the left column more of the extra width.
    top->addWidget(buttonsSection(t), 0, 0, Qt::AlignTop);
    top->addWidget(choicesSection(t), 0, 1, Qt::AlignTop);
    top->addWidget(editsSection(t), 1, 1, Qt::AlignTop);
    top->addWidget(usersSection(t), 1, 0);
    top->setColumnStretch(0, 3);
    top->setColumnStretch(1, 2);
    body->addLayout(top);
    // The stretch takes the spare height, which keeps the sections at the top and the footbar at
    // the bottom of the page.
    body->addStretch(1);
    outer->addLayout(body);
    outer->addWidget(footbar(t));
    return page;
}
