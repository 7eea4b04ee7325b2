/*
 * Builds a paging bar with first and back-five buttons, a row of numbered page buttons whose third
 * shows the current page, forward-five and last buttons, and a right-aligned footer of a refresh
 * button and text labels. Page state lives in OrvaPagingModel. setPage renumbers the buttons
 * around a page, enables the arrows and writes the page back to the model. moveToPage does the
 * same and also emits sigPageChanged, while setItemCount updates the model and redraws the stored
 * page without emitting. The constructor resets the model to page 1 with no items before building
 * the widgets.
 */
#include "widgets/orva-paging-bar.h"

#include "services/component-strings.h"
#include "services/dpi-info.h"
#include "services/style-manager.h"
#include "widgets/orva-button.h"
#include "widgets/orva-icon-button.h"
#include "widgets/orva-paging-model.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

int px(int designLength)
{
    return DPIinfo::getInstance().scaled(designLength);
}

OrvaIconButton *navigationButton(const char *image, const char *captionKey)
{
    // The button is built from the image name, and the localized caption serves as both its
    // tooltip and its accessible name.
    auto *button = new OrvaIconButton(QString(image));
    const QString caption = ComponentStrings::getInstance().getString(captionKey);
    button->setToolTip(caption);
    // The picture says nothing to a screen reader.
    button->setAccessibleName(caption);
    return button;
}

} // namespace

OrvaPagingBar::OrvaPagingBar(OrvaPagingModel *model, QWidget *parent)
    : QWidget(parent)
    , model(model)
    , firstButton(navigationButton("bt_pagebar_backend", "first_page"))
    , prevButton(navigationButton("bt_pagebar_back", "prev_5_pages"))
    , nextButton(navigationButton("bt_pagebar_next", "next_5_pages"))
    , lastButton(navigationButton("bt_pagebar_nextend", "last_page"))
{
    // The model is reset first so that setPage(1) below sees the page count for zero items.
    model->setNowPage(1);
    model->setItemCount(0);
    initializeUI();
    connectSignals();
    // setPage is used instead of moveToPage, so no sigPageChanged is emitted while constructing.
    setPage(1);
}

void OrvaPagingBar::initializeUI()
{
    mainLayout = new QHBoxLayout;
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, px(1), 0, 0);
    mainLayout->setAlignment(Qt::AlignVCenter);
    mainLayout->addSpacing(px(8));
    mainLayout->addWidget(firstButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    mainLayout->addSpacing(px(4));
    mainLayout->addWidget(prevButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    for (int i = 0; i < int(pageButtons.size()); ++i) {
        // Index 2 gets the selected style because setPage puts the current page there: button i
        // shows page - 2 + i.
        auto *button = new OrvaButton(QString(), i == 2 ? OrvaButton::SelectedPage : OrvaButton::UnselectedPage);
        button->setFixedHeight(px(24));
        button->setMinimumWidth(px(24));
        // Each button reports its index, and pageClick reads the page number back from the
        // button's text.
        connect(button, &OrvaButton::clicked, this, [this, i] { pageClick(i); });
        if (i > 0)
            mainLayout->addSpacing(px(4));
        mainLayout->addWidget(button, 0, Qt::AlignCenter);
        pageButtons[i] = button;
    }
    pageButtons[2]->setText("1");
    mainLayout->addWidget(nextButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    mainLayout->addWidget(lastButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    mainLayout->addStretch();
    mainLayout->addSpacing(px(50));

    refreshButton = new OrvaIconButton(QString("bt_pagebar_refresh"));
    refreshButton->setAccessibleName(ComponentStrings::getInstance().getString("pagebar_refresh"));
    refreshButton->setFixedSize(px(24), px(24));

    footerLayout = new QHBoxLayout;
    // Right-to-left means the refresh button, added first, sits at the far right, and later labels
    // extend leftward from it.
    footerLayout->setDirection(QBoxLayout::RightToLeft);
    footerLayout->setSpacing(px(4));
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footerLayout->addWidget(refreshButton, 0, Qt::AlignCenter);
    // Added after the stretch, so the footer is pushed to the bar's right end.
    mainLayout->addLayout(footerLayout);

    auto *border = new QWidget;
    border->setObjectName("PAGINGBARBORDER");
    border->setStyleSheet(getStyleSheet("component.paging_bar_border", false));
    border->setFixedHeight(px(32));
    border->setLayout(mainLayout);

    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(border);
}

void OrvaPagingBar::connectSignals()
{
    connect(refreshButton, &OrvaIconButton::clicked, this, &OrvaPagingBar::sigRefresh);
    connect(firstButton, &OrvaIconButton::clicked, this, &OrvaPagingBar::first_page);
    connect(lastButton, &OrvaIconButton::clicked, this, &OrvaPagingBar::last_page);
    connect(nextButton, &OrvaIconButton::clicked, this, &OrvaPagingBar::next_5_page);
    connect(prevButton, &OrvaIconButton::clicked, this, &OrvaPagingBar::prev_5_page);
}

void OrvaPagingBar::setPage(int page)
{
    const int pages = model->pageCount();
    for (int i = 0; i < int(pageButtons.size()); ++i) {
        // Example: page 7 of 20 shows 5, 6, 7, 8, 9 from index 0; on page 1, indices 0 and 1 fall
        // below 1 and are blanked and disabled.
        const int shown = page - 2 + i;
        const bool exists = shown >= 1 && shown <= pages;
        pageButtons[i]->setText(exists ? QString::number(shown) : QStringLiteral(" "));
        pageButtons[i]->setEnabled(exists);
    }
    // When the model reports no pages, every arrow is disabled on page 1.
    nextButton->setEnabled(page < pages);
    lastButton->setEnabled(page < pages);
    firstButton->setEnabled(page != 1);
    prevButton->setEnabled(page != 1);
    // The model's current page is written last, so nowPage matches what the buttons show.
    model->setNowPage(page);
}

void OrvaPagingBar::moveToPage(int page)
{
    setPage(page);
    emit sigPageChanged();
}

void OrvaPagingBar::setItemCount(int count)
{
    model->setItemCount(count);
    // The stored page is redrawn against the new page count, and no sigPageChanged is emitted.
    setPage(model->nowPage());
}

void OrvaPagingBar::reset()
{
    moveToPage(1);
}

void OrvaPagingBar::pageClick(int index)
{
    bool isNumber = false;
    // A blank button's text fails toInt, which leaves isNumber false.
    const int page = pageButtons[index]->text().toInt(&isNumber);
    // A blank button stands for no page; it is disabled, so only a
    // programmatic click could come from it.
    if (isNumber)
        moveToPage(page);
}

void OrvaPagingBar::first_page()
{
    moveToPage(1);
}

void OrvaPagingBar::prev_5_page()
{
    // Clamped at 1: page 3 moves to 1, page 9 moves to 4.
    moveToPage(qMax(1, model->nowPage() - 5));
}

void OrvaPagingBar::next_5_page()
{
    // Clamped at the last page: page 18 of 20 moves to 20.
    moveToPage(qMin(model->pageCount(), model->nowPage() + 5));
}

void OrvaPagingBar::last_page()
{
    moveToPage(model->pageCount());
}

void OrvaPagingBar::setRefreshButtonHidden(bool hidden)
{
    refreshButton->setHidden(hidden);
}

void OrvaPagingBar::setFooterText(const QString &text)
{
    // Width 0 means the label keeps no fixed width.
    setFooterInfo({text, 0});
}

void OrvaPagingBar::setFooterInfo(const PagingFooterInfo &info)
{
    setFooterInfos({info});
}

void OrvaPagingBar::setFooterInfos(const std::vector<PagingFooterInfo> &infos)
{
    // Existing labels are reused for the first entries; only their text changes, and their width
    // changes only when the entry gives a nonzero one.
    for (int i = 0; i < int(infos.size()); ++i) {
        const PagingFooterInfo &info = infos[i];
        if (i < footerLabels.size()) {
            footerLabels[i]->setText(info.text);
            if (info.width != 0)
                footerLabels[i]->setFixedWidth(px(info.width));
            continue;
        }
        auto *label = new QLabel(info.text);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFixedHeight(px(24));
        if (info.width != 0)
            label->setFixedWidth(px(info.width));
        // Only a newly created first label gets the rightmost style, and only if the refresh
        // button is hidden at that moment; reused labels keep the style they were given.
        const bool rightmost = i == 0 && refreshButton->isHidden();
        label->setStyleSheet(
            getStyleSheet(rightmost ? "component.paging_bar_rightmost_label" : "component.paging_bar_label", false));
        auto *separator = new QLabel;
        separator->setFixedSize(px(1), px(24));
        separator->setStyleSheet("QLabel {background: rgba(171,181,194,0.20);}");
        // The separator is added before its label, so in the right-to-left footer it sits on the
        // label's right, between the label and the refresh button or the previous label.
        footerLayout->addWidget(separator, 0, Qt::AlignVCenter);
        footerLayout->addWidget(label, 0, Qt::AlignVCenter);
        footerLabels.append(label);
        footerSeparators.append(separator);
    }
    // Labels beyond the new count are removed from the end, together with their separators, so
    // both lists keep equal length.
    while (footerLabels.size() > int(infos.size())) {
        // Deleting a widget also takes it out of the layout.
        delete footerLabels.takeLast();
        delete footerSeparators.takeLast();
    }
}
