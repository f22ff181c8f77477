#include "OriginalEmpdupeDialog.h"

#include "ScreenHelp.h"
#include "ReadOnlyLook.h"
#include "model/Report.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tallyfen {

OriginalEmpdupeDialog::OriginalEmpdupeDialog(const Report &report, QWidget *parent) : QDialog(parent)
{
    addGuideKey(this);
    setWindowTitle(QStringLiteral("Tallyfen - Original EMPDUPE File Details"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("The data in this report was originally imported from an existing EMPDUPE File."),
        this));
    auto *form = new QFormLayout;
    // The loaded file's year, version and software product.
    const char *const labels[] = {"Year Ended 30 June:", "EMPDUPE File Version:", "Software Product:"};
    for (int i = 0; i < 3; ++i) {
        auto *box = new QLineEdit(report.EmpdupeSlots[1 + i], this);
        makeReadOnly(*box);
        form->addRow(QLatin1String(labels[i]), box);
    }
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace tallyfen
