#include "EmpdupeSummary.h"

#include "SaveWholeFile.h"

#include <QIODevice>

namespace tallyfen {

QByteArray EmpdupeSummary::text() const
{
    if (isEmpty())
        return {};
    QByteArray whole = head;
    SummaryText::writeBody(file, totals, [&whole](QByteArrayView piece) {
        whole.append(piece);
        return true;
    });
    return whole;
}

void EmpdupeSummary::clear()
{
    head.clear();
    file.clear();
    totals = {};
}

void EmpdupeSummary::replace(const QByteArray &newHead, const QByteArray &newFile,
                             const FileTotals &newTotals)
{
    head = newHead;
    file = newFile;
    totals = newTotals;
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
    const SaveResult saved = saveWholeFile(path, [this](QIODevice &out) {
        return writeAll(out, head) && SummaryText::writeBody(file, totals, [&out](QByteArrayView piece) {
                   return writeAll(out, piece);
               });
    });
    switch (saved) {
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
