#include "CGenerate1.h"

#include "empdupe/EmpdupeSummary.h"
#include "empdupe/GenerateEmpdupe.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

CGenerate1::CGenerate1(const Report &report, EmpdupeSummary &summary, UserDialogs &dialogs,
                       const QString &savedFilesFolder, QWidget *parent)
    : QDialog(parent), report(report), summary(summary), dialogs(dialogs), savedFilesFolder(savedFilesFolder)
{
    setWindowTitle(QStringLiteral("Tallyfen - Generate Files"));

    empdupeFile = new QPushButton(QStringLiteral("EMPDUPE File"), this);
    empdupeFile->setObjectName(QStringLiteral("empdupeFile"));
    empdupeFile->setToolTip(
        QStringLiteral("Click here to Generate the EMPDUPE.A01 file that you upload to the ATO"));
    empdupeFile->setAutoDefault(false);
    connect(empdupeFile, &QPushButton::clicked, this, &CGenerate1::onEmpdupeFile);

    summaryFile = new QPushButton(QStringLiteral("Summary of\nEMPDUPE File"), this);
    summaryFile->setObjectName(QStringLiteral("summary"));
    summaryFile->setToolTip(
        QStringLiteral("Click here to Generate a Summary.txt of all the data in the EMPDUPE.A01 file"));
    summaryFile->setAutoDefault(false);
    connect(summaryFile, &QPushButton::clicked, this, &CGenerate1::onSummary);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setToolTip(QStringLiteral("Click to close this dialog"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(empdupeFile);
    layout->addWidget(summaryFile);
    layout->addStretch();
    layout->addWidget(buttons);
}

void CGenerate1::onEmpdupeFile()
{
    GenerateEmpdupe(report, savedFilesFolder, summary, dialogs);
}

void CGenerate1::onSummary()
{
    summary.SaveEmpdupeSummary(savedFilesFolder, dialogs);
}

} // namespace tallyfen
