#pragma once

#include "transfer/PayeeColumns.h"

#include <QDialog>

namespace tallyfen {

class PayeeTypeChoice;
class UserDialogs;

// The Add Payee chooser: a payment summary type, then "Manually Add One" or "Tab Delimited
// Import". Without a chosen type either button says so and the chooser stays open.
class AddPayeeDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Way { ManualEntry, TabDelimitedImport };
    struct Choice
    {
        Way way;
        PayeeFileType type;
    };

    AddPayeeDialog(UserDialogs &dialogs, const QString &helpPage, QWidget *parent = nullptr);

    // What the user chose; valid after the dialog was accepted.
    Choice choice() const { return chosen; }

private:
    void choose(Way way);

    UserDialogs &dialogs;
    PayeeTypeChoice *types;
    Choice chosen{Way::ManualEntry, PayeeFileType::INB};
};

} // namespace tallyfen
