#pragma once

#include "PayeeScreen.h"

namespace tallyfen {

class Preferences;

// The ETP payee screen: an employment termination payment.
class EtpPayeeScreen : public PayeeScreen
{
    Q_OBJECT

public:
    EtpPayeeScreen(PayeeEditing &editing, const Preferences &preferences, UserDialogs &dialogs,
                   QWidget *parent = nullptr);
};

} // namespace tallyfen
