#pragma once

#include "app/PayerMaintenance.h"

#include <QDialog>

namespace tallyfen {

class EntryForm;

// What the Add and Edit Payer screens share: the Payer's fields, Help, Cancel and Save. Save
// tidies the fields, marks the failing ones before any message about them, puts the focus on the
// first, and stays open until the Payer List takes the entry.
class PayerEntryDialog : public QDialog
{
    Q_OBJECT

public:
    EntryForm &form() const { return *entryForm; }

    // Save.
    void accept() override;

protected:
    // offerOriginalEmpdupe adds "Load from original EMPDUPE", which shows the payer of the
    // EMPDUPE file the Report was loaded from.
    PayerEntryDialog(PayerMaintenance &maintenance, UserDialogs &dialogs, const QString &helpPage,
                     bool offerOriginalEmpdupe, QWidget *parent);

    // Adds or edits the entry; messages hears what the user is told.
    virtual PayerMaintenance::EntryResult save(PayerTexts &texts, UserDialogs &messages) = 0;
    void showTexts(const PayerTexts &texts);

    PayerMaintenance &maintenance;
    UserDialogs &dialogs;

private:
    EntryForm *entryForm;
};

} // namespace tallyfen
