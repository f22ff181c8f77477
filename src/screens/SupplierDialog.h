#pragma once

#include "app/SupplierDetails.h"

#include <QDialog>

namespace tallyfen {

class EntryForm;

// The Report's Supplier, typed or filled from the default Supplier, the Payer or the EMPDUPE
// file the payees came from. Only validated details reach the Report. Enter is "Update for this
// Report"; Esc is Close, which asks first when the screen holds changes not yet updated.
class SupplierDialog : public QDialog
{
    Q_OBJECT

public:
    SupplierDialog(Report &report, QSettings &store, UserDialogs &dialogs, const QString &helpPage,
                   QWidget *parent = nullptr);

    EntryForm &form() const { return *entryForm; }
    // True when the Report's Supplier or its snapshot differs from when the screen opened.
    bool changedReport() const;

    // Update for this Report.
    void accept() override;
    // Close.
    void reject() override;

private:
    SupplierTexts shownTexts() const;
    void showTexts(const SupplierTexts &texts);
    // Shows the tidied texts and marks the failing fields; true when the details were taken.
    bool showResult(const SupplierTexts &texts, const SupplierDetails::Result &result);

    const Report &report;
    const SupplierTexts openingSupplier;
    const std::array<QString, Report::SnapshotSize> openingSnapshot;
    SupplierDetails details;
    UserDialogs &dialogs;
    EntryForm *entryForm;
};

} // namespace tallyfen
