/*
 * Creates the caption and box for each LDAP setting from one table, so the form page and the edit
 * dialog build them alike. It also offers helpers that find a box among the edits and unmark every
 * box.
 */
#include "ldap-fields.h"

#include "ui-strings.h"
#include "page-parts.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "services/dpi-info.h"

namespace LdapFields {

namespace {

// Placeholders are examples of our choosing, not values sent anywhere.
struct FieldLook
{
    const char *objectName;
    const char *placeholder;
    int caption;
    const char *captionStyle;
};

// Indexed by field code: each row must sit at its code's position, with Host first and Port last.
const FieldLook kLooks[kCount] = {
    {"host", "192.168.1.10", UiText::LdapLocalIp, "ldap_info_label"},
    {"basedn", "dc=example,dc=corp,dc=local", UiText::Basedn, "ldap_info_label"},
    {"binddn", "cn=administrator,dc=test,dc=us", UiText::Binddn, "ldap_info_label"},
    {"password", "", UiText::BinddnPassword, "connect_key_label"},
    {"port", "389", UiText::Port, "ldap_info_label"},
};

} // namespace

bool isField(int field)
{
    // Relies on the codes running without gaps from Host to Port.
    return field >= LdapField::Host && field <= LdapField::Port;
}

Field createField(QWidget *parent, int field)
{
    // There is no range check here: field must already be a valid code, as isField tests.
    const FieldLook &look = kLooks[field];
    QLabel *caption = PageParts::fieldLabel(parent, look.caption, look.captionStyle);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(look.objectName));
    PageParts::applyStyle(edit, "ldap_info_edit");
    edit->setFixedHeight(DPIinfo::getInstance().scaled(32));
    edit->setContentsMargins(0, 0, 0, 0);
    edit->setPlaceholderText(QString::fromLatin1(look.placeholder));
    PageParts::nameRequiredField(edit, look.caption);
    // Only the password box masks its text, and its placeholder is empty.
    if (field == LdapField::Password)
        edit->setEchoMode(QLineEdit::Password);
    return {caption, edit};
}

bool contains(const Edits &edits, const QObject *object)
{
    // Compares pointers only, so a match means the object is one of these exact boxes.
    return std::find(edits.begin(), edits.end(), object) != edits.end();
}

void clearMarks(const Edits &edits)
{
    for (QLineEdit *edit : edits) {
        PageParts::applyStyle(edit, "ldap_info_edit");
        PageParts::describeFieldWarning(edit);
    }
}

} // namespace LdapFields
