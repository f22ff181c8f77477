#include "ReportDocument.h"

#include "Preferences.h"
#include "RecentFiles.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "model/ReportFile.h"

#include <QFileInfo>

namespace tallyfen {

const QString ReportDocument::untitled = QStringLiteral("Untitled");

static const QString reportFilterOpen = QStringLiteral("Tallyfen Files: (*.tlyf)|*.tlyf||");
static const QString reportFilterSave = QStringLiteral("Tallyfen Files (*.tlyf)|*.tlyf|");

ReportDocument::ReportDocument(Report &report, RecentFiles *recentFiles, Preferences *preferences,
                               PayerList *payerList)
    : data(report), recentFiles(recentFiles), preferences(preferences), payerList(payerList)
{
}

QString ReportDocument::reportsFolder() const
{
    return preferences ? preferences->folder(Preferences::ReportsFolder) : QString();
}

Outcome ReportDocument::askToSaveChanges(UserDialogs &dialogs)
{
    if (!modified)
        return Outcome::Done;
    const auto answer = dialogs.askQuestion(
        QStringLiteral(
            "Changes have not been saved. Do you want save this Report before opening a new Report?"),
        UserDialogs::Buttons::YesNoCancel);
    if (answer == UserDialogs::Answer::Cancel)
        return Outcome::Cancelled;
    if (answer == UserDialogs::Answer::Yes)
        return save(dialogs);
    modified = false;
    return Outcome::Done;
}

Outcome ReportDocument::newReport(UserDialogs &dialogs)
{
    const Outcome asked = askToSaveChanges(dialogs);
    if (asked != Outcome::Done)
        return asked;
    data.reset();
    docTitle = untitled;
    docPath.clear();
    modified = false;
    return Outcome::Done;
}

Outcome ReportDocument::open(UserDialogs &dialogs)
{
    const Outcome asked = askToSaveChanges(dialogs);
    if (asked != Outcome::Done)
        return asked;
    FileBox box;
    box.defaultExtension = QStringLiteral("tlyf");
    box.filter = reportFilterOpen;
    box.startFolder = reportsFolder();
    box.mustExist = true;
    const QString path = dialogs.openFileName(box);
    if (path.isEmpty())
        return Outcome::Cancelled;
    return openPath(path, dialogs);
}

Outcome ReportDocument::openRecent(const QString &path, UserDialogs &dialogs)
{
    const Outcome asked = askToSaveChanges(dialogs);
    if (asked != Outcome::Done)
        return asked;
    return openPath(path, dialogs);
}

Outcome ReportDocument::openPath(const QString &path, UserDialogs &dialogs)
{
    data.reset();
    modified = false;
    docTitle = QFileInfo(path).fileName();
    docPath = path;
    const ReportFile::ReadResult result = ReportFile::read(path, data, dialogs);
    inPart = result == ReportFile::ReadResult::LoadedInPart;
    switch (result) {
    case ReportFile::ReadResult::Loaded:
    case ReportFile::ReadResult::LoadedInPart:
        if (payerList && preferences)
            payerList->checkReportPayer(data, preferences->folder(Preferences::PayerListFolder), dialogs);
        if (recentFiles)
            recentFiles->add(path);
        return Outcome::Done;
    case ReportFile::ReadResult::WrongFormat:
        data.reset();
        docTitle = QStringLiteral("untitled");
        docPath.clear();
        return Outcome::Refused;
    case ReportFile::ReadResult::CannotOpen:
        break;
    }
    if (recentFiles)
        recentFiles->remove(path);
    dialogs.showMessage(QStringLiteral("error on file open"));
    data.reset();
    docTitle = untitled;
    docPath.clear();
    return Outcome::Failed;
}

Outcome ReportDocument::save(UserDialogs &dialogs)
{
    if (docPath.isEmpty())
        return saveWithName(QString(), dialogs);
    return writeTo(docPath, dialogs);
}

Outcome ReportDocument::saveAs(UserDialogs &dialogs)
{
    return saveWithName(QFileInfo(docPath).fileName(), dialogs);
}

Outcome ReportDocument::saveWithName(const QString &proposedName, UserDialogs &dialogs)
{
    FileBox box;
    box.defaultExtension = QStringLiteral("tlyf");
    box.proposedName = proposedName;
    box.filter = reportFilterSave;
    box.startFolder = reportsFolder();
    box.overwritePrompt = true;
    const QString path = dialogs.saveFileName(box);
    if (path.isEmpty())
        return Outcome::Cancelled;
    return writeTo(path, dialogs);
}

Outcome ReportDocument::writeTo(const QString &path, UserDialogs &dialogs)
{
    QString error;
    if (!ReportFile::write(path, data, &error)) {
        dialogs.showMessage(error);
        return Outcome::Failed;
    }
    docPath = path;
    docTitle = QFileInfo(path).fileName();
    modified = false;
    if (recentFiles)
        recentFiles->add(path);
    return Outcome::Done;
}

bool ReportDocument::saveModifiedBeforeClose(UserDialogs &dialogs)
{
    if (!modified)
        return true;
    const auto answer = dialogs.askQuestion(QStringLiteral("Save changes to %1?").arg(docTitle),
                                            UserDialogs::Buttons::YesNoCancel);
    if (answer == UserDialogs::Answer::Cancel)
        return false;
    if (answer == UserDialogs::Answer::No)
        return true;
    return save(dialogs) == Outcome::Done;
}

} // namespace tallyfen
