#pragma once

#include <QDate>
#include <QDialog>

#include <optional>

class QDateEdit;

namespace tallyfen {

// Asks for the date printed on a single payee's payment summary.
class SinglePaymentSummaryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SinglePaymentSummaryDialog(QWidget *parent = nullptr);

    QDate date() const;

    // Shows the dialog; the date on "OK", nothing on "Cancel".
    static std::optional<QDate> ask(QWidget *parent);

private:
    QDateEdit *dateEdit;
};

} // namespace tallyfen
