#pragma once

#include <QComboBox>

// The protocol choice of the LDAP form. Its list draws the items with a
// QStyledItemDelegate, so that the style sheet's item rules apply to them.
// The list is built when it first opens, not with the form: the form is
// built long before anyone opens it.
class ProtocolComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit ProtocolComboBox(QWidget *parent = nullptr);

    void showPopup() override;

private:
    bool listStyled = false;
};
