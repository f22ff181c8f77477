#pragma once

#include "common/UserDialogs.h"

#include <QString>

#include <array>

class QSettings;

namespace tallyfen {

// The per-user preferences: four working folders, the tick boxes, the allowance and
// organisation name lists and the first-run flags. Read once at start-up; written only by the
// Preferences screens, the Payer List (which records that it has been saved) and the default
// Supplier.
class Preferences
{
public:
    enum Folder { ReportsFolder, EmpdupeFolder, PayerListFolder, PdfFolder, FolderCount };
    static constexpr int ListSize = 12;
    static const QString group;

    // Reads every value with its default. The default data folder is named, not made: the
    // desktop program makes it at start-up, and a command-line call leaves the disk alone.
    explicit Preferences(QSettings &store);
    // Makes the default data folder when it is missing. When it cannot be made, the documents
    // folder itself becomes the default data folder, wherever the default stood.
    void makeDefaultDataFolder();

    QSettings &store() { return settings; }
    QString defaultDataFolder() const { return dataFolder; }

    QString folder(Folder which) const { return folders[which]; }
    bool folderVerified(Folder which) const { return verified[which]; }
    // True once the user has confirmed the Preferences (or chose a folder that already holds a
    // Payer List): the first-run prompt is not shown again. Stored as "Set".
    bool preferencesConfirmed() const { return confirmed != QLatin1String("0"); }
    // True once a Payer List has been saved in the Payer List folder: moving the folder then
    // warns that the list stays behind. Stored as "Set1".
    bool payerListSaved() const { return payerListWasSaved == QLatin1String("1"); }
    QString PrintZero() const { return printZero; }
    QString CheckUpdates() const { return checkUpdates; }
    bool printZeroes() const { return printZero == QLatin1String("Yes"); }
    bool checkForUpdates() const { return checkUpdates.isEmpty() || checkUpdates == QLatin1String("2"); }
    const std::array<QString, ListSize> &allowances() const { return allowanceNames; }
    const std::array<QString, ListSize> &organisations() const { return organisationNames; }
    // The online help page opened by Help and F1.
    QString helpPage() const { return helpAddress; }

    // Written by the Payer List after every save.
    void markPayerListSaved();

    // The Preferences screen: Browse chooses and probes one folder; the tick boxes flip their
    // values; OK probes what is not yet proved and writes the values.
    enum class BrowseResult { Unchanged, Changed, ChangedToExistingPayerList };
    BrowseResult browse(Folder which, UserDialogs &dialogs);
    // Called when the screen opens: an empty or unknown value settles to what its box shows.
    void settleTickBoxes();
    void toggleCheckUpdates();
    void togglePrintZero();
    bool accept(UserDialogs &dialogs);

    // The two list screens' OK.
    bool setAllowances(const std::array<QString, ListSize> &names, UserDialogs &dialogs);
    bool setOrganisations(const std::array<QString, ListSize> &names, UserDialogs &dialogs);

    // The first-run prompt after the main window is shown: true when the user wants the
    // Preferences screen.
    bool askFirstRun(UserDialogs &dialogs) const;

    static QString valueName(Folder which);

private:
    bool writeList(const char *prefix, const std::array<QString, ListSize> &names);

    QSettings &settings;
    QString dataFolder;
    std::array<QString, FolderCount> folders;
    std::array<bool, FolderCount> verified{};
    QString confirmed, payerListWasSaved, printZero, checkUpdates;
    QString helpAddress;
    std::array<QString, ListSize> allowanceNames;
    std::array<QString, ListSize> organisationNames;
};

} // namespace tallyfen
