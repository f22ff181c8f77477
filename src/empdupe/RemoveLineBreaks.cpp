#include "RemoveLineBreaks.h"

#include "EmpdupeFileFilter.h"
#include "common/ReadWholeFile.h"
#include "common/SaveWholeFile.h"

#include <QFile>

#include <algorithm>

namespace tallyfen {

Outcome RemoveLineBreaks(UserDialogs &dialogs, const QString &startFolder)
{
    FileBox openBox;
    openBox.filter = empdupeFileFilter();
    openBox.startFolder = startFolder;
    openBox.mustExist = true;
    const QString inputPath = dialogs.openFileName(openBox);
    if (inputPath.isEmpty())
        return Outcome::Cancelled;
    FileBox saveBox;
    saveBox.defaultExtension = QStringLiteral("*.A01");
    saveBox.filter = empdupeFileFilter();
    saveBox.overwritePrompt = true;
    saveBox.startFolder = startFolder;
    const QString outputPath = dialogs.saveFileName(saveBox);
    if (outputPath.isEmpty())
        return Outcome::Cancelled;

    // Read whole before writing, so that choosing the same file for both loses nothing.
    QString refused;
    std::optional<QByteArray> read = readWholeFile(inputPath, InputLimit::empdupe, &refused);
    if (!read) {
        dialogs.showMessage(refused.isEmpty() ? QStringLiteral("ERROR: Cannot open file") : refused);
        return Outcome::Failed;
    }
    QByteArray bytes = std::move(*read);
    bytes.erase(std::remove_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }),
                bytes.end());

    switch (saveWholeFile(outputPath, [&bytes](QIODevice &out) { return writeAll(out, bytes); })) {
    case SaveResult::Saved:
        dialogs.showMessage(QStringLiteral("File Saved."), UserDialogs::Icon::Information);
        return Outcome::Done;
    case SaveResult::AccessDenied:
        dialogs.showMessage(writeAccessMessage());
        break;
    case SaveResult::NotCreated:
    case SaveResult::WriteFailed:
        dialogs.showMessage(QStringLiteral("ERROR: Cannot save file"));
        break;
    }
    return Outcome::Failed;
}

} // namespace tallyfen
