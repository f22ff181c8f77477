#include "ExportPayees.h"

#include "common/SaveWholeFile.h"
#include "common/Windows1252.h"
#include "model/PayeeCodes.h"
#include "model/Report.h"

#include <QFileInfo>

#include <algorithm>

namespace tallyfen {

namespace {

const QString exportFilter = QStringLiteral("EMPDUPE Export Files (*.txt)|*.txt|All Files (*.*)|*.*||");
const QString lineEnd = QStringLiteral("\r\n");

// The import keeps whatever a quoted field holds, so a text that would otherwise break its line
// or be taken for a quoted field is written quoted. Every other text is written as it is.
void appendText(QString &out, const QString &text)
{
    const bool quote =
        text.startsWith(u'"') || text.contains(u'\t') || text.contains(u'\r') || text.contains(u'\n');
    if (!quote) {
        out += text;
        return;
    }
    out += u'"';
    out += QString(text).replace(u'"', QLatin1String("\"\""));
    out += u'"';
}

void appendPayee(QString &out, const Payee &payee, std::span<const PayeeColumn> columns,
                 const QString &typeCode)
{
    bool first = true;
    for (const PayeeColumn &column : columns) {
        if (!first)
            out += u'\t';
        first = false;
        switch (column.kind) {
        case PayeeColumn::Text:
        case PayeeColumn::UpperText:
        case PayeeColumn::TfnText:
        case PayeeColumn::FbtExemptFlag:
            appendText(out, payee.*column.text);
            break;
        case PayeeColumn::Number:
        case PayeeColumn::PayeeIDKey:
            out += QString::number(payee.*column.number);
            break;
        case PayeeColumn::TypeCode:
            out += typeCode;
            break;
        case PayeeColumn::IncomeTypeLetter:
            out += incomeTypeLetter(payee.*column.text);
            break;
        case PayeeColumn::BusIdentifier:
            appendText(out, isVoluntaryAgreement(payee.BusPaymentType) ? payee.ABN : payee.TFN);
            break;
        }
    }
    out += lineEnd;
}

// The payees of the type whose line does not come back whole from Windows-1252.
QList<qint32> payeesWithReplacedCharacters(const Report &report, PayeeFileType type)
{
    const auto columns = payeeColumns(type);
    const QString typeCode = payeeTypeCode(type);
    QList<qint32> payeeIDs;
    for (const auto &[payeeID, payee] : report.Payees) {
        if (payee.PayeeType != typeCode)
            continue;
        QString line;
        appendPayee(line, payee, columns, typeCode);
        if (fromWindows1252(toWindows1252(line)) != line)
            payeeIDs.append(payeeID);
    }
    return payeeIDs;
}

QString replacedCharactersMessage(const QList<qint32> &payeeIDs)
{
    constexpr qsizetype named = 10;
    QStringList shown;
    for (qint32 payeeID : payeeIDs.first(std::min(named, payeeIDs.size())))
        shown.append(QString::number(payeeID));
    QString list = shown.join(QStringLiteral(", "));
    if (payeeIDs.size() > named)
        list += QStringLiteral(" and %1 more").arg(payeeIDs.size() - named);
    return QStringLiteral("The export file cannot hold some characters of %1 payee(s); they were "
                          "replaced.\n\nPayee IDs: %2.\n\nCorrect these payees after the file is imported "
                          "again.")
        .arg(payeeIDs.size())
        .arg(list);
}

} // namespace

QString payeeExportText(const Report &report, PayeeFileType type)
{
    const auto columns = payeeColumns(type);
    const QString typeCode = payeeTypeCode(type);
    QString out = typeCode + QStringLiteral(" Payee Export - Designed to mirror the Import Template fields") +
                  lineEnd + QStringLiteral("Modify as necessary and paste Payee data only into ") + typeCode +
                  QStringLiteral(" Import Template starting from row 20") + lineEnd;
    for (int line = 3; line <= 14; ++line)
        out += lineEnd;
    QStringList numbers;
    QStringList headings;
    for (size_t i = 0; i < columns.size(); ++i) {
        numbers.append(QString::number(i + 1));
        headings.append(QLatin1String(columns[i].heading));
    }
    out += numbers.join(u'\t') + lineEnd + lineEnd + headings.join(u'\t') + lineEnd + lineEnd + lineEnd;

    bool any = false;
    for (const auto &[payeeID, payee] : report.Payees) {
        if (payee.PayeeType != typeCode)
            continue;
        appendPayee(out, payee, columns, typeCode);
        any = true;
    }
    return any ? out : QString();
}

ExportResult ExportPayees(const Report &report, PayeeFileType type, const QString &startFolder,
                          UserDialogs &dialogs)
{
    const QString text = payeeExportText(report, type);
    if (text.isEmpty()) {
        dialogs.showMessage(QStringLiteral("There are no Payees to Export."));
        return {Outcome::Refused};
    }

    FileBox box;
    box.proposedName = payeeTypeCode(type) + QStringLiteral("Export");
    box.defaultExtension = QStringLiteral("txt");
    box.filter = exportFilter;
    box.startFolder = startFolder;
    box.overwritePrompt = true;
    QString path = dialogs.saveFileName(box);
    if (path.isEmpty())
        return {Outcome::Cancelled};
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");

    const QByteArray bytes = toWindows1252(text);
    switch (saveWholeFile(path, [&bytes](QIODevice &file) { return writeAll(file, bytes); })) {
    case SaveResult::Saved:
        break;
    case SaveResult::AccessDenied:
        dialogs.showMessage(writeAccessMessage());
        return {Outcome::Failed};
    case SaveResult::NotCreated:
        dialogs.showMessage(
            QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #2005a."));
        return {Outcome::Failed};
    case SaveResult::WriteFailed:
        dialogs.showMessage(
            QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #2005."));
        return {Outcome::Failed};
    }
    dialogs.showMessage(QStringLiteral("Saved."));
    // The file format stays Windows-1252, so a name in another script would come back from an
    // import with question marks; the user hears which payees, once.
    if (fromWindows1252(bytes) == text)
        return {Outcome::Done};
    const QList<qint32> replaced = payeesWithReplacedCharacters(report, type);
    dialogs.showMessage(replacedCharactersMessage(replaced));
    return {Outcome::Done, replaced.size()};
}

} // namespace tallyfen
