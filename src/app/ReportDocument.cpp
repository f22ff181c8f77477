#include "ReportDocument.h"

#include "Preferences.h"
#include "RecentFiles.h"
#include "common/DamagedOriginal.h"
#include "common/FileLock.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "model/ReportFile.h"

#include <QDir>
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

ReportDocument::~ReportDocument() = default;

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
    stamp = {};
    const ReportFile::ReadResult result = ReportFile::read(path, data, dialogs, &stamp);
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
    case ReportFile::ReadResult::Refused:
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

Outcome ReportDocument::openForChange(const QString &path, UserDialogs &dialogs)
{
    auto lock = std::make_unique<FileLock>(path);
    if (!lock->acquire(dialogs))
        return Outcome::Refused;
    heldLock = std::move(lock);
    return openPath(path, dialogs);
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

// The save holds the file's lock, so that no other program saves it at the same moment; a lock
// already held since the file was read serves.
Outcome ReportDocument::writeTo(const QString &path, UserDialogs &dialogs)
{
    // A folder is refused by the save itself; it gets no lock file beside it.
    if ((heldLock && heldLock->path() == path) || QFileInfo(path).isDir())
        return writeLocked(path, dialogs);
    FileLock lock(path);
    if (!lock.acquire(dialogs))
        return Outcome::Failed;
    return writeLocked(path, dialogs);
}

bool ReportDocument::replaceChangedOnDiskAccepted(const QString &path, UserDialogs &dialogs)
{
    const FileStamp now = FileStamp::of(path);
    if (path != docPath || stamp.isEmpty() || now.isEmpty() || now == stamp)
        return true;
    return dialogs.askQuestion(
               QStringLiteral("%1 was changed by another program after it was opened here.\n\nDo you want "
                              "to save over it? The other program's changes would be lost.\n\nChoose No to "
                              "keep them; you can then save this Report under another name with Save As.")
                   .arg(QDir::toNativeSeparators(path))) == UserDialogs::Answer::Yes;
}

// A Report read only in part is saved over its file only when the user says so, and then the
// damaged file is kept beside it, so that what could not be read is not lost.
bool ReportDocument::replacePartialAccepted(const QString &path, UserDialogs &dialogs)
{
    if (!inPart || path != docPath || !QFileInfo::exists(path))
        return true;
    if (dialogs.askQuestion(QStringLiteral("The Report was read only in part, and saving it would lose "
                                           "whatever could not be read.\nDo you want to save it anyway?")) !=
        UserDialogs::Answer::Yes) {
        dialogs.showMessage(
            QStringLiteral("The Report was read only in part, so the results were not saved."));
        return false;
    }
    if (keepDamagedOriginal(path).isEmpty()) {
        dialogs.showMessage(
            QStringLiteral("The Report was not saved: a copy of the damaged file %1 could not be "
                           "made beside it.")
                .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

Outcome ReportDocument::writeLocked(const QString &path, UserDialogs &dialogs)
{
    if (!replaceChangedOnDiskAccepted(path, dialogs))
        return Outcome::Cancelled;
    if (!replacePartialAccepted(path, dialogs))
        return Outcome::Refused;
    QString error;
    if (!ReportFile::write(path, data, &error)) {
        dialogs.showMessage(error);
        return Outcome::Failed;
    }
    docPath = path;
    docTitle = QFileInfo(path).fileName();
    modified = false;
    inPart = false;
    stamp = FileStamp::of(path);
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
