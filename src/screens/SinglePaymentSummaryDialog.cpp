#include "SinglePaymentSummaryDialog.h"

#include "DialogButtonRow.h"
#include "ScreenHelp.h"
#include "WindowSize.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

SinglePaymentSummaryDialog::SinglePaymentSummaryDialog(QWidget *parent) : QDialog(parent)
{
    addGuideKey(this);
    setWindowTitle(QStringLiteral("Tallyfen - Generate Single Payment Summary"));
    makeRoomForTitle(*this);

    auto *normally =
        new QLabel(QStringLiteral("Normally Payment Summaries for all Payees are generated at the end "
                                  "of the process using the Generate Files button."),
                   this);
    normally->setWordWrap(true);
    auto *single =
        new QLabel(QStringLiteral("The Payment Summary button on the Payee List screen enables you to "
                                  "generate a single Payment Summary for the selected Payee - should "
                                  "you need to."),
                   this);
    single->setWordWrap(true);

    dateEdit = new QDateEdit(QDate::currentDate(), this);
    dateEdit->setObjectName(QStringLiteral("date"));
    dateEdit->setCalendarPopup(true);
    dateEdit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dateEdit->setToolTip(QStringLiteral("Date printed on the Payment Summary"));

    auto *buttons = new DialogButtonRow(*this);
    QPushButton *ok = buttons->addOk();
    ok->setObjectName(QStringLiteral("ok"));
    ok->setToolTip(QStringLiteral("Click to choose where the Payment Summary is saved"));
    QPushButton *cancel =
        buttons->addCancel(QStringLiteral("Click to close this dialog without making a Payment Summary"));
    cancel->setObjectName(QStringLiteral("cancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(normally);
    layout->addWidget(single);
    auto *dateLabel = new QLabel(QStringLiteral("Date to be printed on this Payment Summary:"), this);
    dateLabel->setBuddy(dateEdit);
    dateEdit->setAccessibleName(QStringLiteral("Date to be printed on this Payment Summary"));
    layout->addWidget(dateLabel);
    layout->addWidget(dateEdit, 0, Qt::AlignLeft);
    layout->addWidget(buttons);
}

QDate SinglePaymentSummaryDialog::date() const
{
    return dateEdit->date();
}

std::optional<QDate> SinglePaymentSummaryDialog::ask(QWidget *parent)
{
    SinglePaymentSummaryDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.date();
}

} // namespace tallyfen
