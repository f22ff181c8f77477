#include "NameListDialog.h"

#include "ScreenHelp.h"
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

NameListDialog::NameListDialog(Kind kind, Preferences &preferences, UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), kind(kind), preferences(preferences), dialogs(dialogs)
{
    addGuideKey(this);
    const bool allowances = kind == Kind::Allowances;
    setWindowTitle(allowances ? tr("Tallyfen - Allowances") : tr("Tallyfen - Organisations"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(allowances ? tr("Frequently used Allowance names:")
                                          : tr("Frequently used Union or Professional Association names:"),
                               this);
    layout->addWidget(heading);

    auto *form = new QFormLayout;
    const auto &names = allowances ? preferences.allowances() : preferences.organisations();
    for (int i = 0; i < Preferences::ListSize; ++i) {
        auto *box = new QLineEdit(names[i], this);
        box->setToolTip(allowances ? tr("Enter an Allowance name to offer on the INB Payee screen")
                                   : tr("Enter a Union or Professional Association name to offer on the INB "
                                        "Payee screen"));
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 50);
        nameBoxes[i] = box;
        const QString name = allowances ? tr("Allowance %1").arg(i + 1) : tr("Organisation %1").arg(i + 1);
        box->setAccessibleName(name);
        form->addRow(name + u':', box);
    }
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Ok)->setToolTip(tr("Click to close this dialog and save any changes"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setToolTip(tr("Click to close this dialog without saving any changes"));
    connect(buttons, &QDialogButtonBox::accepted, this, &NameListDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &NameListDialog::reject);
    layout->addWidget(buttons);
}

void NameListDialog::accept()
{
    std::array<QString, Preferences::ListSize> names;
    for (int i = 0; i < Preferences::ListSize; ++i)
        names[i] = nameBoxes[i]->text();
    // The names stay in effect for this run either way; when the store refused them the screen
    // stays open so that the user knows and may try again.
    const bool written = kind == Kind::Allowances ? preferences.setAllowances(names, dialogs)
                                                  : preferences.setOrganisations(names, dialogs);
    if (written)
        QDialog::accept();
}

} // namespace tallyfen
