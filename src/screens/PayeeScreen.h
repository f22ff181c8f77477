#pragma once

#include "EntryField.h"
#include "app/PayeeEditing.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLabel;
class QVBoxLayout;

namespace tallyfen {

class EntryForm;
class EntryMarker;
class UserDialogs;

// What the INB, ETP and BUS payee screens share: the form laid out from the type's field table,
// the markers of the amounts and of "Ignore Warnings", the Help, Save and Close buttons, and
// Save, which hands the typed payee to PayeeEditing and shows what its rules found. A payee that
// Check All marked "Error" opens with its markers shown. The focus goes to the first field in
// error on opening and after a refused Save. Close and Esc leave the Report untouched, after
// asking whether to save what was typed.
class PayeeScreen : public QDialog
{
    Q_OBJECT

public:
    struct Texts
    {
        QString title;
        // Beside "Ignore Warnings"; the ETP screen words it a little differently.
        QString ignoreWarningsHelp;
    };

    PayeeScreen(PayeeEditing &editing, const QList<EntryGroup> &fields, const Texts &texts,
                const QString &helpPage, UserDialogs &dialogs, QWidget *parent = nullptr);

    EntryForm &form() const { return *entryForm; }

    // Save: the payee is stored and the screen closes when every rule passes.
    void save();
    // Close and Esc: a screen with typed changes asks Save, Discard or Cancel first.
    void reject() override;

    static const QString defaultIgnoreWarningsHelp;

private:
    QWidget *buildMarkerRow(const QString &ignoreWarningsHelp);
    // Marks the fields, the amount labels and "Ignore Warnings" as the verdict says.
    void showVerdict(const PayeeEditing::Verdict &verdict);

    PayeeEditing &editing;
    UserDialogs &dialogs;
    EntryForm *entryForm;
    // The texts as the screen showed them first, to tell whether anything was typed since.
    QHash<QString, QString> loadedTexts;
    QLabel *invalidAmountLabel = nullptr;
    EntryMarker *invalidAmountMarker = nullptr;
    QLabel *amountValidationLabel = nullptr;
    EntryMarker *amountValidationMarker = nullptr;
    QCheckBox *ignoreWarnings = nullptr;
    EntryMarker *ignoreWarningsMarker = nullptr;
};

} // namespace tallyfen
