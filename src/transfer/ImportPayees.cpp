#include "ImportPayees.h"

#include "TabFieldSplitter.h"
#include "checks/FieldRules.h"
#include "checks/PayeeListText.h"
#include "common/ReadWholeFile.h"
#include "common/Windows1252.h"
#include "model/PayeeCodes.h"
#include "model/Report.h"

#include <algorithm>
#include <vector>

namespace tallyfen {

namespace {

const QString importFilter = QStringLiteral("Tab-Delimited Files: (*.txt)|*.txt;||");
const QString importOrigin = QStringLiteral("Tab Delimited Import");

// Lines 1 to 19 are the header that the export writes; payees start on line 20.
constexpr int headerLines = 19;
// How many lines a quoted field may run over before the line is read on its own again.
constexpr int maxContinuationLines = 20;

// Spreadsheets that save UTF-8 mark it with a byte order mark; everything else is Windows-1252.
QString decodeImportFile(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(QByteArrayView(bytes).sliced(3));
    return fromWindows1252(bytes);
}

QString tidied(QStringView field)
{
    return isTidy(field) ? field.toString() : tidyText(field.toString());
}

// An unknown letter is kept, so that the payee's check points at it.
QString incomeTypeFromLetter(QString letter)
{
    const IncomeTypeCode *type = findIncomeTypeLetter(letter);
    return type ? type->name.toString() : letter;
}

// Walks the decoded file line by line; a line ends at LF, and a CR before it stays in the line.
class LineCursor
{
public:
    explicit LineCursor(const QString &text) : text(text) {}

    bool atEnd() const { return pos >= text.size(); }
    qsizetype position() const { return pos; }
    qsizetype size() const { return text.size(); }
    QStringView next()
    {
        const qsizetype start = pos;
        const qsizetype end = endOfLine(start);
        pos = end < text.size() ? end + 1 : end;
        return QStringView(text).mid(start, end - start);
    }

    // One payee line, split into splitter. A quoted field may hold line breaks, as a spreadsheet
    // writes them; such a field joins the following lines only when the joined text makes a
    // complete payee line, so a stray quote costs no more than its own line.
    void nextRecord(TabFieldSplitter &splitter, qsizetype columns)
    {
        const qsizetype start = pos;
        const QStringView line = next();
        splitter.split(line, columns);
        if (!splitter.endsInsideQuotes())
            return;
        qsizetype end = start + line.size();
        for (int extra = 0; splitter.endsInsideQuotes() && extra < maxContinuationLines && end < text.size();
             ++extra) {
            end = endOfLine(end + 1);
            splitter.split(QStringView(text).mid(start, end - start), columns);
        }
        if (!splitter.endsInsideQuotes() && splitter.fields().size() == columns) {
            pos = end < text.size() ? end + 1 : end;
            return;
        }
        splitter.split(line, columns);
    }

private:
    qsizetype endOfLine(qsizetype from) const
    {
        const qsizetype lf = text.indexOf(u'\n', from);
        return lf < 0 ? text.size() : lf;
    }

    const QString &text;
    qsizetype pos = 0;
};

class PayeeImporter
{
public:
    PayeeImporter(Report &report, PayeeFileType type, UserDialogs &dialogs)
        : report(report), type(type), dialogs(dialogs), columns(payeeColumns(type)),
          typeCode(payeeTypeCode(type))
    {
    }

    // Adds the payee of one line whose field count is right; false when it could not be given a
    // Payee ID.
    bool importLine(const QList<QStringView> &fields);
    void reject(const QList<QStringView> &fields);
    // Takes the payees of this import out again, as if it never ran.
    void undo(qint32 highestBefore);

    ImportResult result;

private:
    Report &report;
    PayeeFileType type;
    UserDialogs &dialogs;
    std::span<const PayeeColumn> columns;
    QString typeCode;
    std::vector<qint32> added;
};

void PayeeImporter::undo(qint32 highestBefore)
{
    // Every payee went in under an ID that was free, so removing them restores the Report.
    for (qint32 payeeID : added)
        report.Payees.remove(payeeID);
    added.clear();
    report.HighestPayeeID() = highestBefore;
    result.imported = 0;
    result.flaggedPayees = 0;
}

// A field as a message quotes it: a line of any length makes a message of a few words.
QString quotedField(QStringView field)
{
    constexpr qsizetype longestQuoted = 40;
    if (field.size() <= longestQuoted)
        return field.toString();
    // A character outside the BMP of a UTF-8 file is never cut in half.
    const qsizetype cut = field[longestQuoted - 1].isHighSurrogate() ? longestQuoted - 1 : longestQuoted;
    return field.first(cut).toString() + QStringLiteral("...");
}

void PayeeImporter::reject(const QList<QStringView> &fields)
{
    ++result.rejectedLines;
    dialogs.showMessage(
        QStringLiteral("Payee with ID '") + quotedField(fields.value(0)) +
        QStringLiteral("' could not be imported as there was a problem with one or more fields."));
}

bool PayeeImporter::importLine(const QList<QStringView> &fields)
{
    Payee payee;
    payee.PayeeType = typeCode;
    payee.DataSource = importOrigin;
    int invalidAmounts = 0;
    qint32 payeeID = 0;
    for (size_t i = 0; i < columns.size(); ++i) {
        const PayeeColumn &column = columns[i];
        const QStringView field = fields[i];
        switch (column.kind) {
        case PayeeColumn::Text:
            payee.*column.text = tidied(field);
            break;
        case PayeeColumn::UpperText:
            payee.*column.text = tidied(field).toUpper();
            break;
        case PayeeColumn::Number:
            payee.*column.number = ParseAmount(field);
            if (payee.*column.number == InvalidAmountMarker)
                ++invalidAmounts;
            break;
        case PayeeColumn::PayeeIDKey:
            payeeID = ParseAmount(field);
            if (payeeID == InvalidAmountMarker)
                payeeID = 1000000;
            break;
        case PayeeColumn::TypeCode:
            break;
        case PayeeColumn::IncomeTypeLetter:
            payee.*column.text = incomeTypeFromLetter(tidied(field).toUpper());
            break;
        case PayeeColumn::TfnText:
            payee.*column.text = removeSpaces(tidied(field));
            break;
        case PayeeColumn::BusIdentifier:
            // The payment type is column 4, already read.
            if (isVoluntaryAgreement(payee.BusPaymentType)) {
                payee.ABN = removeSpaces(tidied(field));
                payee.TFN = QStringLiteral("000000000");
            } else {
                payee.TFN = removeSpaces(tidied(field));
                payee.ABN = QStringLiteral("00000000000");
            }
            break;
        case PayeeColumn::FbtExemptFlag:
            if (report.ReportYearNumber < 2017 || field.isEmpty())
                payee.*column.text = QStringLiteral(" ");
            else
                payee.*column.text = field.toString().toUpper();
            break;
        }
    }

    qint32 &highest = report.HighestPayeeID();
    highest = std::max(highest, payeeID);
    if (report.Payees.contains(payeeID)) {
        // The next ID above every ID in use, so that a stale HighestPayeeID can never replace a
        // payee, and never beyond the nine digits a Payee ID may have.
        const qint64 next = qint64(std::max(highest, report.Payees.largestID())) + 1;
        if (next > highestAllowedPayeeID)
            return false;
        payeeID = qint32(next);
        highest = payeeID;
    }
    payee.PayeeID = payeeID;
    report.Payees.store(std::move(payee));
    added.push_back(payeeID);
    ++result.imported;

    if (invalidAmounts > 0) {
        ++result.flaggedPayees;
        dialogs.showMessage(
            QStringLiteral("Take care with Payee ID '") + QString::number(payeeID) +
            (type == PayeeFileType::INB
                 ? QStringLiteral("'. One or more numerical fields where changed to 999999 as the "
                                  "import field was invalid.")
                 : QStringLiteral("'. One or more numerical \nfields where changed to 999999 as "
                                  "the import field was invalid.")));
    }
    return true;
}

} // namespace

ImportResult ImportPayees(Report &report, PayeeFileType type, UserDialogs &dialogs, Progress *progress)
{
    FileBox box;
    box.filter = importFilter;
    box.mustExist = true;
    report.AddOrigin() = importOrigin;
    const QString path = dialogs.openFileName(box);
    if (path.isEmpty())
        return {};

    report.rememberSourceFile(path);
    QString refused;
    std::optional<QByteArray> bytes = readWholeFile(path, InputLimit::payeeFile, &refused);
    if (!bytes) {
        dialogs.showMessage(refused.isEmpty() ? QStringLiteral("ERROR: Cannot open file") : refused);
        return {Outcome::Failed};
    }
    return importPayeeBytes(report, type, std::move(*bytes), dialogs, progress);
}

ImportResult importPayeeBytes(Report &report, PayeeFileType type, QByteArray bytes, UserDialogs &dialogs,
                              Progress *progress)
{
    const QString text = decodeImportFile(bytes);
    bytes.clear();
    const qsizetype columns = qsizetype(payeeColumns(type).size());
    LineCursor lines(text);
    for (int skipped = 0; skipped < headerLines && !lines.atEnd(); ++skipped)
        lines.next();
    TabFieldSplitter splitter;
    if (!lines.atEnd())
        lines.nextRecord(splitter, columns);
    if (splitter.fields().size() != columns) {
        dialogs.showMessage(
            QStringLiteral("This file cannot be imported as number of fields per line is not %1. "
                           "\n\nSee Help for more information.")
                .arg(columns));
        return {Outcome::Refused};
    }

    PayeeImporter importer(report, type, dialogs);
    const qint32 highestBefore = report.HighestPayeeID();
    for (;;) {
        const QList<QStringView> &fields = splitter.fields();
        if (fields.size() != columns || !importer.importLine(fields))
            importer.reject(fields);
        if (progress && !progress->advance(lines.position(), lines.size())) {
            importer.undo(highestBefore);
            return importer.result;
        }
        if (lines.atEnd())
            break;
        lines.nextRecord(splitter, columns);
    }

    ImportResult result = importer.result;
    if (result.imported > 0) {
        // The main view and generation read the counters; they must not lag behind the payees.
        recountPayees(report);
        dialogs.showMessage(
            QStringLiteral(
                "Imported data for %1 payees. \n\nIf this is greater than the number you intended to "
                "import, you may have imported some blank lines, which you will need to delete. \n\nYou "
                "should now click Check All to perform required edit checks.")
                .arg(result.imported));
        result.outcome = Outcome::Done;
    } else {
        dialogs.showMessage(QStringLiteral("No Payee data imported. See Help for assistance."));
        result.outcome = Outcome::Refused;
    }
    return result;
}

} // namespace tallyfen
