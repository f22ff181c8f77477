#pragma once

#include "PayerEntryDialog.h"

namespace tallyfen {

class Report;

// A new entry of the Payer List; a Report loaded from an EMPDUPE file offers that file's payer.
class AddPayerDialog : public PayerEntryDialog
{
    Q_OBJECT

public:
    AddPayerDialog(PayerMaintenance &maintenance, const Report &report, UserDialogs &dialogs,
                   const QString &helpPage, QWidget *parent = nullptr);

protected:
    PayerMaintenance::EntryResult save(PayerTexts &texts, UserDialogs &messages) override;
};

} // namespace tallyfen
