/*
 * Installs a styled item delegate the first time the list opens, then opens it as usual.
 */
#include "protocol-combo-box.h"

#include <QStyledItemDelegate>

ProtocolComboBox::ProtocolComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void ProtocolComboBox::showPopup()
{
    if (!listStyled) {
        setItemDelegate(new QStyledItemDelegate(this));
        listStyled = true;
    }
    QComboBox::showPopup();
}
