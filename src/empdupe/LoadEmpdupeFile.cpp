#include "LoadEmpdupeFile.h"

#include "EmpdupeRecord.h"
#include "RecordLayouts.h"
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
const QString invalidFileMessage = QStringLiteral(
    "There is a problem with this EMPDUPE file - Tallyfen will not be able to load this "
    "file.\n\r\n\rTry removing CR's and LF's - see Tools menu item.\r\n\r\nConsult Help regarding "
    "invalid EMPDUPE files.");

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

QStringView withoutTrailingBlanks(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.first(end);
}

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
    QString text(int position, int width) const { return CollapseSpaces(trimmed(position, width)); }

private:
    QString record;
};

// Reads the fields of one payee record, counting the amounts that could not be read.
class PayeeFields
{
public:
    PayeeFields(const RecordView &record, Payee &payee) : record(record), payee(payee) {}

    int invalidAmounts = 0;

    qint32 amount(const LayoutField &field)
    {
        const qint32 value = ParseAmount(raw(field));
        if (value == InvalidAmountMarker)
            ++invalidAmounts;
        return value;
    }

    QStringView raw(const LayoutField &field) const { return record.raw(field.position, field.width); }
    QString text(const LayoutField &field) const { return record.text(field.position, field.width); }
    QString tfn(const LayoutField &field) const { return removeSpaces(text(field)); }

    void date(const LayoutField &field, QString &day, QString &month, QString &year) const
    {
        day = record.raw(field.position, 2).toString();
        month = record.raw(field.position + 2, 2).toString();
        year = record.raw(field.position + 4, 4).toString();
    }

    template <const RecordLayout &Layout> void nameAndAddress()
    {
        payee.Surname = text(Layout.at("Surname"));
        payee.FirstName = text(Layout.at("FirstName"));
        payee.SecondName = text(Layout.at("SecondName"));
        payee.AddressLine1 = text(Layout.at("AddressLine1"));
        payee.AddressLine2 = text(Layout.at("AddressLine2"));
        payee.Suburb = text(Layout.at("Suburb"));
        payee.State = text(Layout.at("State"));
        payee.Postcode = amount(Layout.at("Postcode"));
        payee.Country = text(Layout.at("Country"));
    }

    // Date of birth, then surname to country.
    template <const RecordLayout &Layout> void person()
    {
        date(Layout.at("DateOfBirth"), payee.DobDay, payee.DobMonth, payee.DobYear);
        nameAndAddress<Layout>();
    }

    template <const RecordLayout &Layout> void period()
    {
        date(Layout.at("PeriodStart"), payee.StartDay, payee.StartMonth, payee.StartYear);
        date(Layout.at("PeriodEnd"), payee.EndDay, payee.EndMonth, payee.EndYear);
    }

private:
    const RecordView &record;
    Payee &payee;
};

void readInb(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DinbLayout;
    p.PayeeType = QStringLiteral("INB");
    p.IncomeType = incomeTypeOfLetter(f.raw(L.at("IncomeType")).toString().toUpper());
    p.TFN = f.tfn(L.at("TFN"));
    f.person<L>();
    f.period<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.TotalAllowances = f.amount(L.at("TotalAllowances"));
    p.LumpSumA = f.amount(L.at("LumpSumA"));
    p.LumpSumB = f.amount(L.at("LumpSumB"));
    p.LumpSumD = f.amount(L.at("LumpSumD"));
    p.LumpSumE = f.amount(L.at("LumpSumE"));
    p.CDEP = f.amount(L.at("CDEP"));
    p.OtherIncome = f.amount(L.at("OtherIncome"));
    p.RFBT = f.amount(L.at("RFBT"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
    p.RESC = f.amount(L.at("RESC"));
    p.LumpSumAType = f.text(L.at("LumpSumAType"));
    p.WorkplaceGiving = f.amount(L.at("WorkplaceGiving"));
    p.UnionFeesAmount = f.amount(L.at("UnionFeesAmount"));
    p.ExemptForeignIncome = f.amount(L.at("ExemptForeignIncome"));
    p.AnnuityDeductible = f.amount(L.at("AnnuityDeductible"));
    p.FbtExempt = f.text(L.at("FbtExempt"));
}

// The ETP record of each version: the amendment indicator is upper-cased.
template <const RecordLayout &Layout> void readEtpLayout(PayeeFields &f, Payee &p)
{
    p.TFN = f.tfn(Layout.at("TFN"));
    f.nameAndAddress<Layout>();
    f.date(Layout.at("DateOfBirth"), p.DobDay, p.DobMonth, p.DobYear);
    f.date(Layout.at("PaymentDate"), p.PaymentDay, p.PaymentMonth, p.PaymentYear);
    p.TaxWithheld = f.amount(Layout.at("TaxWithheld"));
    // Layouts are told apart by their versions: GCC's undefined-behaviour checks stop an
    // address comparison from being a constant expression.
    if constexpr (Layout.firstVersion != DempBefore80Layout.firstVersion) {
        p.EtpTaxableComponent = f.amount(Layout.at("EtpTaxableComponent"));
        p.EtpTaxFreeComponent = f.amount(Layout.at("EtpTaxFreeComponent"));
    }
    if constexpr (Layout.firstVersion == DempLayout.firstVersion)
        p.EtpPaymentType = f.text(Layout.at("EtpPaymentType"));
    p.OriginalAmended = f.text(Layout.at("OriginalAmended")).toUpper();
}

// Returns false when the file's version carries no taxable and tax-free components.
bool readEtp(PayeeFields &f, Payee &p, const RecordLayout &layout)
{
    p.PayeeType = QStringLiteral("ETP");
    if (&layout == &DempLayout)
        readEtpLayout<DempLayout>(f, p);
    else if (&layout == &DempBefore110Layout)
        readEtpLayout<DempBefore110Layout>(f, p);
    else
        readEtpLayout<DempBefore80Layout>(f, p);
    return &layout != &DempBefore80Layout;
}

void readDlvp(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DlvpLayout;
    p.BusPaymentType = busPaymentTypeOfCode(f.raw(L.at("BusPaymentType")));
    p.TFN = f.tfn(L.at("TFN"));
    p.ABN = f.text(L.at("ABN"));
    f.person<L>();
    f.period<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.RESC = f.amount(L.at("RESC"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
}

// Business payees of the layouts before "DLVP".
void readDbus(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DbusLayout;
    p.BusPaymentType = LabourHire.toString();
    p.TFN = QStringLiteral("000000000");
    p.ABN = f.text(L.at("ABN"));
    f.person<L>();
    f.period<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
}

void readDlho(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DlhoLayout;
    p.ABN = QStringLiteral("00000000000");
    p.TFN = f.tfn(L.at("TFN"));
    f.person<L>();
    f.period<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
}

void readDaip(PayeeFields &f, Payee &p)
{
    constexpr const RecordLayout &L = DaipLayout;
    p.BusPaymentType = PsAttributedIncome.toString();
    p.ABN = QStringLiteral("00000000000");
    p.TFN = f.tfn(L.at("TFN"));
    f.person<L>();
    p.TaxWithheld = f.amount(L.at("TaxWithheld"));
    p.Gross = f.amount(L.at("Gross"));
    p.OriginalAmended = f.text(L.at("OriginalAmended"));
}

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
    Payee payee;
    PayeeFields fields(record, payee);
    bool etp = false;
    bool components = true;
    if (layout == &DinbLayout) {
        readInb(fields, payee);
    } else if (layout && layout->identifier == DempLayout.identifier) {
        etp = true;
        components = readEtp(fields, payee, *layout);
    } else if (layout) {
        payee.PayeeType = QStringLiteral("BUS");
        if (layout == &DlvpLayout)
            readDlvp(fields, payee);
        else if (layout == &DbusLayout)
            readDbus(fields, payee);
        else if (layout == &DlhoLayout)
            readDlho(fields, payee);
        else
            readDaip(fields, payee);
    } else {
        ++counter;
        ++warnings;
        dialogs.showMessage(QStringLiteral("Unknown Payment Summary Type. Failed to add Payee of Type =") +
                            identifier.toString());
        return;
    }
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

    warnings += (components ? 0 : 1) + (fields.invalidAmounts > 0 ? 1 : 0);
    if (!components)
        dialogs.showMessage(
            QStringLiteral("Take care with Payee ID '") + id +
            QStringLiteral("'. \n\r\n\rTaxable and Tax Free components could not be extracted from "
                           "EMPDUPE file and have been set to $0. \n\r\n\rYou will need to change "
                           "these.\n\r\n\rSee Help for more information"));
    if (fields.invalidAmounts > 0)
        dialogs.showMessage(
            QStringLiteral("Take care with Payee ID '") + id +
            (etp ? QStringLiteral("'. One or more numerical fields where changed to 999999 as the "
                                  "loaded data was invalid.")
                 : QStringLiteral("'. One or more numerical \nfields where changed to 999999 as the "
                                  "loaded data was invalid.")));
}

void emptyLoadedValues(Report &report)
{
    for (QString &slot : report.EmpdupeSlots)
        slot.clear();
    report.LoadedFileVersion() = 0;
    report.LoadedRecordCount() = 0;
}

} // namespace

LoadResult LoadEmpdupeFile(Report &report, UserDialogs &dialogs)
{
    emptyLoadedValues(report);
    FileBox box;
    box.defaultExtension = QStringLiteral("*.*");
    box.filter = QStringLiteral("EMPDUPE Files (*.A01)|*.A01|EMPDUPE Files (*.A02)|*.A02|EMPDUPE Files "
                                "(*.A03)|*.A03|All Files (*.*)|*.*||");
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
    return loadEmpdupeBytes(report, std::move(*bytes), dialogs);
}

LoadResult loadEmpdupeBytes(Report &report, QByteArray bytes, UserDialogs &dialogs)
{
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
        dialogs.showMessage(invalidFileMessage);
        return {Outcome::Refused};
    }
    const qint32 recordCount = ParseAmount(RecordView(content, totalIndex).raw(14, 8));
    if (recordCount == InvalidAmountMarker) {
        dialogs.showMessage(invalidFileMessage);
        return {Outcome::Refused};
    }

    const RecordView register2(content, 1);
    const RecordView register3(content, 2);
    const RecordView identity(content, 3);
    const RecordView software(content, 4);
    const QString yearText = register1.raw(34, 4).toString();
    report.LoadedFromEmpdupe() = QStringLiteral("Yes");
    report.EmpdupeSlots[1] = yearText;
    report.EmpdupeSlots[2] = versionText;
    report.EmpdupeSlots[3] = software.trimmed(12, 80);
    report.LoadedFileVersion() = version;
    report.LoadedRecordCount() = recordCount;

    const qint32 year = ParseAmount(yearText);
    if (year == InvalidAmountMarker) {
        dialogs.showMessage(invalidFileMessage);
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
    PayeeLoader loader(report, dialogs);
    for (qsizetype i = 0; i < payeeRecords; ++i)
        loader.load(RecordView(content, headerRecords + i), version);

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
