#include "BusPayeeScreen.h"

#include "EntryForm.h"
#include "PayeeFieldTables.h"
#include "app/Preferences.h"
#include "model/PayeeCodes.h"

#include <QComboBox>

namespace tallyfen {

BusPayeeScreen::BusPayeeScreen(PayeeEditing &editing, const Preferences &preferences, UserDialogs &dialogs,
                               QWidget *parent)
    : PayeeScreen(editing, busFieldTable(),
                  {QStringLiteral("Tallyfen - Business and PS Income (BUS)"), defaultIgnoreWarningsHelp},
                  preferences.helpPage(), dialogs, parent)
{
    auto *paymentType = qobject_cast<QComboBox *>(form().input(QStringLiteral("BusPaymentType")));
    connect(paymentType, &QComboBox::currentTextChanged, this, &BusPayeeScreen::enableIdentifier);
    enableIdentifier();
}

void BusPayeeScreen::enableIdentifier()
{
    const auto *paymentType = qobject_cast<QComboBox *>(form().input(QStringLiteral("BusPaymentType")));
    const bool byAbn = paymentType->currentText() == VoluntaryAgreement;
    form().input(QStringLiteral("ABN"))->setEnabled(byAbn);
    form().input(QStringLiteral("TFN"))->setEnabled(!byAbn);
}

} // namespace tallyfen
