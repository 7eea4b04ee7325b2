/*
 * Builds the wizard page where the LDAP server's host, base DN, bind DN, password, protocol and
 * port are entered and sent to the GlobalConnecter hub on Next. The five text boxes come from
 * LdapFields, and a protocol combo is created between password and port. All of them are laid out
 * as caption-and-box rows in one centred column. fitToTexts aligns the captions on first show;
 * showFieldWarning floats a warning label beside one marked box, and a mouse press in any box
 * unmarks all of them. The page also filters the combo's events to switch its hover style and to
 * update the port placeholder.
 */
#include "ldap-info-page.h"

#include "global-connecter.h"
#include "ui-strings.h"
#include "ldap-fields.h"
#include "page-parts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "services/dpi-info.h"
#include "services/style-manager.h"

using namespace PageParts;

namespace {

// The leading spaces indent the item text inside the combo; the accessible text has them trimmed,
// while isLdaps compares against the untrimmed string.
const QString kLdapItem = QStringLiteral("  LDAP");
const QString kLdapsItem = QStringLiteral("  LDAPS");
// Design width of Next; fitToCaption widens it for a longer caption.
constexpr int kNextDesignWidth = 125;

} // namespace

LDAPInfoPage::LDAPInfoPage(QWidget *parent)
    : FittingPage(parent)
{
    // Every widget is created in its place in reading order, which is also
    // the order of the focus chain and of the screen reader.
    const DPIinfo &dpi = DPIinfo::getInstance();
    titleLabel = new QLabel(uiString(UiText::ConnectToAerumLdapServer), this);
    applyStyle(titleLabel, "welcome_title");
    growWithText(titleLabel, 400, 28);
    titleLabel->setAlignment(Qt::AlignCenter);

    // Keeps its row free for a description; it is given no text.
    descriptionLabel = new QLabel(this);
    applyStyle(descriptionLabel, "welcome_description");
    descriptionLabel->setFixedSize(dpi.scaled(600), dpi.scaled(32));
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setAlignment(Qt::AlignCenter);
    descriptionLabel->setOpenExternalLinks(true);
    descriptionLabel->setContentsMargins(0, 0, 0, 0);

    LdapFields::Labels labels{};
    LdapFields::Edits edits{};
    // Fields are made one at a time so the combo's caption and box can be created between the
    // password and port fields, which keeps creation order equal to reading order.
    const auto addField = [this, &labels, &edits](int field) {
        const LdapFields::Field created = LdapFields::createField(this, field);
        labels[field] = created.caption;
        edits[field] = created.edit;
    };
    for (int field : {LdapField::Host, LdapField::BaseDn, LdapField::BindDn, LdapField::Password})
        addField(field);
    protocolLabel = fieldLabel(this, UiText::Protocol, "ldap_info_label");
    protocolCombo = new QComboBox(this);
    addField(LdapField::Port);

    hostLabel = labels[LdapField::Host];
    baseDnLabel = labels[LdapField::BaseDn];
    bindDnLabel = labels[LdapField::BindDn];
    passwordLabel = labels[LdapField::Password];
    portLabel = labels[LdapField::Port];

    hostEdit = edits[LdapField::Host];
    baseDnEdit = edits[LdapField::BaseDn];
    bindDnEdit = edits[LdapField::BindDn];
    passwordEdit = edits[LdapField::Password];
    portEdit = edits[LdapField::Port];
    // Every box gets the same 314 design pixels as the protocol combo, so all right edges line up.
    for (QLineEdit *edit : edits)
        edit->setFixedWidth(dpi.scaled(314));

    protocolCombo->addItems({kLdapItem, kLdapsItem});
    for (int item = 0; item < protocolCombo->count(); ++item)
        protocolCombo->setItemData(item, protocolCombo->itemText(item).trimmed(), Qt::AccessibleTextRole);
    protocolCombo->setAccessibleName(uiString(UiText::Protocol));
    pairCaptions({{hostLabel, hostEdit},
                  {baseDnLabel, baseDnEdit},
                  {bindDnLabel, bindDnEdit},
                  {passwordLabel, passwordEdit},
                  {protocolLabel, protocolCombo},
                  {portLabel, portEdit}});
    // A styled item delegate lets the popup's items follow the combo's style sheet.
    protocolCombo->setItemDelegate(new QStyledItemDelegate(protocolCombo));
    applyStyle(protocolCombo, "protocol_combobox");
    protocolCombo->setFixedSize(dpi.scaled(314), dpi.scaled(32));
    protocolCombo->setContentsMargins(0, 0, 0, 0);
    // Hover events drive the hover sheet below.
    protocolCombo->setAttribute(Qt::WA_Hover);

    protocolCombo->setObjectName(QStringLiteral("protocol"));

    nextButton = captionButton(this, UiText::Next, getStyleSheet("aerum_button", false), kNextDesignWidth, 36);
    nextButton->setObjectName(QStringLiteral("next"));

    auto *page = new QVBoxLayout;
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addStretch();
    page->addLayout(stretchedRow(titleLabel));
    page->addSpacing(dpi.scaled(4));
    page->addLayout(stretchedRow(descriptionLabel));
    page->addSpacing(dpi.scaled(16));
    page->addLayout(stretchedRow(hostLabel, 34, hostEdit));
    page->addSpacing(dpi.scaled(6));
    page->addLayout(stretchedRow(baseDnLabel, 34, baseDnEdit));
    page->addSpacing(dpi.scaled(6));
    page->addLayout(stretchedRow(bindDnLabel, 34, bindDnEdit));
    page->addSpacing(dpi.scaled(6));
    page->addLayout(stretchedRow(passwordLabel, 34, passwordEdit));
    page->addSpacing(dpi.scaled(6));
    page->addLayout(stretchedRow(protocolLabel, 34, protocolCombo));
    page->addSpacing(dpi.scaled(6));
    page->addLayout(stretchedRow(portLabel, 34, portEdit));
    page->addSpacing(dpi.scaled(16));
    page->addLayout(stretchedRow(nextButton));
    page->addStretch();

    // The boxes and the combo all report to eventFilter: for the combo it handles hover, focus and
    // paint, and for the boxes only mouse presses.
    for (QLineEdit *edit : fieldEdits())
        edit->installEventFilter(this);
    protocolCombo->installEventFilter(this);

    GlobalConnecter *hub = GlobalConnecter::getInstance();
    // The protocol is sent as a flag that is true only when the combo shows the LDAPS item.
    connect(nextButton, &QPushButton::clicked, hub, [this] {
        emit sigSendLDAPInfoToService(hostEdit->text(), baseDnEdit->text(), bindDnEdit->text(), passwordEdit->text(),
                                      portEdit->text(), isLdaps());
    });
    connect(this,
            SIGNAL(sigSendLDAPInfoToService(const QString &, const QString &, const QString &, const QString &,
                                            const QString &, const bool)),
            hub,
            SIGNAL(sigSendLDAPInfoToService(const QString &, const QString &, const QString &, const QString &,
                                            const QString &, const bool)));

    setLayout(page);

    // Created after setLayout and kept out of it, so the warning floats over the form;
    // placeWarningBeside positions it.
    warningLabel = new QLabel(uiString(UiText::FieldIsRequired), this);
    warningLabel->setObjectName(QStringLiteral("warning"));
    warningLabel->setAlignment(Qt::AlignCenter);
    applyStyle(warningLabel, "warning_label");
    warningLabel->hide();
}

void LDAPInfoPage::fitToTexts()
{
    // Six captions, the protocol caption included, share one width based on 160 design pixels, so
    // every box and the combo start at the same x.
    alignCaptions({hostLabel, baseDnLabel, bindDnLabel, passwordLabel, protocolLabel, portLabel}, 160);
    fitToCaption(nextButton, kNextDesignWidth);
    // The label first takes its text's width and then a fixed height of 32 design pixels.
    warningLabel->adjustSize();
    warningLabel->setFixedHeight(DPIinfo::getInstance().scaled(32));
}

LdapFields::Edits LDAPInfoPage::fieldEdits() const
{
    return {hostEdit, baseDnEdit, bindDnEdit, passwordEdit, portEdit};
}

bool LDAPInfoPage::isLdaps() const
{
    // This is an exact match with the padded item text, so any other item counts as plain LDAP.
    return protocolCombo->currentText() == kLdapsItem;
}

void LDAPInfoPage::focusFirstField()
{
    hostEdit->setFocus(Qt::OtherFocusReason);
}

void LDAPInfoPage::hideWarning()
{
    LdapFields::clearMarks(fieldEdits());
    warningLabel->hide();
}

// The protocol choice and a visible warning are left as they are; only the boxes are emptied and
// unmarked.
void LDAPInfoPage::resetFields()
{
    for (QLineEdit *edit : fieldEdits())
        edit->clear();
    LdapFields::clearMarks(fieldEdits());
}

void LDAPInfoPage::showFieldWarning(int field)
{
    // Marks from earlier calls stay until a mouse press in a box clears all of them; unknown codes
    // change nothing.
    if (!LdapFields::isField(field))
        return;
    applyStyle(fieldEdits()[field], "edit_warn");
    QLineEdit *edit = fieldEdits()[field];
    // The boxes stand where the fitted captions put them, also on a page
    // that has not been shown yet.
    ensureFitted();
    // Beside the box rather than over the next one, in every language.
    placeWarningBeside(warningLabel, edit);
    describeFieldWarning(edit, warningLabel->text());
    warningLabel->show();
    edit->setFocus(Qt::OtherFocusReason);
}

bool LDAPInfoPage::eventFilter(QObject *object, QEvent *event)
{
    // The filter returns false for every combo event, so the combo still handles each one after
    // the filter reacts.
    if (object == protocolCombo) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            // The hover sheet is appended to the base sheet, so only the rules it sets change.
            protocolCombo->setStyleSheet(getStyleSheet("protocol_combobox", false)
                                         + getStyleSheet("protocol_combobox_hover", false));
            break;
        case QEvent::HoverLeave:
        case QEvent::FocusIn:
            // Leaving the combo or giving it focus restores the base sheet.
            applyStyle(protocolCombo, "protocol_combobox");
            break;
        case QEvent::Paint:
            // The combo repaints on every change of selection, so the hint follows at once.
            portEdit->setPlaceholderText(protocolCombo->currentText() == kLdapItem ? QStringLiteral("389")
                                                                                   : QStringLiteral("636"));
            break;
        default:
            break;
        }
        return false;
    }
    // A press in any of the five boxes unmarks all of them and hides the warning.
    if (event->type() == QEvent::MouseButtonPress && LdapFields::contains(fieldEdits(), object))
        hideWarning();
    return false;
}
