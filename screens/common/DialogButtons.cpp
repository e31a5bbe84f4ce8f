#include "DialogButtons.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QIcon>

namespace ui {

void plainButtons(QDialogButtonBox* box) {
    for (QAbstractButton* button : box->buttons())
        button->setIcon(QIcon());
}

} // namespace ui
