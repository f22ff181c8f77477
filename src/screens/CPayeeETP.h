#pragma once

#include "PayeeScreen.h"

namespace tallyfen {

class Preferences;

// The ETP payee screen: an employment termination payment.
class CPayeeETP : public PayeeScreen
{
    Q_OBJECT

public:
    CPayeeETP(PayeeEditing &editing, const Preferences &preferences, UserDialogs &dialogs,
              QWidget *parent = nullptr);
};

} // namespace tallyfen
