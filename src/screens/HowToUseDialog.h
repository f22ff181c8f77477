#pragma once

#include <QDialog>

namespace tallyfen {

class UserDialogs;

// "How to use Tallyfen": the outline of the process.
class HowToUseDialog : public QDialog
{
    Q_OBJECT

public:
    HowToUseDialog(UserDialogs &dialogs, const QString &helpPage, QWidget *parent = nullptr);
};

} // namespace tallyfen
