#pragma once

#include "PayeeScreen.h"

namespace tallyfen {

class Preferences;

// The INB payee screen: an individual's salary, wages, allowances, lump sums and the other
// reportable amounts.
class InbPayeeScreen : public PayeeScreen
{
    Q_OBJECT

public:
    InbPayeeScreen(PayeeEditing &editing, const Preferences &preferences, UserDialogs &dialogs,
                   QWidget *parent = nullptr);
};

} // namespace tallyfen
