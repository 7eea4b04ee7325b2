/*
 * Builds a frameless modal dialog in which the five LDAP settings are edited on a white card and
 * sent to the GlobalConnecter hub. The constructor creates the fields through LdapFields and
 * stacks them on the card with a warning row and a button bar. It then sizes the card and the
 * dialog once from the finished layout. setLdapInfo fills the boxes; OK emits sigApplyEditLdapInfo
 * with their texts and the stored protocol flag, while Cancel rejects. showFieldWarning and a
 * mouse press in any box both go through clearWarnings, so at most one box is marked at a time.
 */
#include "edit-connection-info-dialog.h"

#include "global-connecter.h"
#include "ui-strings.h"
#include "ldap-fields.h"
#include "page-help.h"
#include "page-parts.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "services/dpi-info.h"
#include "services/style-manager.h"

using namespace PageParts;

namespace {

// Scaled like every other size, so that at a high DPI factor the buttons'
// captions keep their proportion to the form's text.
const char *const kButtonShape =
    "QPushButton { border-radius: 16px; font-family: 'Roboto'; font-size: 13px; font-weight: 600; }";

// Indents a widget by 24 design pixels on both sides, the card's inner margin for every row.
QHBoxLayout *cardRow(QWidget *widget)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(dpi.scaled(24), 0, dpi.scaled(24), 0);
    row->addWidget(widget);
    return row;
}

// Caption, then 34 design pixels of space, then the box, which takes the rest of the row's width.
QHBoxLayout *fieldRow(QLabel *label, QLineEdit *edit)
{
    QHBoxLayout *row = cardRow(label);
    row->addSpacing(DPIinfo::getInstance().scaled(34));
    row->addWidget(edit);
    return row;
}

// The button is fitted at once rather than on first show: the dialog is no FittingPage, so its
// buttons measure their captions while it is being built.
QPushButton *cardButton(QWidget *parent, int stringIndex, const char *styleKey)
{
    const QString sheet = getStyleSheet(styleKey, false) + DPIinfo::getInstance().getScaledStyleSheet(kButtonShape);
    QPushButton *button = captionButton(parent, stringIndex, sheet, 100, 32);
    fitToCaption(button, 100);
    return button;
}

} // namespace

EditConnectionInfoDialog::EditConnectionInfoDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    const DPIinfo &dpi = DPIinfo::getInstance();
    // With a translucent background only the card and its shadow are painted; the outer margins
    // are the dialog's transparent edge.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowModality(Qt::ApplicationModal);
    // Frameless: no title bar gives the window its name.
    setAccessibleName(uiString(UiText::EditConnectionInfo));

    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("EditConnectionInfoCard"));
    card->setStyleSheet(QStringLiteral(
        "QFrame#EditConnectionInfoCard { background-color: white; border-radius: 8px; border: 1px solid #DCDFE3; }"));
    card->setFixedWidth(dpi.scaled(600));
    addCardShadow(card, 16);

    // The card's widgets are created on it in reading order, which is also
    // the order of the focus chain and of the screen reader.
    titleLabel = new QLabel(uiString(UiText::EditConnectionInfo), card);
    titleLabel->setStyleSheet(
        dpi.getScaledStyleSheet(QStringLiteral("font-family: 'Roboto'; font-size: 17px; font-weight: 600;")));
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    descriptionLabel = new QLabel(uiString(UiText::EditConnectionInfoDesc), card);
    applyStyle(descriptionLabel, "ldap_info_label");
    descriptionLabel->setWordWrap(true);
    descriptionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The boxes take the rest of their rows.
    LdapFields::Labels labels{};
    LdapFields::Edits edits{};
    // Fields are created in field-code order, so edits[field] and labels[field] hold the widgets
    // for that code.
    for (int field = 0; field < LdapFields::kCount; ++field) {
        const LdapFields::Field created = LdapFields::createField(card, field);
        labels[field] = created.caption;
        edits[field] = created.edit;
    }
    hostEdit = edits[LdapField::Host];
    baseDnEdit = edits[LdapField::BaseDn];
    bindDnEdit = edits[LdapField::BindDn];
    passwordEdit = edits[LdapField::Password];
    portEdit = edits[LdapField::Port];
    hostLabel = labels[LdapField::Host];
    baseDnLabel = labels[LdapField::BaseDn];
    bindDnLabel = labels[LdapField::BindDn];
    passwordLabel = labels[LdapField::Password];
    portLabel = labels[LdapField::Port];
    // Captions are aligned once here, at build time, with 160 design pixels as their design width.
    alignCaptions({hostLabel, baseDnLabel, bindDnLabel, passwordLabel, portLabel}, 160);
    pairCaptions({{hostLabel, hostEdit},
                  {baseDnLabel, baseDnEdit},
                  {bindDnLabel, bindDnEdit},
                  {passwordLabel, passwordEdit},
                  {portLabel, portEdit}});

    // The dialog only ever shows the required-field message, so its text is set once here.
    warningLabel = new QLabel(uiString(UiText::FieldIsRequired), card);
    warningLabel->setObjectName(QStringLiteral("warning"));
    warningLabel->setAlignment(Qt::AlignCenter);
    applyStyle(warningLabel, "warning_label");
    // At least one line of its text: a Thai line is taller than 24.
    warningLabel->ensurePolished();
    warningLabel->setFixedHeight(qMax(dpi.scaled(24), warningLabel->sizeHint().height()));
    // The row keeps its height while hidden, so the buttons never move.
    QSizePolicy keepSpace = warningLabel->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    warningLabel->setSizePolicy(keepSpace);
    warningLabel->hide();
    auto *warningRow = new QHBoxLayout;
    warningRow->setSpacing(0);
    warningRow->setContentsMargins(0, 0, 0, 0);
    warningRow->addStretch();
    warningRow->addWidget(warningLabel);
    warningRow->addStretch();

    // The bar is 60 design pixels high, with the buttons bottom-aligned 14 above its lower edge
    // and 20 from its right.
    auto *buttonBar = new QWidget(card);
    cancelButton = cardButton(buttonBar, UiText::BtnCancel, "aerum_button_grey");
    okButton = cardButton(buttonBar, UiText::BtnOk, "aerum_button");
    setObjectNames({{cancelButton, "cancel"}, {okButton, "ok"}});
    buttonBar->setFixedHeight(dpi.scaled(60));
    auto *buttons = new QHBoxLayout(buttonBar);
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, dpi.scaled(20), dpi.scaled(14));
    buttons->addStretch();
    buttons->addWidget(cancelButton, 0, Qt::AlignBottom);
    buttons->addSpacing(dpi.scaled(12));
    buttons->addWidget(okButton, 0, Qt::AlignBottom);

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setSpacing(0);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->addSpacing(dpi.scaled(20));
    cardLayout->addLayout(cardRow(titleLabel));
    cardLayout->addSpacing(dpi.scaled(20));
    cardLayout->addLayout(cardRow(descriptionLabel));
    cardLayout->addSpacing(dpi.scaled(16));
    cardLayout->addLayout(fieldRow(hostLabel, hostEdit));
    cardLayout->addSpacing(dpi.scaled(6));
    cardLayout->addLayout(fieldRow(baseDnLabel, baseDnEdit));
    cardLayout->addSpacing(dpi.scaled(6));
    cardLayout->addLayout(fieldRow(bindDnLabel, bindDnEdit));
    cardLayout->addSpacing(dpi.scaled(6));
    cardLayout->addLayout(fieldRow(passwordLabel, passwordEdit));
    cardLayout->addSpacing(dpi.scaled(6));
    cardLayout->addLayout(fieldRow(portLabel, portEdit));
    cardLayout->addSpacing(dpi.scaled(4));
    cardLayout->addLayout(warningRow);
    // The stretch takes any height the card has beyond its content, which keeps the button bar at
    // the bottom.
    cardLayout->addStretch();
    cardLayout->addWidget(buttonBar);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(dpi.scaled(24), dpi.scaled(24), dpi.scaled(24), dpi.scaled(24));
    outer->addWidget(card);

    // A description that wraps to more lines in some language makes the
    // card, and the dialog round it, taller rather than pushing the buttons
    // off the card.
    ensurePolished();
    // Example at scale 1: a layout that needs 400 pixels at the card's 600 width gives a card 400
    // high and a dialog 648 x 448; a shorter layout still gets 370 and 648 x 418.
    const int cardHeight = qMax(dpi.scaled(370), cardLayout->totalHeightForWidth(card->width()));
    card->setFixedHeight(cardHeight);
    setFixedSize(dpi.scaled(648), cardHeight + 2 * dpi.scaled(24));

    // Return in a box applies the settings; left to itself the dialog would
    // make Cancel, its first button, the default and throw the edits away.
    // Set once the button belongs to the dialog, which keeps the default.
    okButton->setDefault(true);

    // Every box reports its mouse presses to eventFilter before handling them.
    for (QLineEdit *edit : fieldEdits())
        edit->installEventFilter(this);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // OK sends the edited values but does not close the dialog; in the shown code only Cancel
    // closes it, by rejecting.
    connect(okButton, &QPushButton::clicked, this, [this] {
        emit sigApplyEditLdapInfo(hostEdit->text(), baseDnEdit->text(), bindDnEdit->text(), passwordEdit->text(),
                                  portEdit->text(), isLdaps);
    });
    connect(this,
            SIGNAL(sigApplyEditLdapInfo(const QString &, const QString &, const QString &, const QString &,
                                        const QString &, const bool)),
            GlobalConnecter::getInstance(),
            SIGNAL(sigApplyEditLdapInfo(const QString &, const QString &, const QString &, const QString &,
                                        const QString &, const bool)));
    // The help shown for this dialog is the LDAP settings topic.
    PageHelp::install(this, [] { return QString::fromLatin1(PageHelp::kLdapSettings); });
}

// The array order matches the field codes, which showFieldWarning relies on when it indexes the
// array by code.
LdapFields::Edits EditConnectionInfoDialog::fieldEdits() const
{
    return {hostEdit, baseDnEdit, bindDnEdit, passwordEdit, portEdit};
}

// The password is never filled in: its box is emptied and must be typed again. There is no
// protocol control here; ldaps is kept and sent back unchanged with OK.
void EditConnectionInfoDialog::setLdapInfo(const QString &host, const QString &basedn, const QString &binddn,
                                           const QString &port, bool ldaps)
{
    hostEdit->setText(host);
    baseDnEdit->setText(basedn);
    bindDnEdit->setText(binddn);
    portEdit->setText(port);
    passwordEdit->clear();
    isLdaps = ldaps;
    clearWarnings();
}

void EditConnectionInfoDialog::setBusy(bool busy)
{
    // Both buttons are disabled together, so neither OK nor Cancel can be clicked while busy.
    okButton->setEnabled(!busy);
    cancelButton->setEnabled(!busy);
}

void EditConnectionInfoDialog::showFieldWarning(int field)
{
    // Clearing first leaves at most one box marked; an unknown code leaves every box cleared.
    clearWarnings();
    if (!LdapFields::isField(field))
        return;
    QLineEdit *edit = fieldEdits()[field];
    applyStyle(edit, "edit_warn");
    describeFieldWarning(edit, warningLabel->text());
    warningLabel->show();
    edit->setFocus(Qt::OtherFocusReason);
}

void EditConnectionInfoDialog::focusFirstField()
{
    hostEdit->setFocus(Qt::OtherFocusReason);
}

void EditConnectionInfoDialog::clearWarnings()
{
    LdapFields::clearMarks(fieldEdits());
    warningLabel->hide();
}

bool EditConnectionInfoDialog::eventFilter(QObject *object, QEvent *event)
{
    // A press in any box clears the mark, and returning false lets the box still receive the
    // press.
    if (event->type() == QEvent::MouseButtonPress && LdapFields::contains(fieldEdits(), object))
        clearWarnings();
    return false;
}
