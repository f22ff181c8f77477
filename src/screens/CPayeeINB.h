#pragma once

#include "PayeeScreen.h"

namespace tallyfen {

class Preferences;

// The INB payee screen: an individual's salary, wages, allowances, lump sums and the other
// reportable amounts.
class CPayeeINB : public PayeeScreen
{
    Q_OBJECT

public:
    CPayeeINB(PayeeEditing &editing, const Preferences &preferences, UserDialogs &dialogs,
              QWidget *parent = nullptr);
};

} // namespace tallyfen
