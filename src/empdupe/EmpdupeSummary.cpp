#include "EmpdupeSummary.h"

#include "SaveWholeFile.h"

namespace tallyfen {

void EmpdupeSummary::clear()
{
    head.clear();
    body.clear();
}

void EmpdupeSummary::replace(QByteArray newHead, QByteArray newBody)
{
    head = std::move(newHead);
    body = std::move(newBody);
}

Outcome EmpdupeSummary::SaveEmpdupeSummary(const QString &savedFilesFolder, UserDialogs &dialogs) const
{
    if (!isAvailable()) {
        dialogs.showMessage(
            QStringLiteral("No Summary to Print. \n\nPlease generate the EMPDUPE file first."));
        return Outcome::Refused;
    }
    FileBox box;
    box.defaultExtension = QStringLiteral("*.txt");
    box.proposedName = QStringLiteral("EMPDUPESummary");
    box.filter = QStringLiteral("EMPDUPE Summary Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    box.startFolder = savedFilesFolder;
    box.overwritePrompt = true;
    const QString path = dialogs.saveFileName(box);
    if (path.isEmpty())
        return Outcome::Cancelled;
    switch (saveWholeFile(path, {head, body})) {
    case SaveResult::Saved:
        dialogs.showMessage(QStringLiteral("Summary file saved."), UserDialogs::Icon::Information);
        return Outcome::Done;
    case SaveResult::AccessDenied:
        dialogs.showMessage(writeAccessMessage());
        break;
    case SaveResult::NotCreated:
        dialogs.showMessage(
            QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #1005a."));
        break;
    case SaveResult::WriteFailed:
        dialogs.showMessage(
            QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #1005."));
        break;
    }
    return Outcome::Failed;
}

} // namespace tallyfen
