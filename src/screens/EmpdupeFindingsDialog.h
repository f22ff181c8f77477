#pragma once

#include "empdupe/EmpdupeValidationFiles.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace tallyfen {

class UserDialogs;

// The findings of a checked EMPDUPE file in a list that sorts by any column, with Copy and Save.
class EmpdupeFindingsDialog : public QDialog
{
    Q_OBJECT

public:
    EmpdupeFindingsDialog(const ValidatedFile &file, UserDialogs &dialogs, QWidget *parent);

    QTableView *table() const { return view; }
    QPushButton *copyButton() const { return copy; }
    QPushButton *saveButton() const { return save; }
    QPushButton *closeButton() const { return close; }

private:
    QList<EmpdupeFinding> findings;
    QTableView *view;
    QPushButton *copy;
    QPushButton *save;
    QPushButton *close;
};

} // namespace tallyfen
