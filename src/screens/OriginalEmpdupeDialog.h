#pragma once

#include <QDialog>

namespace tallyfen {

class Report;

// Where the payees of a Report loaded from an EMPDUPE file came from.
class OriginalEmpdupeDialog : public QDialog
{
    Q_OBJECT

public:
    OriginalEmpdupeDialog(const Report &report, QWidget *parent = nullptr);
};

} // namespace tallyfen
