#pragma once

#include "common/FileStamp.h"
#include "common/UserDialogs.h"

#include <QString>

#include <memory>

namespace tallyfen {

class FileLock;
class PayerList;
class Preferences;
class RecentFiles;
class Report;

// Stands for the open Report towards the user: its path, title and modified flag, and the
// New, Open, Save and Save As commands. The Report data itself lives in the Report object.
class ReportDocument
{
public:
    static const QString untitled;

    // Without preferences the file boxes start in the toolkit's folder and opening a Report
    // skips the Payer check.
    ReportDocument(Report &report, RecentFiles *recentFiles = nullptr, Preferences *preferences = nullptr,
                   PayerList *payerList = nullptr);
    ~ReportDocument();

    Report &report() { return data; }
    const Report &report() const { return data; }
    QString title() const { return docTitle; }
    QString path() const { return docPath; }
    bool isModified() const { return modified; }
    void setModified(bool on = true) { modified = on; }
    // True when the last open stopped early and the user was warned.
    bool openedInPart() const { return inPart; }

    Outcome newReport(UserDialogs &dialogs);
    Outcome open(UserDialogs &dialogs);
    // Opens a known path (recent file); asks about unsaved changes first.
    Outcome openRecent(const QString &path, UserDialogs &dialogs);
    // Opens a path without asking, as at start-up from the command line.
    Outcome openPath(const QString &path, UserDialogs &dialogs);
    // Opens a path for a read-change-save: the file stays locked against other writers until
    // the document is destroyed, so that nobody changes it between the read and the save.
    Outcome openForChange(const QString &path, UserDialogs &dialogs);
    Outcome save(UserDialogs &dialogs);
    Outcome saveAs(UserDialogs &dialogs);
    // Asked before the program closes; false when the user cancelled or the save failed.
    bool saveModifiedBeforeClose(UserDialogs &dialogs);

private:
    Outcome askToSaveChanges(UserDialogs &dialogs);
    Outcome saveWithName(const QString &proposedName, UserDialogs &dialogs);
    Outcome writeTo(const QString &path, UserDialogs &dialogs);
    Outcome writeLocked(const QString &path, UserDialogs &dialogs);
    bool replaceChangedOnDiskAccepted(const QString &path, UserDialogs &dialogs);
    bool replacePartialAccepted(const QString &path, UserDialogs &dialogs);
    QString reportsFolder() const;

    Report &data;
    RecentFiles *recentFiles;
    Preferences *preferences;
    PayerList *payerList;
    QString docTitle = untitled;
    QString docPath;
    bool modified = false;
    bool inPart = false;
    // The file as it was read or last saved, to notice when someone else saved over it.
    FileStamp stamp;
    std::unique_ptr<FileLock> heldLock;
};

} // namespace tallyfen
