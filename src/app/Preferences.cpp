#include "Preferences.h"

#include "common/WriteAccess.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tallyfen {

const QString Preferences::group = QStringLiteral("User Preferences");

static const char *const folderValueNames[] = {"Path Saved Reports", "Path Saved D01 Files",
                                               "Path PayerList File", "Path Payee PDF Files"};
static const char *const folderPrompts[] = {
    "Please select a folder for storing Report files:",
    "Please select a folder for saving EMPDUPE.A01 files:", "Please select a folder for the PayerList file:",
    "Please select a folder for saving Payment Summaries:"};
static const char *const folderNamesInOk[] = {
    "the Report folder, Click Browse 1", "the EMPDUPE.A01 folder, Click Browse 2",
    "the PayerList folder, Click Browse 3", "the Payment Summaries folder, Click Browse 4"};
static const char *const defaultAllowances[] = {"Fares Allowance", "Motor Vehicle Allowance",
                                                "Tool Allowance", "Travel Allowance"};

QString Preferences::valueName(Folder which)
{
    return QLatin1String(folderValueNames[which]);
}

static QString listValueName(const char *prefix, int index)
{
    return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(index + 1, 2, 10, QLatin1Char('0'));
}

static QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

Preferences::Preferences(QSettings &store)
    : settings(store), dataFolder(documentsFolder() + QStringLiteral("/Tallyfen"))
{
    settings.beginGroup(group);
    for (int i = 0; i < FolderCount; ++i)
        folders[i] = settings.value(valueName(Folder(i)), dataFolder).toString();
    confirmed = settings.value(QStringLiteral("Set"), QStringLiteral("0")).toString();
    payerListWasSaved = settings.value(QStringLiteral("Set1"), QStringLiteral("0")).toString();
    printZero = settings.value(QStringLiteral("Print Zero"), QStringLiteral("Yes")).toString();
    if (printZero.isEmpty())
        printZero = QStringLiteral("Yes");
    checkUpdates = settings.value(QStringLiteral("Check Updates"), QStringLiteral("2")).toString();
    helpAddress =
        settings
            .value(QStringLiteral("Help Page"), QStringLiteral("https://www.ostrel.com.au/tallyfen/help/"))
            .toString();
    for (int i = 0; i < ListSize; ++i) {
        allowanceNames[i] = settings
                                .value(listValueName("Allow", i),
                                       i < 4 ? QLatin1String(defaultAllowances[i]) : QLatin1String(""))
                                .toString();
        organisationNames[i] = settings.value(listValueName("Organ", i), QString()).toString();
    }
    settings.endGroup();
}

void Preferences::makeDefaultDataFolder()
{
    if (QFileInfo(dataFolder).isDir())
        return;
    const QString documents = documentsFolder();
    QDir().mkpath(documents);
    // Another run may make it at the same moment; that is as good as making it here.
    if (QDir().mkdir(dataFolder) || QFileInfo(dataFolder).isDir())
        return;
    for (QString &folder : folders)
        if (folder == dataFolder)
            folder = documents;
    dataFolder = documents;
}

void Preferences::markPayerListSaved()
{
    payerListWasSaved = QStringLiteral("1");
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("Set1"), payerListWasSaved);
    settings.endGroup();
    settings.sync();
}

Preferences::BrowseResult Preferences::browse(Folder which, UserDialogs &dialogs)
{
    if (which == PayerListFolder && payerListSaved() &&
        dialogs.askQuestion(
            QStringLiteral(
                "This will not move your existing Payer List. Before changing the Payer List location, "
                "you should export your existing Payer List. \n\nThis will allow you to later import "
                "all the Payers into another Payer List file at the new location. \n\nDo you want to "
                "proceed with changing the Payer List location?"),
            UserDialogs::Buttons::YesNo) != UserDialogs::Answer::Yes)
        return BrowseResult::Unchanged;

    // The folder box starts in the current folder, which must be there to start in.
    if (folders[which] == dataFolder)
        makeDefaultDataFolder();
    const QString chosen = dialogs.folderName(QLatin1String(folderPrompts[which]), folders[which]);
    if (chosen.isEmpty())
        return BrowseResult::Unchanged;
    switch (probeWriteAccess(chosen)) {
    case WriteAccess::Denied:
        dialogs.showMessage(
            QStringLiteral("Sorry1 - you do not seem to have write access to this \nfolder, please "
                           "try a different location."));
        return BrowseResult::Unchanged;
    case WriteAccess::Failed:
        dialogs.showMessage(
            QStringLiteral("Sorry3 - you do not seem to have write access to this \nfolder, please "
                           "try a different location."));
        return BrowseResult::Unchanged;
    case WriteAccess::Granted:
        break;
    }
    verified[which] = true;
    folders[which] = chosen;
    if (which == PayerListFolder && QFileInfo::exists(chosen + QStringLiteral("/LivePayerList.mpl"))) {
        dialogs.showMessage(
            QStringLiteral("Tallyfen will use the existing Payer List file located in this folder."),
            UserDialogs::Icon::Information);
        confirmed = QStringLiteral("1");
        return BrowseResult::ChangedToExistingPayerList;
    }
    return BrowseResult::Changed;
}

void Preferences::settleTickBoxes()
{
    checkUpdates = checkForUpdates() ? QStringLiteral("2") : QStringLiteral("1");
    printZero = printZero.isEmpty() || printZero == QLatin1String("Yes") ? QStringLiteral("Yes")
                                                                         : QStringLiteral("No");
}

void Preferences::toggleCheckUpdates()
{
    checkUpdates = checkForUpdates() ? QStringLiteral("1") : QStringLiteral("2");
}

void Preferences::togglePrintZero()
{
    printZero = printZero == QLatin1String("Yes") ? QStringLiteral("No") : QStringLiteral("Yes");
}

bool Preferences::accept(UserDialogs &dialogs)
{
    confirmed = QStringLiteral("1");
    for (int i = 0; i < FolderCount; ++i) {
        if (verified[i])
            continue;
        const WriteAccess access = probeWriteAccess(folders[i]);
        if (access != WriteAccess::Granted) {
            dialogs.showMessage(
                QStringLiteral("%1 - you do not seem to have write access to %2 to select a "
                               "different location.")
                    .arg(access == WriteAccess::Denied ? QLatin1String("Sorry1") : QLatin1String("Sorry3"),
                         QLatin1String(folderNamesInOk[i])));
            return false;
        }
        verified[i] = true;
    }
    settings.beginGroup(group);
    for (int i = 0; i < FolderCount; ++i)
        settings.setValue(valueName(Folder(i)), folders[i]);
    settings.setValue(QStringLiteral("Check Updates"), checkUpdates);
    settings.setValue(QStringLiteral("Set"), confirmed);
    settings.setValue(QStringLiteral("Print Zero"), printZero);
    settings.endGroup();
    settings.sync();
    return true;
}

bool Preferences::writeList(const char *prefix, const std::array<QString, ListSize> &names)
{
    settings.beginGroup(group);
    for (int i = 0; i < ListSize; ++i)
        settings.setValue(listValueName(prefix, i), names[i]);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool Preferences::setAllowances(const std::array<QString, ListSize> &names, UserDialogs &dialogs)
{
    allowanceNames = names;
    if (writeList("Allow", names))
        return true;
    dialogs.showMessage(QStringLiteral("An error occurred while trying to save Allowances to Registry."));
    return false;
}

bool Preferences::setOrganisations(const std::array<QString, ListSize> &names, UserDialogs &dialogs)
{
    organisationNames = names;
    if (writeList("Organ", names))
        return true;
    dialogs.showMessage(QStringLiteral("An error occurred while trying to save Organisations to Registry."));
    return false;
}

bool Preferences::askFirstRun(UserDialogs &dialogs) const
{
    if (preferencesConfirmed())
        return false;
    return dialogs.askQuestion(
               QStringLiteral(
                   "To save you having to repeat entering Payer Details, Tallyfen saves this data in a "
                   "permanent "
                   "file. \n\nTallyfen will create the PayerList file in a default location only you can "
                   "access."
                   "\n\nAlternatively you can specify a different location, especially if using a shared "
                   "PayerList file. \n\nSelect Preferences under the File menu and choose a suitable "
                   "location, or "
                   "Save the default \nprovided to prevent this pop-up at restart.  \n\nYou can also specify "
                   "default folders for other file types. \n\nDo you want to open the Preferences screen "
                   "now?"),
               UserDialogs::Buttons::YesNoCancel, UserDialogs::Icon::Information) == UserDialogs::Answer::Yes;
}

} // namespace tallyfen
