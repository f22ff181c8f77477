#pragma once

#include "PayeeScreen.h"

namespace tallyfen {

class Preferences;

// The BUS payee screen: business and personal services income, the payee known by a TFN, or
// by an ABN under a voluntary agreement.
class BusPayeeScreen : public PayeeScreen
{
    Q_OBJECT

public:
    BusPayeeScreen(PayeeEditing &editing, const Preferences &preferences, UserDialogs &dialogs,
                   QWidget *parent = nullptr);

private:
    // "Voluntary Agreement" uses the ABN box, every other payment type the TFN box.
    void enableIdentifier();
};

} // namespace tallyfen
