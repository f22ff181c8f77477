#pragma once

#include <QDialog>

namespace tallyfen {

// Confirms that the year of a Report is to be changed; the change itself follows in the year
// choice.
class ChangeYearDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChangeYearDialog(QWidget *parent = nullptr);
};

} // namespace tallyfen
