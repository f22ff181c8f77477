#pragma once

#include <QDialog>

namespace tallyfen {

// Confirms that the year of a Report is to be changed; the change itself follows in the year
// choice.
class ChangeYear : public QDialog
{
    Q_OBJECT

public:
    explicit ChangeYear(QWidget *parent = nullptr);
};

} // namespace tallyfen
