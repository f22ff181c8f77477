#include "CFileRef1.h"

#include "checks/FieldRules.h"
#include "common/UserDialogs.h"
#include "model/Report.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tallyfen {

CFileRef1::CFileRef1(Report &report, UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), report(report), dialogs(dialogs),
      reference(new QLineEdit(report.FileReference(), this))
{
    setWindowTitle(QStringLiteral("Tallyfen - File Reference"));
    reference->setToolTip(QStringLiteral("Enter an optional File Reference for this Report"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("File Reference:"), this));
    layout->addWidget(reference);
    layout->addWidget(buttons);
}

void CFileRef1::accept()
{
    QString tidied;
    if (!fileReferenceRule(reference->text(), &tidied)) {
        dialogs.showMessage(fileReferenceMessage);
        return;
    }
    report.FileReference() = tidied;
    QDialog::accept();
}

} // namespace tallyfen
