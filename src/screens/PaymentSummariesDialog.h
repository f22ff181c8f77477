#pragma once

#include "pdf/PaymentSummaries.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLineEdit;

namespace tallyfen {

// The Payment Summaries dialog: the date printed on the payment summaries of a batch run and
// the pattern of their file names.
class PaymentSummariesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PaymentSummariesDialog(QWidget *parent = nullptr);

    BatchSettings settings() const;

    // Shows the dialog; the settings when the user pressed "Select Folder", nothing on "Cancel".
    // showHelp runs for the "Help" button.
    static std::optional<BatchSettings> ask(QWidget *parent, const std::function<void()> &showHelp);

Q_SIGNALS:
    void helpRequested();

private:
    QDateEdit *date;
    QLineEdit *prefix;
    std::array<QComboBox *, 4> fields;
    QLineEdit *suffix;
};

} // namespace tallyfen
