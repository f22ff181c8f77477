#include "LoadEmpdupeFile.h"

#include "EmpdupeFileFilter.h"
#include "EmpdupeRecord.h"
#include "PayeeRecordReader.h"
#include "RecordLayouts.h"
#include "ValidateEmpdupe.h"
#include "checks/FieldRules.h"
#include "checks/PayeeListText.h"
#include "common/ReadWholeFile.h"
#include "common/Windows1252.h"
#include "model/PayeeCodes.h"
#include "model/PayerItems.h"
#include "model/Report.h"

#include <algorithm>
#include <optional>

namespace tallyfen {

namespace {

constexpr qsizetype recordLength = EmpdupeRecord::Length;
constexpr int headerRecords = 5;

const QString notValidMessage = QStringLiteral(
    "This does not appear to be a valid EMPDUPE file.\n\r\n\rTallyfen will not be able to load this "
    "file.\n\r\n\rConsult Help regarding invalid EMPDUPE files.");

// The refusal of a file whose version, count or year cannot be read. Line breaks are the usual
// cause, so the Tools command that strips them is suggested when the file holds any; otherwise
// the first error the validator finds says what is wrong.
QString invalidFileMessage(QByteArrayView file)
{
    const QString problem = QStringLiteral(
        "There is a problem with this EMPDUPE file - Tallyfen will not be able to load this file.");
    const QString help = QStringLiteral("Consult Help regarding invalid EMPDUPE files.");
    if (file.contains('\n') || file.contains('\r'))
        return problem + QStringLiteral("\n\r\n\rTry removing CR's and LF's - see Tools menu item.\r\n\r\n") +
               help;
    // A fault of the file's shape explains a refusal better than a fault of one payee.
    const EmpdupeValidation validation = validateEmpdupe(file);
    const auto isError = [](const EmpdupeFinding &f) {
        return f.severity == EmpdupeFinding::Severity::Error;
    };
    auto error =
        std::find_if(validation.findings.cbegin(), validation.findings.cend(), [&](const EmpdupeFinding &f) {
            return isError(f) &&
                   ((f.identifier != u"DINB" && f.identifier != u"DEMP" && f.identifier != u"DLVP") ||
                    f.rule == u"record-length" || f.rule == u"record-order");
        });
    if (error == validation.findings.cend())
        error = std::find_if(validation.findings.cbegin(), validation.findings.cend(), isError);
    if (error == validation.findings.cend())
        return problem + QStringLiteral("\n\r\n\r") + help;
    return problem + QStringLiteral("\n\r\n\r") + error->place() + QStringLiteral(": ") + error->text +
           QStringLiteral("\r\n\r\n") + help;
}

// The content of the file up to its first line feed. EMPDUPE files are plain ASCII as a rule,
// and then each record is read as Latin-1 on its own, which is the same as Windows-1252 for
// ASCII and spares a wide copy of a large file; any other file is read as Windows-1252 whole.
// Either way one byte gives one character, so record positions are byte positions.
class Content
{
public:
    explicit Content(QByteArray bytes) : bytes(std::move(bytes))
    {
        if (!std::all_of(this->bytes.cbegin(), this->bytes.cend(), [](char c) { return uchar(c) < 0x80; })) {
            wide = fromWindows1252(this->bytes);
            this->bytes.clear();
        }
    }

    qsizetype size() const { return wide.isNull() ? bytes.size() : wide.size(); }
    QString mid(qsizetype start, qsizetype length) const
    {
        if (!wide.isNull())
            return wide.mid(start, length);
        if (start >= bytes.size())
            return QString();
        return QString::fromLatin1(bytes.constData() + start, std::min(length, bytes.size() - start));
    }

private:
    QByteArray bytes;
    QString wide;
};

// One 628-character record of the content; positions are 1-based as in the layouts, and a
// position beyond the end of the content gives an empty field.
class RecordView
{
public:
    RecordView(const Content &content, qsizetype index)
        : record(content.mid(index * recordLength, recordLength))
    {
    }

    QStringView raw(int position, int width) const { return QStringView(record).mid(position - 1, width); }
    QString trimmed(int position, int width) const
    {
        return withoutTrailingBlanks(raw(position, width)).toString();
    }
    // A payee text: trailing blanks removed and double spaces collapsed.
    QStringView view() const { return record; }

private:
    QString record;
};

// Where the FILE-TOTAL record starts, counted in records: the first whole record that begins
// with its identifier. -1 when there is none. Only record starts are looked at, so a name that
// holds "FILE-TOTAL" cannot be taken for it.
qsizetype fileTotalIndex(const Content &content)
{
    for (qsizetype start = 0; start + recordLength <= content.size(); start += recordLength) {
        if (content.mid(start, 13) == u"628FILE-TOTAL")
            return start / recordLength;
    }
    return -1;
}

void keepSourceDetails(Report &report, const RecordView &register1, const RecordView &register2,
                       const RecordView &register3, const RecordView &identity)
{
    auto &b = report.EmpdupeSlots;
    b[4] = register2.trimmed(18, 200);
    b[5] = register1.raw(18, 11).toString();
    b[6] = register3.trimmed(18, 38);
    b[7] = register3.trimmed(56, 38);
    b[8] = register3.trimmed(94, 27);
    b[9] = register3.trimmed(121, 3);
    b[10] = register3.raw(124, 4).toString();
    b[11] = register3.trimmed(128, 20);
    b[12] = register3.trimmed(148, 38);
    b[13] = register3.trimmed(186, 38);
    b[14] = register3.trimmed(224, 27);
    b[15] = register3.trimmed(251, 3);
    b[16] = register3.raw(254, 4).toString();
    b[17] = register3.trimmed(258, 20);
    b[18] = register2.trimmed(218, 38);
    b[19] = register2.trimmed(256, 15);
    b[20] = register2.trimmed(271, 15);
    b[21] = register3.trimmed(278, 76);
    b[23] = register2.trimmed(286, 16);
    // The IDENTITY record names its fields as the Report names its payer items.
    for (int item = 0; item < PayerItemCount; ++item) {
        const LayoutField *field = IdentityLayout.find(payerItemName(PayerItem(item)));
        b[EmpdupePayerSlot + item] = identity.trimmed(field->position, field->width);
    }
    report.FileReference() = b[23];
}

// The year of the file decides the Report's year; 2012 files hold INB payees only.
void applyYear(Report &report, const QString &yearText, int year, UserDialogs &dialogs)
{
    report.ReportYear = yearText;
    report.ReportYearNumber = year;
    report.PriorYear = QString::number(year - 1);
    report.Inb2012Only() = year == 2012 ? 1 : 0;
    if (year == 2012)
        dialogs.showMessage(
            QStringLiteral("Note: This Version supports the 2012 year for INB type payment summaries only."));
}

// A record identifier as the layouts name it; a character outside ASCII matches none.
class AsciiName
{
public:
    explicit AsciiName(QStringView text) : length(std::min<qsizetype>(text.size(), sizeof(chars)))
    {
        for (qsizetype i = 0; i < length; ++i)
            chars[i] = text[i].unicode() < 0x80 ? char(text[i].unicode()) : '\0';
    }
    operator std::string_view() const { return std::string_view(chars, length); }

private:
    char chars[16] = {};
    qsizetype length;
};

class PayeeLoader
{
public:
    PayeeLoader(Report &report, UserDialogs &dialogs) : report(report), dialogs(dialogs) {}

    void load(const RecordView &record, int version);
    qint32 lastPayeeID() const { return lastGiven; }
    int made = 0;
    int warnings = 0;

private:
    std::optional<qint32> nextPayeeID();

    Report &report;
    UserDialogs &dialogs;
    qint32 counter = 1;
    qint32 lastGiven = 0;
};

std::optional<qint32> PayeeLoader::nextPayeeID()
{
    qint64 id = counter++;
    // Wider than a Payee ID: a Report whose IDs reach the top of the range must not wrap round.
    if (report.Payees.contains(qint32(id)))
        id = qint64(std::max({report.HighestPayeeID(), report.Payees.largestID(), lastGiven})) + 1;
    if (id > highestAllowedPayeeID)
        return std::nullopt;
    lastGiven = qint32(id);
    return lastGiven;
}

void PayeeLoader::load(const RecordView &record, int version)
{
    const QStringView identifier = record.raw(4, 4);
    const RecordLayout *layout = payeeLayout(AsciiName(identifier), version);
    if (!layout) {
        ++counter;
        ++warnings;
        dialogs.showMessage(QStringLiteral("Unknown Payment Summary Type. Failed to add Payee of Type =") +
                            identifier.toString());
        return;
    }
    PayeeRecordReading reading = readPayeeRecord(record.view(), *layout);
    Payee &payee = reading.payee;
    const bool etp = payee.PayeeType == u"ETP";
    const bool components = reading.components;
    const std::optional<qint32> payeeID = nextPayeeID();
    if (!payeeID) {
        ++warnings;
        dialogs.showMessage(
            QStringLiteral("A payee of type ") + identifier.toString() +
            QStringLiteral(" could not be loaded as no Payee ID of at most 9 digits is left."));
        return;
    }
    payee.PayeeID = *payeeID;
    payee.DataSource = QStringLiteral("Loaded from existing EMPDUPE");
    const QString id = QString::number(payee.PayeeID);
    report.Payees.store(std::move(payee));
    ++made;

    warnings += (components ? 0 : 1) + (reading.invalidAmounts > 0 ? 1 : 0);
    if (!components)
        dialogs.showMessage(
            QStringLiteral("Take care with Payee ID '") + id +
            QStringLiteral("'. \n\r\n\rTaxable and Tax Free components could not be extracted from "
                           "EMPDUPE file and have been set to $0. \n\r\n\rYou will need to change "
                           "these.\n\r\n\rSee Help for more information"));
    if (reading.invalidAmounts > 0)
        dialogs.showMessage(
            QStringLiteral("Take care with Payee ID '") + id +
            (etp ? QStringLiteral("'. One or more numerical fields where changed to 999999 as the "
                                  "loaded data was invalid.")
                 : QStringLiteral("'. One or more numerical \nfields where changed to 999999 as the "
                                  "loaded data was invalid.")));
}

// The records of one payer: its IDENTITY record, the SOFTWARE record after it, and its payee
// records up to the next payer's IDENTITY or FILE-TOTAL. Most files hold one payer; some
// programs write the reports of several employers into one file.
struct PayerBlock
{
    qsizetype identity;
    qsizetype firstPayee;
    qsizetype end;
};

QList<PayerBlock> payerBlocks(const Content &content, qsizetype totalIndex)
{
    const auto startsWith = [&content](qsizetype index, QLatin1StringView identifier) {
        return content.mid(index * recordLength + 3, identifier.size()) == identifier;
    };
    QList<PayerBlock> blocks{{headerRecords - 2, headerRecords, totalIndex}};
    for (qsizetype index = headerRecords; index < totalIndex; ++index) {
        if (!startsWith(index, QLatin1StringView("IDENTITY")))
            continue;
        blocks.last().end = index;
        const bool software = startsWith(index + 1, QLatin1StringView("SOFTWARE"));
        blocks.append({index, index + (software ? 2 : 1), totalIndex});
    }
    return blocks;
}

// The payer's ABN or WPN, branch and name, as the IDENTITY record gives them.
QString payerText(const Content &content, const PayerBlock &block)
{
    const RecordView identity(content, block.identity);
    return QStringLiteral("ABN %1 branch %2 %3")
        .arg(identity.raw(12, 11).toString(), identity.raw(23, 3).toString(), identity.trimmed(30, 200));
}

// "ABN" or "ABN/BRANCH", spaces ignored and the branch read as a number.
bool namesPayer(const QString &wanted, const Content &content, const PayerBlock &block)
{
    const RecordView identity(content, block.identity);
    const QStringList parts = removeSpaces(wanted).split(u'/');
    if (parts.size() > 2 || parts.first() != identity.raw(12, 11))
        return false;
    if (parts.size() == 1)
        return true;
    bool wantedOk = false;
    bool foundOk = false;
    const int wantedBranch = parts.at(1).toInt(&wantedOk);
    const int foundBranch = identity.raw(23, 3).toInt(&foundOk);
    return wantedOk && foundOk && wantedBranch == foundBranch;
}

struct PayerPick
{
    const PayerBlock *block = nullptr;
    Outcome outcome = Outcome::Refused;
    QStringList payers;
};

// A Report holds one payer, so one payer's payees are loaded: the one named, the one the user
// chooses, or none, with the payers listed.
PayerPick pickPayer(const Content &content, const QList<PayerBlock> &blocks, const PayerChoice &choice,
                    UserDialogs &dialogs)
{
    PayerPick pick;
    for (const PayerBlock &block : blocks)
        pick.payers.append(payerText(content, block));
    const QString several = QStringLiteral("This EMPDUPE file holds the reports of %1 payers, and a Report "
                                           "holds the payees of one payer.")
                                .arg(blocks.size());
    if (!choice.payer.isEmpty()) {
        QList<const PayerBlock *> named;
        for (const PayerBlock &block : blocks) {
            if (namesPayer(choice.payer, content, block))
                named.append(&block);
        }
        if (named.size() == 1) {
            pick.block = named.first();
            return pick;
        }
        dialogs.showMessage(several + QStringLiteral("\n\n") +
                            (named.isEmpty()
                                 ? QStringLiteral("None of them is %1:").arg(choice.payer)
                                 : QStringLiteral("More than one of them is %1:").arg(choice.payer)) +
                            QStringLiteral("\n") + pick.payers.join(u'\n'));
        return pick;
    }
    if (!choice.ask) {
        dialogs.showMessage(several + QStringLiteral(" Choose the payer whose payees to load:\n") +
                            pick.payers.join(u'\n'));
        return pick;
    }
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const UserDialogs::Answer answer =
            dialogs.askQuestion(several + QStringLiteral("\n\nLoad the payees of %1?").arg(pick.payers.at(i)),
                                UserDialogs::Buttons::YesNoCancel, UserDialogs::Icon::Information);
        if (answer == UserDialogs::Answer::Yes) {
            pick.block = &blocks.at(i);
            return pick;
        }
        if (answer == UserDialogs::Answer::Cancel)
            break;
    }
    pick.outcome = Outcome::Cancelled;
    return pick;
}

void emptyLoadedValues(Report &report)
{
    for (QString &slot : report.EmpdupeSlots)
        slot.clear();
    report.LoadedFileVersion() = 0;
    report.LoadedRecordCount() = 0;
}

} // namespace

LoadResult LoadEmpdupeFile(Report &report, UserDialogs &dialogs, const PayerChoice &choice)
{
    emptyLoadedValues(report);
    FileBox box;
    box.defaultExtension = QStringLiteral("*.*");
    box.filter = empdupeFileFilter();
    box.mustExist = true;
    const QString path = dialogs.openFileName(box);
    if (path.isEmpty())
        return {};
    report.rememberSourceFile(path);
    std::optional<QByteArray> bytes = readWholeFile(path);
    if (!bytes) {
        dialogs.showMessage(QStringLiteral("ERROR: Cannot open file"));
        return {Outcome::Failed};
    }
    return loadEmpdupeBytes(report, std::move(*bytes), dialogs, choice);
}

LoadResult loadEmpdupeBytes(Report &report, QByteArray bytes, UserDialogs &dialogs, const PayerChoice &choice)
{
    // Kept whole for the message that says what is wrong with a file that cannot be loaded.
    const QByteArray file = bytes;
    // The records must stand on one line: a file broken into lines is read up to its first line
    // feed and fails the checks below.
    const qsizetype lineFeed = bytes.indexOf('\n');
    if (lineFeed >= 0)
        bytes.truncate(lineFeed);
    const Content content(std::move(bytes));

    if (content.mid(0, 3) != QLatin1String("628")) {
        dialogs.showMessage(notValidMessage);
        return {Outcome::Refused};
    }
    // The version sits at positions 41 to 50 of the first record, "FEMPA" then three digits, a
    // point and one digit; the count in the FILE-TOTAL record.
    const RecordView register1(content, 0);
    const QString versionText = register1.raw(46, 3).toString() + register1.raw(50, 1).toString();
    const qsizetype totalIndex = fileTotalIndex(content);
    const qint32 version = ParseAmount(versionText);
    if (register1.raw(41, 5) != u"FEMPA" || version == InvalidAmountMarker || totalIndex < 0) {
        dialogs.showMessage(invalidFileMessage(file));
        return {Outcome::Refused};
    }
    const qint32 recordCount = ParseAmount(RecordView(content, totalIndex).raw(14, 8));
    if (recordCount == InvalidAmountMarker) {
        dialogs.showMessage(invalidFileMessage(file));
        return {Outcome::Refused};
    }

    const QList<PayerBlock> blocks = payerBlocks(content, totalIndex);
    const PayerBlock *block = &blocks.first();
    if (blocks.size() > 1) {
        const PayerPick pick = pickPayer(content, blocks, choice, dialogs);
        if (!pick.block)
            return {pick.outcome, 0, 0, pick.payers};
        block = pick.block;
    }

    const RecordView register2(content, 1);
    const RecordView register3(content, 2);
    const RecordView identity(content, block->identity);
    const RecordView software(content, block->identity + 1);
    const QString yearText = register1.raw(34, 4).toString();
    report.LoadedFromEmpdupe() = QStringLiteral("Yes");
    report.EmpdupeSlots[1] = yearText;
    report.EmpdupeSlots[2] = versionText;
    report.EmpdupeSlots[3] = software.trimmed(12, 80);
    report.LoadedFileVersion() = version;
    report.LoadedRecordCount() = recordCount;

    const qint32 year = ParseAmount(yearText);
    if (year == InvalidAmountMarker) {
        dialogs.showMessage(invalidFileMessage(file));
        return {Outcome::Refused};
    }
    if (year < 2012) {
        dialogs.showMessage(QStringLiteral("This EMPDUPE file is for a year prior to 2012.\n\r\n\rTallyfen "
                                           "will not be able to load this file."));
        return {Outcome::Refused};
    }
    applyYear(report, yearText, year, dialogs);

    // A damaged count must not make up records: only those before the FILE-TOTAL record are read.
    const qsizetype present = std::max<qsizetype>(totalIndex - headerRecords, 0);
    qsizetype payeeRecords = qsizetype(recordCount) - (headerRecords + 1);
    const bool countShort = payeeRecords > present;
    if (countShort) {
        dialogs.showMessage(
            QStringLiteral("This EMPDUPE file holds %1 records, but its FILE-TOTAL record gives "
                           "%2.\n\r\n\rThe payees of the records found will be loaded.")
                .arg(totalIndex + 1)
                .arg(recordCount));
        payeeRecords = present;
    }
    // The payees of one payer end where the next payer's records begin.
    if (blocks.size() > 1)
        payeeRecords = block->end - block->firstPayee;
    PayeeLoader loader(report, dialogs);
    for (qsizetype i = 0; i < payeeRecords; ++i)
        loader.load(RecordView(content, block->firstPayee + i), version);

    // One above the last Payee ID given, but never below an ID the Report already used.
    if (loader.made > 0)
        report.HighestPayeeID() = std::max(report.HighestPayeeID(), loader.lastPayeeID() + 1);
    // Loading starts from a new Report, so the count of payees made is the count of payees.
    recountPayees(report);
    keepSourceDetails(report, register1, register2, register3, identity);
    dialogs.showMessage(
        QStringLiteral("All available data has been extracted from this EMPDUPE file.\n\r\n\rYou "
                       "will now need to select a Payer, a Supplier as well as Update all "
                       "Payees.\n\r\n\rSee Help for more information."));
    return {Outcome::Done, loader.made, loader.warnings + (countShort ? 1 : 0)};
}

QString takeEmpdupeLoadingNotice(Report &report)
{
    if (report.LoadedFromEmpdupe() != QLatin1String("Yes") || !report.EmpdupeNoticeGiven().isEmpty())
        return QString();
    report.EmpdupeNoticeGiven() = QStringLiteral("Yes");
    return QStringLiteral(
        "Take Care. The Payee data has been loaded from an existing EMPDUPE file.\n\r\n\rEMPDUPE "
        "files do not contain certain data such as allowance and Lump Sum E details.\n\r\n\rIf the "
        "EMPDUPE file was non-compliant, ensure you add any missing details such as RESC\n\r\n\rSee "
        "Help for further information.");
}

} // namespace tallyfen
