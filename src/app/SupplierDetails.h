#pragma once

#include "checks/SupplierRules.h"
#include "common/UserDialogs.h"

#include <optional>

class QSettings;

namespace tallyfen {

class Report;

// What the Supplier screen does with the Report's Supplier and the default Supplier kept in the
// per-user settings. The screen edits SupplierTexts; only validated texts reach the Report.
class SupplierDetails
{
public:
    SupplierDetails(Report &report, QSettings &store);

    // The Report's Supplier as the screen shows it (the ABN grouped).
    SupplierTexts shown() const;

    // Update: validate, store the tidied texts and the snapshot. The texts come back tidied and
    // the findings name the fields to mark.
    struct Result
    {
        Outcome outcome = Outcome::Refused;
        Findings findings;
    };
    Result update(SupplierTexts &texts, UserDialogs &dialogs);
    // Close: asks when the screen differs from what was last updated. Cancelled keeps the screen
    // open; Refused means Update was chosen and failed, so the screen stays too.
    Result close(SupplierTexts &texts, UserDialogs &dialogs);

    bool loadDefault(SupplierTexts &texts, UserDialogs &dialogs) const;
    Result setAsDefault(SupplierTexts &texts, UserDialogs &dialogs);
    bool sameAsPayer(SupplierTexts &texts, UserDialogs &dialogs) const;
    void fromOriginalEmpdupe(SupplierTexts &texts) const;

    static QString defaultValueName(SupplierItem item);

    // The default Supplier from the settings, as "Load Default" reads it.
    static SupplierTexts readDefault(QSettings &store);
    // Validates texts and stores them as the Report's Supplier; for the command line.
    static SupplierValidation updateReport(Report &report, const SupplierTexts &texts);

private:
    bool differsFromSnapshot(const SupplierTexts &texts) const;

    Report &report;
    QSettings &store;
};

} // namespace tallyfen
