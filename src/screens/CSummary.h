#pragma once

#include <QDialog>

namespace tallyfen {

class UserDialogs;

// "How to use Tallyfen": the outline of the process.
class CSummary : public QDialog
{
    Q_OBJECT

public:
    CSummary(UserDialogs &dialogs, const QString &helpPage, QWidget *parent = nullptr);
};

} // namespace tallyfen
