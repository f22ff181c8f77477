#pragma once

#include "app/Preferences.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;

namespace tallyfen {

class FolderPathBox;
class PayerList;

// The Preferences screen: the four working folders with their Browse buttons, the two tick
// boxes and the doors to the Allowances and Organisations lists. Every rule lives in Preferences;
// the screen shows its values and passes the user's actions on.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    // payerList is reloaded when the Payer List folder moves to one that already holds a list;
    // openHelp opens the online help.
    PreferencesDialog(Preferences &preferences, UserDialogs &dialogs, PayerList *payerList,
                      std::function<void()> openHelp, QWidget *parent = nullptr);

    // The first-run prompt: while the Preferences have never been saved, offers this screen and
    // runs it on Yes. True when the screen was shown.
    static bool offerOnFirstRun(Preferences &preferences, UserDialogs &dialogs, PayerList *payerList,
                                std::function<void()> openHelp, QWidget *parent = nullptr);

    void accept() override;

private:
    void browse(Preferences::Folder which);
    void showTickBoxes();
    void editNames(bool allowances);

    Preferences &preferences;
    UserDialogs &dialogs;
    PayerList *payerList;
    std::function<void()> openHelp;
    std::array<FolderPathBox *, Preferences::FolderCount> folderBoxes{};
    QCheckBox *checkUpdatesBox = nullptr;
    QCheckBox *printZeroBox = nullptr;
};

} // namespace tallyfen
