/*
 * Builds the static page shown while the wizard initialises: a status image, a title and a
 * wrapping description, centred in one column between equal stretches.
 */
#include "init-page.h"

#include "ui-strings.h"
#include "page-parts.h"

#include <QLabel>
#include <QVBoxLayout>

#include "services/dpi-info.h"

using namespace PageParts;

namespace {

// Centred label for one UI string, sized through growWithText from 600 design pixels wide and the
// given design height.
QLabel *textLabel(QWidget *parent, int stringIndex, const char *styleKey, int height)
{
    auto *label = new QLabel(uiString(stringIndex), parent);
    applyStyle(label, styleKey);
    growWithText(label, 600, height);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

InitPage::InitPage(QWidget *parent)
    : QWidget(parent)
{
    // Created in reading order, the order of the screen reader.
    const DPIinfo &dpi = DPIinfo::getInstance();
    QLabel *image = statusImageLabel(this, "status_m_init");
    QLabel *title = textLabel(this, UiText::Initializing, "summary_success_info", 32);
    QLabel *description = textLabel(this, UiText::InitializingDesc, "welcome_description", 48);
    description->setWordWrap(true);

    // The two equal stretches split the free height between them, keeping the block vertically
    // centred.
    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addStretch(1);
    page->addLayout(alignedRow(image));
    page->addSpacing(dpi.scaled(12));
    page->addLayout(alignedRow(title));
    page->addSpacing(dpi.scaled(12));
    page->addLayout(alignedRow(description));
    page->addStretch(1);

    // Screen readers announce the page by its title and message.
    setAccessibleName(uiString(UiText::Initializing));
    setAccessibleDescription(uiString(UiText::InitializingDesc));
}
