#pragma once

#include "app/Preferences.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace tallyfen {

// The Allowances and the Organisations list screens: twelve names each, offered on the INB payee
// screen. The two screens differ only in their words and in the list they keep.
class NameListDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Kind { Allowances, Organisations };

    NameListDialog(Kind kind, Preferences &preferences, UserDialogs &dialogs, QWidget *parent = nullptr);

    void accept() override;

private:
    Kind kind;
    Preferences &preferences;
    UserDialogs &dialogs;
    std::array<QLineEdit *, Preferences::ListSize> nameBoxes{};
};

} // namespace tallyfen
