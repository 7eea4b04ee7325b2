#pragma once

#include "wizard-codes.h"

#include <array>

class QLabel;
class QLineEdit;
class QObject;
class QWidget;

// The five LDAP settings as the form page and the edit dialog both show them:
// captions and boxes built alike, in field-code order.
namespace LdapFields {

constexpr int kCount = LdapField::Count;

using Edits = std::array<QLineEdit *, kCount>;
using Labels = std::array<QLabel *, kCount>;

// Whether `field` is one of the five codes.
bool isField(int field);

struct Field
{
    QLabel *caption;
    QLineEdit *edit;
};

// One field as children of `parent`, created caption first so that they
// follow each other in that order: a "<name>:*" caption, 160 x 32 design
// pixels, and a box styled "ldap_info_edit", 32 design pixels high, with its
// placeholder, object name and accessible name. The password box hides what
// is typed.
Field createField(QWidget *parent, int field);

bool contains(const Edits &edits, const QObject *object);

// Gives every box its plain style and description again.
void clearMarks(const Edits &edits);

} // namespace LdapFields
