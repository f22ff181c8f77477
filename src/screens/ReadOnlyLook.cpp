#include "ReadOnlyLook.h"

#include <QLineEdit>
#include <QPalette>

namespace tallyfen {

void makeReadOnly(QLineEdit &box)
{
    box.setReadOnly(true);
    QPalette palette = box.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, palette.color(group, QPalette::Window));
    box.setPalette(palette);
}

} // namespace tallyfen
