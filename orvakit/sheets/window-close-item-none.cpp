/*
 * Does nothing with either argument, so enabling the close item has no effect here.
 */
#include "sheets/window-close-item.h"

void enableWindowCloseItem(QWidget *, bool) {}
