/*
 * Builds the wizard step that takes a server display name and a connect key, and passes its Back
 * and Connect clicks on to the GlobalConnecter hub as signals. The constructor creates the
 * widgets, lays them out in one centred column and installs the page as event filter on both
 * boxes. fitToTexts widens the two captions together when the page is first shown.
 * showFieldWarning marks one box and places a floating warning label beside it. The next mouse
 * press in either box unmarks both boxes and hides the label again.
 */
#include "aerum-connect-page.h"

#include "global-connecter.h"
#include "link-text-label.h"
#include "page-parts.h"
#include "ui-strings.h"
#include "wizard-codes.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "services/dpi-info.h"
#include "services/style-manager.h"

using namespace PageParts;

namespace {

// Both boxes get the same fixed 314 x 32 design size, scaled for the screen, so they line up once
// their captions end at the same x.
QLineEdit *keyEdit(QWidget *parent)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    auto *edit = new QLineEdit(parent);
    applyStyle(edit, "connect_key_edit");
    edit->setFixedSize(dpi.scaled(314), dpi.scaled(32));
    edit->setContentsMargins(0, 0, 0, 0);
    return edit;
}

// Design width of both page buttons; fitToCaption widens a button whose caption needs more room.
constexpr int kButtonDesignWidth = 125;

// Back and Connect are built alike; only the string and the style sheet picked by the style key
// differ.
QPushButton *button(QWidget *parent, int stringIndex, const char *styleKey)
{
    return captionButton(parent, stringIndex, getStyleSheet(styleKey, false), kButtonDesignWidth, 36);
}

} // namespace

AerumConnectPage::AerumConnectPage(QWidget *parent)
    : FittingPage(parent)
{
    // Every widget is created in its place in reading order, which is also
    // the order of the focus chain and of the screen reader.
    const DPIinfo &dpi = DPIinfo::getInstance();
    titleLabel = new QLabel(uiString(UiText::ConnectToAerumIdentity), this);
    applyStyle(titleLabel, "aerumconnect_title");
    growWithText(titleLabel, 400, 28);
    titleLabel->setAlignment(Qt::AlignCenter);

    const QString articleLink = QStringLiteral("https://") + kKnowledgeBaseHost
                                + QStringLiteral("/Aerum/tutorial/integrate_ldap_with_aerum_identity");
    // The article link is reached with Tab and followed with Return, too.
    descriptionLabel = new LinkTextLabel(QString(), this);
    descriptionLabel->setWordWrap(true);
    applyStyle(descriptionLabel, "aerumconnect_description");
    descriptionLabel->setAlignment(Qt::AlignCenter);
    descriptionLabel->setOpenExternalLinks(true);
    growWithText(descriptionLabel, 600, 48);
    descriptionLabel->setContentsMargins(0, 0, 0, 0);
    // QString::arg fills the lowest-numbered %n marker in the translated text with the address, so
    // each language places the link itself.
    setTextLast(descriptionLabel, uiString(UiText::AerumconnectPageDesc).arg(articleLink));

    // Only the first caption is given 190 design pixels here; fitToTexts later sets both caption
    // widths from their measured text.
    serverDisplayNameLabel = fieldLabel(this, UiText::ServerDisplayName, "connect_key_label", 190);
    serverDisplayNameEdit = keyEdit(this);
    nameRequiredField(serverDisplayNameEdit, UiText::ServerDisplayName);
    connectKeyLabel = fieldLabel(this, UiText::ConnectKey, "connect_key_label");
    connectKeyEdit = keyEdit(this);
    nameRequiredField(connectKeyEdit, UiText::ConnectKey);
    pairCaptions({{serverDisplayNameLabel, serverDisplayNameEdit}, {connectKeyLabel, connectKeyEdit}});
    backButton = button(this, UiText::Back, "aerum_button_grey");
    connectButton = button(this, UiText::Connect, "aerum_button");
    setObjectNames({{serverDisplayNameEdit, "serverDisplayName"},
                    {connectKeyEdit, "connectKey"},
                    {backButton, "back"},
                    {connectButton, "connect"}});

    auto *page = new QVBoxLayout;
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addStretch();
    page->addLayout(stretchedRow(titleLabel));
    page->addSpacing(dpi.scaled(10));
    page->addLayout(stretchedRow(descriptionLabel));
    page->addSpacing(dpi.scaled(16));
    // 190 + 4 and 160 + 34 put both boxes at the same x.
    page->addLayout(stretchedRow(serverDisplayNameLabel, 4, serverDisplayNameEdit));
    page->addSpacing(dpi.scaled(8));
    page->addLayout(stretchedRow(connectKeyLabel, 34, connectKeyEdit));
    page->addSpacing(dpi.scaled(16));
    page->addLayout(stretchedRow(backButton, 12, connectButton));
    page->addStretch();

    // The page sees mouse presses in the boxes before the boxes do, so it can clear a shown
    // warning in eventFilter.
    serverDisplayNameEdit->installEventFilter(this);
    connectKeyEdit->installEventFilter(this);

    // Back emits "back" before "reset": the LDAP page is shown before the reset is sent.
    GlobalConnecter *hub = GlobalConnecter::getInstance();
    connect(backButton, &QPushButton::clicked, hub, [this] { emit sigBackToLdapInfoPage(); });
    connect(connectButton, &QPushButton::clicked, hub,
            [this] { emit sigSendConnectKeyToService(serverDisplayNameEdit->text(), connectKeyEdit->text()); });
    connect(backButton, &QPushButton::clicked, hub, [this] { emit sigSendResetLdapInfoEventToService(); });
    // Each emit on the page re-emits the hub's signal of the same name with the same arguments.
    connect(this, SIGNAL(sigSendConnectKeyToService(const QString &, const QString &)), hub,
            SIGNAL(sigSendConnectKeyToService(const QString &, const QString &)));
    connect(this, SIGNAL(sigSendResetLdapInfoEventToService()), hub, SIGNAL(sigSendResetLdapInfoEventToService()));
    connect(this, SIGNAL(sigBackToLdapInfoPage()), hub, SIGNAL(sigBackToLdapInfoPage()));

    setLayout(page);

    // The label is created after setLayout and never added to it, so it floats over the page;
    // showFieldWarning positions it.
    warningLabel = new QLabel(this);
    warningLabel->setObjectName(QStringLiteral("warning"));
    warningLabel->setAlignment(Qt::AlignCenter);
    applyStyle(warningLabel, "warning_label");
    warningLabel->setFixedHeight(dpi.scaled(32));
    warningLabel->hide();
}

void AerumConnectPage::fitToTexts()
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    // The captions differ by 30 design pixels, which their spacings make up
    // for; a caption that is longer in some language widens both alike.
    const int nameWidth = std::max(
        {dpi.scaled(190), captionWidth(serverDisplayNameLabel), captionWidth(connectKeyLabel) + dpi.scaled(30)});
    // Example at scale 1 with captions 150 and 170 wide: nameWidth = max(190, 150, 170 + 30) =
    // 200, so the name caption is 200 and the key caption 170, and both boxes start at 204.
    serverDisplayNameLabel->setFixedWidth(nameWidth);
    connectKeyLabel->setFixedWidth(nameWidth - dpi.scaled(30));
    fitToCaption(backButton, kButtonDesignWidth);
    fitToCaption(connectButton, kButtonDesignWidth);
}

void AerumConnectPage::resetFields()
{
    // A visible warning label is not hidden here; only a mouse press in a box or a new warning
    // changes it.
    connectKeyEdit->clear();
    applyStyle(connectKeyEdit, "aerumconnect_edit");
    serverDisplayNameEdit->clear();
    applyStyle(serverDisplayNameEdit, "aerumconnect_edit");
}

void AerumConnectPage::focusFirstField()
{
    serverDisplayNameEdit->setFocus(Qt::OtherFocusReason);
}

void AerumConnectPage::showFieldWarning(int field)
{
    QLineEdit *edit = nullptr;
    // The display name only ever gets the required message; the connect key gets it when empty and
    // the invalid-key message when it has text.
    int text = UiText::FieldIsRequired;
    switch (field) {
    case ConnectField::ServerDisplayName:
        edit = serverDisplayNameEdit;
        break;
    case ConnectField::ConnectKey:
        edit = connectKeyEdit;
        if (!edit->text().isEmpty())
            text = UiText::InvalidConnectKey;
        break;
    default:
        // Unknown field codes return before any widget changes.
        return;
    }
    warningLabel->setText(uiString(text));
    // The boxes stand where the fitted captions put them, also on a page
    // that has not been shown yet.
    ensureFitted();
    // Beside the box: under it, the warning would hide the buttons.
    placeWarningBeside(warningLabel, edit);
    // The warning sheet replaces the box's sheet until eventFilter restores the plain one.
    applyStyle(edit, "edit_warn");
    describeFieldWarning(edit, warningLabel->text());
    warningLabel->show();
    edit->setFocus(Qt::OtherFocusReason);
}

bool AerumConnectPage::eventFilter(QObject *object, QEvent *event)
{
    // Only presses in the two boxes count, and the filter returns false, so the press still
    // reaches the box and places the cursor.
    if ((object == serverDisplayNameEdit || object == connectKeyEdit) && event->type() == QEvent::MouseButtonPress) {
        // Both boxes are unmarked, not just the one pressed, because either may carry the warning.
        for (QLineEdit *edit : {serverDisplayNameEdit, connectKeyEdit}) {
            applyStyle(edit, "aerumconnect_edit");
            describeFieldWarning(edit);
        }
        warningLabel->hide();
    }
    return false;
}
