#include "EmpdupeValidationFiles.h"

#include "EmpdupeFileFilter.h"
#include "common/ReadWholeFile.h"
#include "common/SaveWholeFile.h"

namespace tallyfen {

std::optional<ValidatedFile> ValidateEmpdupeFile(UserDialogs &dialogs)
{
    FileBox box;
    box.title = QStringLiteral("Validate an EMPDUPE file");
    box.defaultExtension = QStringLiteral("*.*");
    box.filter = empdupeFileFilter();
    box.mustExist = true;
    const QString path = dialogs.openFileName(box);
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes) {
        dialogs.showMessage(QStringLiteral("ERROR: Cannot open file"));
        return std::nullopt;
    }
    return ValidatedFile{path, validateEmpdupe(*bytes)};
}

Outcome SaveEmpdupeFindings(const QList<EmpdupeFinding> &findings, UserDialogs &dialogs)
{
    FileBox box;
    box.defaultExtension = QStringLiteral("*.txt");
    box.proposedName = QStringLiteral("EMPDUPE findings");
    box.filter = QStringLiteral("Text Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    box.overwritePrompt = true;
    const QString path = dialogs.saveFileName(box);
    if (path.isEmpty())
        return Outcome::Cancelled;
    const QByteArray text = findingsText(findings).toUtf8();
    switch (saveWholeFile(path, [&text](QIODevice &out) { return writeAll(out, text); })) {
    case SaveResult::Saved:
        return Outcome::Done;
    case SaveResult::AccessDenied:
        dialogs.showMessage(writeAccessMessage());
        break;
    case SaveResult::NotCreated:
    case SaveResult::WriteFailed:
        dialogs.showMessage(QStringLiteral("The findings could not be saved in %1.").arg(path));
        break;
    }
    return Outcome::Failed;
}

} // namespace tallyfen
