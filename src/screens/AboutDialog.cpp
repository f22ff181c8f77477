#include "AboutDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent), checkForUpdate(new QPushButton(QStringLiteral("Check for Update"), this)),
      downloadUpdate(new QPushButton(QStringLiteral("Download Update"), this)),
      visitWebsite(new QPushButton(QStringLiteral("Visit our website"), this))
{
    setWindowTitle(QStringLiteral("About Tallyfen"));
    auto *name = new QLabel(QStringLiteral("Tallyfen"), this);
    name->setFont(QFont(QStringLiteral("Arial"), 14));
    auto *version = new QLabel(QStringLiteral("Version: ") + QStringLiteral(TALLYFEN_VERSION), this);
    auto *complies =
        new QLabel(QStringLiteral("Complies with the following ATO Electronic Reporting Specifications:\n"
                                  "- PAYG Withholding Payment Summary Annual Report Version 13.0.2\n"
                                  "- Self-Printing PAYG Withholding Payment Summaries Version 5.3.1"),
                   this);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setToolTip(QStringLiteral("Click to close this dialog"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QGridLayout(this);
    layout->addWidget(name, 0, 0);
    layout->addWidget(ok, 0, 1);
    layout->addWidget(version, 1, 0);
    layout->addWidget(checkForUpdate, 1, 1);
    layout->addWidget(complies, 2, 0, 2, 1);
    layout->addWidget(downloadUpdate, 2, 1);
    layout->addWidget(visitWebsite, 3, 1);
}

} // namespace tallyfen
