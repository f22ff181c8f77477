#include "ChangeYearDialog.h"

#include "ScreenHelp.h"
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

ChangeYearDialog::ChangeYearDialog(QWidget *parent) : QDialog(parent)
{
    addGuideKey(this);
    setWindowTitle(QStringLiteral("Tallyfen - Choose a new Year"));
    auto *layout = new QVBoxLayout(this);
    auto addText = [&](const QString &text, bool bold = false) {
        // Shown as plain line ends, so that a screen reader never reads a carriage return.
        auto *label = new QLabel(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
        label->setWordWrap(true);
        if (bold) {
            QFont font = label->font();
            font.setBold(true);
            label->setFont(font);
        }
        layout->addWidget(label);
    };
    addText(QStringLiteral("Changing the Year ended 30 June for this Report"), true);
    addText(QStringLiteral("Once a Year is set, it cannot and should not normally be changed. "));
    addText(
        QStringLiteral("This feature has been added to allow users who want to user last year's file as a "
                       "starting point for this year's file."));
    addText(QStringLiteral("If you click OK, you will be able to select a new Year for this Report. The year "
                           "will be changed, and all "
                           "From and To dates with be changed to for each Payee in this Report to 1 July and "
                           "30 June of the selected "
                           "year. \r\n\r\nYou will then need to update any dates and amounts as required. Be "
                           "sure to select SaveAs "
                           "when saving the file, giving it a new file name."));
    addText(QStringLiteral(
        "Alternatively you could click Cancel and no changes will be made. You could then export "
        "all Payees to a spreadsheet, update all dates and amounts, create a new Report with the "
        "new Year, then import all the Payees."));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // OK sets every payee to unchecked and every period anew: Enter must not do that by accident.
    QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setDefault(true);
    cancel->setFocus();
    setMinimumWidth(480);
}

} // namespace tallyfen
