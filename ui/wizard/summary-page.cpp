/*
 * Builds one of four status pages, chosen once in the constructor. Each build method starts
 * through pageLayout with the page's vertical layout, a leading stretch and the centred status
 * image, then appends a title, a description and its own extras; the constructor closes with a
 * stretch so the content sits centred. Widgets of other variants stay null. updateStatus later
 * refills the page and must be given the page's own variant, since each case touches only widgets
 * that variant built. getUrl supplies the admin portal address for the links and the approval
 * button.
 */
#include "summary-page.h"

#include "file-logger.h"
#include "global-connecter.h"
#include "link-text-label.h"
#include "page-parts.h"
#include "platform-paths.h"
#include "summary-texts.h"
#include "ui-strings.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "sheets/message-label.h"
#include "services/dpi-info.h"
#include "services/style-manager.h"

using namespace PageParts;

namespace {

// Used both when building the approval button and in fitToTexts, so widening never goes below it.
constexpr int kApproveDesignWidth = 213;

// The QVBoxLayout is installed on `page`; the image label is handed back through the
// out-parameter.
QVBoxLayout *pageLayout(QWidget *page, const char *imageName, QLabel **imageLabel)
{
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    *imageLabel = statusImageLabel(page, imageName);
    layout->addLayout(alignedRow(*imageLabel));
    return layout;
}

QVBoxLayout *layoutOf(QWidget *page)
{
    // The cast holds because every build method begins with pageLayout.
    return static_cast<QVBoxLayout *>(page->layout());
}

} // namespace

SummaryPage::SummaryPage(QWidget *parent, int variant)
    : FittingPage(parent)
{
    switch (variant) {
    case SummaryVariant::Connected:
        buildConnected();
        break;
    case SummaryVariant::ApprovalRequired:
        buildApprovalRequired();
        break;
    case SummaryVariant::Disconnected:
        buildDisconnected();
        break;
    case SummaryVariant::LdapServerOffline:
        buildLdapServerOffline();
        break;
    default:
        // An unknown variant gets no layout and no title; returning skips the lines below, which
        // use both.
        return;
    }
    // Balances the leading stretch, centring the content vertically.
    layoutOf(this)->addStretch();
    // Screen readers announce the page by its title and message.
    setAccessibleName(titleLabel->text());
    setAccessibleDescription(MessageLabel::readableText(descriptionLabel->text()));
}

QLabel *SummaryPage::addTitle(const QString &text, int height)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    auto *title = new QLabel(text, this);
    applyStyle(title, "summary_success_info");
    // Taller where a script's line is: Thai at 1.25 needs 41 of 40 pixels.
    growWithText(title, 600, height);
    // The title row is 600 design pixels wide, the height passed in: 32, or 56 for the wrapping
    // approval title.
    title->setAlignment(Qt::AlignCenter);
    layoutOf(this)->addSpacing(dpi.scaled(12));
    layoutOf(this)->addLayout(alignedRow(title));
    return title;
}

QLabel *SummaryPage::addDescription(const char *styleKey, bool withLinks)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    // Links are reached with Tab and followed with Return, too.
    QLabel *description = withLinks ? new LinkTextLabel(QString(), this) : new QLabel(this);
    applyStyle(description, styleKey);
    // Two lines of text in English; as many as a language needs.
    description->setWordWrap(true);
    // Word wrap is on before this call, so the width stays 600 and only the height grows from 48.
    growWithText(description, 600, 48);
    description->setAlignment(Qt::AlignCenter);
    description->setContentsMargins(0, 0, 0, 0);
    // Its text comes later; the sheet's font is in force for it.
    description->ensurePolished();
    layoutOf(this)->addSpacing(dpi.scaled(12));
    layoutOf(this)->addLayout(alignedRow(description));
    return description;
}

QLabel *SummaryPage::addWarning(int stringIndex)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    auto *warning = new QLabel(uiString(stringIndex), this);
    applyStyle(warning, "welcome_warning");
    warning->setFixedWidth(dpi.scaled(600));
    warning->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    warning->setWordWrap(true);
    warning->setAlignment(Qt::AlignCenter);
    // Links in these warning texts open in the browser.
    warning->setOpenExternalLinks(true);
    warning->setContentsMargins(0, 0, 0, 0);
    layoutOf(this)->addSpacing(dpi.scaled(12));
    layoutOf(this)->addLayout(alignedRow(warning));
    return warning;
}

void SummaryPage::buildConnected()
{
    pageLayout(this, "status_m_done", &imageLabel);
    titleLabel = addTitle(summaryTitle(SummaryVariant::Connected), 32);
    descriptionLabel = addDescription("welcome_description", true);
    // Links in the connected description open in the browser.
    descriptionLabel->setOpenExternalLinks(true);
    quotaLabel = addWarning(UiText::QuotaExceededDesc);
    restrictedLabel = addWarning(UiText::RestrictionModeDesc);
    setObjectNames({{descriptionLabel, "description"}, {quotaLabel, "quota"}, {restrictedLabel, "restricted"}});
    // The restricted warning starts hidden; updateStatus sets both warnings' visibility.
    restrictedLabel->hide();
}

void SummaryPage::buildApprovalRequired()
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    pageLayout(this, "status_m_staged", &imageLabel);
    // The image label gets a sheet of its own on this variant only.
    applyStyle(imageLabel, "not_approved_image");
    titleLabel = addTitle(summaryTitle(SummaryVariant::ApprovalRequired), 56);
    titleLabel->setWordWrap(true);
    descriptionLabel = addDescription("summary_staged_info");
    // The text is set once here; updateStatus leaves this variant's description as it is.
    descriptionLabel->setText(summaryDescription(SummaryVariant::ApprovalRequired, QString(), QString()));

    approveButton = captionButton(this, UiText::ApproveOnAdminPortal, getStyleSheet("aerum_button", false),
                                  kApproveDesignWidth, 36);
    approveButton->setObjectName(QStringLiteral("approve"));
    // 40 design pixels separate the description from the button.
    layoutOf(this)->addSpacing(dpi.scaled(40));
    layoutOf(this)->addLayout(alignedRow(approveButton));
}

void SummaryPage::buildDisconnected()
{
    pageLayout(this, "status_m_offline", &imageLabel);
    titleLabel = addTitle(summaryTitle(SummaryVariant::Disconnected), 32);
    descriptionLabel = addDescription("welcome_description");
    descriptionLabel->setObjectName(QStringLiteral("description"));
}

void SummaryPage::buildLdapServerOffline()
{
    pageLayout(this, "status_m_offline", &imageLabel);
    titleLabel = addTitle(summaryTitle(SummaryVariant::LdapServerOffline), 32);
    descriptionLabel = addDescription("welcome_description", true);
    // Rich text is forced so the description's link is drawn and can be activated.
    descriptionLabel->setTextFormat(Qt::RichText);
    descriptionLabel->setObjectName(QStringLiteral("description"));
    // The link edits the settings in place; it must never reach a browser.
    descriptionLabel->setOpenExternalLinks(false);
    // Any link in the text, whatever its target, emits the signal.
    connect(descriptionLabel, &QLabel::linkActivated, this, [this] { emit sigOpenEditConnectionInfo(); });
    // Relays the page's signal on to the global connecter's signal of the same name.
    connect(this, SIGNAL(sigOpenEditConnectionInfo()), GlobalConnecter::getInstance(),
            SIGNAL(sigOpenEditConnectionInfo()));
}

void SummaryPage::fitToTexts()
{
    if (approveButton)
        fitToCaption(approveButton, kApproveDesignWidth);
}

void SummaryPage::updateStatus(int variant, const QString &text, bool quotaExceeded, bool restricted)
{
    switch (variant) {
    case SummaryVariant::Connected: {
        // `text` is unused here; the description carries the portal address from getUrl.
        descriptionLabel->setText(summaryDescription(SummaryVariant::Connected, QString(), getUrl()));
        // summaryWarning yields one string; each label shows only when the result matches its own,
        // e.g. RestrictionModeDesc shows the restricted label and hides the quota label.
        const int warning = summaryWarning(quotaExceeded, restricted);
        restrictedLabel->setVisible(warning == UiText::RestrictionModeDesc);
        quotaLabel->setVisible(warning == UiText::QuotaExceededDesc);
        break;
    }
    case SummaryVariant::ApprovalRequired:
        // Rebuilt on every update, so repeated updates leave one handler.
        disconnect(approveButton, &QPushButton::clicked, nullptr, nullptr);
        // The address is read at each click, so a domain file written later is picked up.
        connect(approveButton, &QPushButton::clicked, this,
                [this] { QDesktopServices::openUrl(QUrl(getUrl(), QUrl::TolerantMode)); });
        break;
    case SummaryVariant::Disconnected:
    case SummaryVariant::LdapServerOffline:
        // `text` goes into the description along with the variant.
        descriptionLabel->setText(summaryDescription(SummaryVariant::Code(variant), text, QString()));
        break;
    default:
        break;
    }
    if (descriptionLabel)
        setAccessibleDescription(MessageLabel::readableText(descriptionLabel->text()));
}

QString SummaryPage::getUrl() const
{
    const QString url = adminPortalUrl();
    // A null string, not merely an empty one, is what gets logged; it is still returned.
    if (url.isNull())
        LOG_ERROR("getUrl: Open file %s failed", PlatformPaths::domainFile().toUtf8().constData());
    return url;
}
