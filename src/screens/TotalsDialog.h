#pragma once

#include <QDialog>

namespace tallyfen {

class Report;

// Totals: counts and sums of the Report's INB, ETP and BUS payees, checked or not.
class TotalsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TotalsDialog(const Report &report, QWidget *parent = nullptr);
};

} // namespace tallyfen
