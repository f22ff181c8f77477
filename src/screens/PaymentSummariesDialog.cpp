#include "PaymentSummariesDialog.h"

#include "DialogButtonRow.h"
#include "ScreenHelp.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

PaymentSummariesDialog::PaymentSummariesDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tallyfen - Payment Summaries"));
    const NamePattern initial;

    auto *heading = new QLabel(QStringLiteral("Payment Summaries"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);

    date = new QDateEdit(QDate::currentDate(), this);
    date->setObjectName(QStringLiteral("date"));
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("d/MM/yyyy"));
    date->setToolTip(QStringLiteral("Date printed on every Payment Summary"));
    date->setAccessibleName(QStringLiteral("Date to be shown on Payment Summaries"));

    prefix = new QLineEdit(initial.prefix, this);
    prefix->setObjectName(QStringLiteral("prefix"));
    prefix->setToolTip(QStringLiteral("Text at the start of every file name"));
    prefix->setAccessibleName(QStringLiteral("Filename start"));
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(prefix);
    for (size_t i = 0; i < fields.size(); ++i) {
        fields[i] = new QComboBox(this);
        fields[i]->setObjectName(QStringLiteral("field%1").arg(i + 1));
        fields[i]->addItems(PaymentSummaryName::choices());
        fields[i]->setCurrentText(initial.choices[i]);
        fields[i]->setToolTip(QStringLiteral("Payee detail to put in the file name"));
        // Named by its place in the name, never by the detail it shows.
        fields[i]->setAccessibleName(QStringLiteral("Filename field %1").arg(i + 1));
        nameRow->addWidget(fields[i]);
    }
    suffix = new QLineEdit(initial.suffix, this);
    suffix->setObjectName(QStringLiteral("suffix"));
    suffix->setToolTip(QStringLiteral("Text at the end of every file name"));
    suffix->setAccessibleName(QStringLiteral("Filename end"));
    nameRow->addWidget(suffix);
    nameRow->addWidget(new QLabel(QStringLiteral(".pdf"), this));

    auto *note =
        new QLabel(QStringLiteral("There will be an underscore between each field. Fields can be left "
                                  "blank. Duplicate filenames will have 00 to 05 appended to file name."),
                   this);
    note->setWordWrap(true);

    auto *buttons = new DialogButtonRow(*this);
    QPushButton *help = buttons->addHelpButton();
    help->setObjectName(QStringLiteral("help"));
    QPushButton *selectFolder =
        buttons->addAffirmative(QStringLiteral("Select Folder"),
                                QStringLiteral("Click to choose the folder for the Payment Summaries"));
    selectFolder->setObjectName(QStringLiteral("selectFolder"));
    buttons->setMainButton(selectFolder);
    QPushButton *cancel =
        buttons->addCancel(QStringLiteral("Click to close this dialog without making Payment Summaries"));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(help, &QPushButton::clicked, this, &PaymentSummariesDialog::helpRequested);
    addHelpKey(help);
    connect(selectFolder, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    auto *dateLabel = new QLabel(QStringLiteral("Date to be shown on Payment Summaries:"), this);
    dateLabel->setBuddy(date);
    layout->addWidget(dateLabel);
    layout->addWidget(date, 0, Qt::AlignLeft);
    auto *nameLabel = new QLabel(QStringLiteral("Filename to use for Payment Summaries:"), this);
    nameLabel->setBuddy(prefix);
    layout->addWidget(nameLabel);
    layout->addLayout(nameRow);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

BatchSettings PaymentSummariesDialog::settings() const
{
    BatchSettings chosen;
    chosen.signingDate = date->date();
    chosen.pattern.prefix = prefix->text();
    for (size_t i = 0; i < fields.size(); ++i)
        chosen.pattern.choices[i] = fields[i]->currentText();
    chosen.pattern.suffix = suffix->text();
    return chosen;
}

std::optional<BatchSettings> PaymentSummariesDialog::ask(QWidget *parent,
                                                         const std::function<void()> &showHelp)
{
    PaymentSummariesDialog dialog(parent);
    if (showHelp)
        connect(&dialog, &PaymentSummariesDialog::helpRequested, &dialog, showHelp);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.settings();
}

} // namespace tallyfen
