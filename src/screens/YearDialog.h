#pragma once

#include <QDialog>

class QComboBox;

namespace tallyfen {

class Report;
class UserDialogs;

// Choosing the year ended 30 June of a Report.
class YearDialog : public QDialog
{
    Q_OBJECT

public:
    YearDialog(Report &report, UserDialogs &dialogs, const QString &helpPage, QWidget *parent = nullptr);

    void accept() override;

private:
    Report &report;
    UserDialogs &dialogs;
    QComboBox *years;
};

} // namespace tallyfen
