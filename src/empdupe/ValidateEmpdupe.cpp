#include "ValidateEmpdupe.h"

#include "EmpdupeLayouts.h"
#include "PayeeRecordReader.h"
#include "RecordLayouts.h"
#include "checks/EntityRules.h"
#include "checks/FieldRules.h"
#include "checks/PayeeRules.h"
#include "model/PayeeCodes.h"

#include <QDate>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace tallyfen {

namespace {

using Severity = EmpdupeFinding::Severity;

constexpr qsizetype Length = EmpdupeRecordLength;
// A file that is wrong throughout would otherwise list millions of findings.
constexpr qsizetype MostFindings = 10000;

bool allDigits(QByteArrayView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool allSpaces(QByteArrayView text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

int digitsValue(QByteArrayView digits)
{
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

bool isPrintableAscii(char c)
{
    return c >= 0x20 && c <= 0x7e;
}

// A short field widened to UTF-16 without allocating, for the code tables and rules.
class Wide
{
public:
    explicit Wide(QByteArrayView bytes) : size(std::min<qsizetype>(bytes.size(), std::size(chars)))
    {
        for (qsizetype i = 0; i < size; ++i)
            chars[i] = QChar(uchar(bytes[i]));
    }
    QStringView view() const { return QStringView(chars, size); }

private:
    QChar chars[16];
    qsizetype size;
};

// The text of a field as a finding quotes it.
QString quoted(QByteArrayView bytes)
{
    if (allSpaces(bytes))
        return QStringLiteral("blanks");
    return u'\'' + QString::fromLatin1(bytes) + u'\'';
}

// 130 for "FEMPA013.0"; 0 for a text of another form.
int versionNumber(QByteArrayView text)
{
    if (text.size() != 10 || !text.startsWith("FEMPA") || text[8] != '.' || !allDigits(text.sliced(5, 3)) ||
        !allDigits(text.sliced(9, 1)))
        return 0;
    return digitsValue(text.sliced(5, 3)) * 10 + digitsValue(text.sliced(9, 1));
}

QString versionText(int version)
{
    return QStringLiteral("FEMPA%1.%2").arg(version / 10, 3, 10, QLatin1Char('0')).arg(version % 10);
}

// The labels of the payment summaries, for findings a payroll officer reads.
QString fieldLabel(std::string_view name)
{
    static const QHash<QByteArray, QString> labels{
        {"TFN", QStringLiteral("Payee's tax file number")},
        {"ABN", QStringLiteral("Payee's ABN")},
        {"DateOfBirth", QStringLiteral("Date of birth")},
        {"Surname", QStringLiteral("Surname or family name")},
        {"FirstName", QStringLiteral("First given name")},
        {"SecondName", QStringLiteral("Second given name")},
        {"AddressLine1", QStringLiteral("Address line 1")},
        {"AddressLine2", QStringLiteral("Address line 2")},
        {"Suburb", QStringLiteral("Suburb, town or locality")},
        {"State", QStringLiteral("State or territory")},
        {"Postcode", QStringLiteral("Postcode")},
        {"Country", QStringLiteral("Country")},
        {"PeriodStart", QStringLiteral("Period of payment from")},
        {"PeriodEnd", QStringLiteral("Period of payment to")},
        {"PaymentDate", QStringLiteral("Date of payment")},
        {"TaxWithheld", QStringLiteral("Total tax withheld")},
        {"Gross", QStringLiteral("Gross payments")},
        {"TotalAllowances", QStringLiteral("Allowances")},
        {"LumpSumA", QStringLiteral("Lump Sum A")},
        {"LumpSumB", QStringLiteral("Lump Sum B")},
        {"LumpSumD", QStringLiteral("Lump Sum D")},
        {"LumpSumE", QStringLiteral("Lump Sum E")},
        {"CDEP", QStringLiteral("Community Development Employment Project (CDEP) salary or wages")},
        {"OtherIncome", QStringLiteral("Other income")},
        {"RFBT", QStringLiteral("Reportable fringe benefits amount")},
        {"OriginalAmended", QStringLiteral("Amendment indicator")},
        {"RESC", QStringLiteral("Reportable employer superannuation contributions")},
        {"LumpSumAType", QStringLiteral("Lump Sum A type")},
        {"WorkplaceGiving", QStringLiteral("Workplace giving")},
        {"UnionFeesAmount", QStringLiteral("Union or professional association fees")},
        {"ExemptForeignIncome", QStringLiteral("Exempt foreign employment income")},
        {"AnnuityDeductible",
         QStringLiteral("Deductible amount of the undeducted purchase price of an annuity")},
        {"FbtExempt", QStringLiteral("FBT exemption indicator")},
        {"IncomeType", QStringLiteral("Income type")},
        {"EtpTaxableComponent", QStringLiteral("Taxable component")},
        {"EtpTaxFreeComponent", QStringLiteral("Tax free component")},
        {"EtpPaymentType", QStringLiteral("ETP code")},
        {"BusPaymentType", QStringLiteral("Payment type")},
    };
    const QString label = labels.value(QByteArray(name.data(), qsizetype(name.size())));
    return label.isEmpty() ? QString::fromLatin1(name.data(), qsizetype(name.size())) : label;
}

// "LumpSumAType" gives "lump-sum-a-type": the rule code of a field's own checks.
QString ruleCode(std::string_view name)
{
    QString code;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        const bool upper = c >= 'A' && c <= 'Z';
        if (upper && i > 0) {
            const char before = name[i - 1];
            const bool afterLower = (before >= 'a' && before <= 'z') || (before >= '0' && before <= '9');
            const bool startsWord = i + 1 < name.size() && name[i + 1] >= 'a' && name[i + 1] <= 'z';
            if (afterLower || startsWord)
                code += u'-';
        }
        code += QChar(upper ? c - 'A' + 'a' : c);
    }
    return code;
}

// Whether a field's text has the shape of its kind: what tells where a record of the wrong
// length goes out of step with its layout.
bool readsRight(const LayoutField &field, QByteArrayView value)
{
    switch (field.kind) {
    case FieldKind::Constant:
        return value == QByteArrayView(field.constant.data(), field.constant.size());
    case FieldKind::Filler:
        return allSpaces(value);
    case FieldKind::Numeric:
    case FieldKind::Date:
        return allDigits(value);
    case FieldKind::Alphanumeric:
        return std::all_of(value.begin(), value.end(), isPrintableAscii);
    }
    return true;
}

// Record identifiers that begin a record; a record that is too long or too short is followed
// by the next one of these after "628".
constexpr std::string_view KnownIdentifiers[] = {
    "IDENTREGISTER1", "IDENTREGISTER2", "IDENTREGISTER3", "IDENTITY", "SOFTWARE", "DINB",      "DEMP",
    "DETP",           "DLVP",           "DBUS",           "DLHO",     "DAIP",     "FILE-TOTAL"};

bool startsKnownRecord(QByteArrayView file, qsizetype at, bool withLength = true)
{
    const QByteArrayView rest = file.sliced(at);
    if (rest.size() < 7 || (withLength && !rest.startsWith("628")))
        return false;
    return std::any_of(std::begin(KnownIdentifiers), std::end(KnownIdentifiers),
                       [&rest](std::string_view id) {
                           return rest.sliced(3).startsWith(QByteArrayView(id.data(), qsizetype(id.size())));
                       });
}

// Where each record starts. A record is 628 characters when the next one starts right after
// it ("628" and a capital letter) or the file ends there; otherwise it runs to the next "628"
// that is followed by a known identifier, so that one wrong length moves no other record.
QList<qsizetype> recordStarts(QByteArrayView file)
{
    QList<qsizetype> starts;
    starts.reserve(file.size() / Length + 1);
    qsizetype start = 0;
    while (start < file.size()) {
        starts.append(start);
        const qsizetype next = start + Length;
        if (next == file.size())
            break;
        // A record whose own length field is wrong still starts where its identifier says.
        if (next < file.size() && ((file.sliced(next).startsWith("628") && next + 3 < file.size() &&
                                    file[next + 3] >= 'A' && file[next + 3] <= 'Z') ||
                                   startsKnownRecord(file, next, false))) {
            start = next;
            continue;
        }
        qsizetype found = -1;
        for (qsizetype from = start + 1; (found = file.indexOf("628", from)) >= 0; from = found + 1) {
            if (startsKnownRecord(file, found))
                break;
        }
        if (found < 0)
            break;
        start = found;
    }
    return starts;
}

template <std::size_t N> QString listed(const std::array<QStringView, N> &codes)
{
    QStringList texts;
    for (QStringView code : codes)
        texts.append(code == u" " ? QStringLiteral("a space") : code.toString());
    return texts.join(QStringLiteral(", "));
}

// A payee record, for finding the records written twice: the payer it belongs to, a hash of
// its payee fields (those of every layout end before position 360; the filler after them is
// checked on its own) and where it is.
struct PayeeRecordHash
{
    qsizetype payer;
    size_t hash;
    qint64 index;

    bool operator<(const PayeeRecordHash &other) const
    {
        return std::tie(payer, hash, index) < std::tie(other.payer, other.hash, other.index);
    }
};

class Validator
{
public:
    explicit Validator(QByteArrayView file) : file(file) {}

    EmpdupeValidation run();

private:
    struct Place
    {
        qint64 index;
        QByteArrayView record;
        QByteArrayView identifier;
        const RecordLayout *layout = nullptr;
    };

    void add(const Place &place, const LayoutField *field, int first, int last, Severity severity,
             const QString &text, const QString &rule = QString());
    void add(const Place &place, const LayoutField &field, Severity severity, const QString &text,
             const QString &rule = QString())
    {
        add(place, &field, field.position, field.end(), severity, text, rule);
    }

    void stripLineBreaks();
    void readVersionAndYear(const Place &first);
    void checkVersion(const Place &first, QByteArrayView text);
    const RecordLayout *identify(QByteArrayView record) const;
    void checkLength(const Place &place, bool last);
    void checkOrder(const Place &place);
    void checkFields(const Place &place, const RecordLayout &layout);
    void checkCharacters(const Place &place, const RecordLayout &layout);
    void checkNumeric(const Place &place, const RecordLayout &layout, const LayoutField &field,
                      QByteArrayView value);
    void checkDate(const Place &place, const LayoutField &field, QByteArrayView value);
    void checkCode(const Place &place, const LayoutField &field, QByteArrayView value);
    void checkPayeeRules(const Place &place);
    void checkRepeated();
    void reportGroupedFindings();
    QString payeeOf(const Place &place) const;

    QByteArrayView file;
    QByteArray withoutLineBreaks;
    EmpdupeValidation result;
    qint64 records = 0;
    int year = 0;
    // The financial year's first and last days, once the year is known; when the IDENTITY
    // record names another year, the dates of either year pass.
    QDate yearStart;
    QDate yearEnd;
    bool yearsDisagree = false;
    qint64 findingsBeforeRecord = 0;
    QSet<QByteArray> olderIdentifiersSeen;
    // Identifiers of records this program has no layout for: where first seen, and how many.
    QHash<QByteArray, std::pair<qint64, qint64>> unknownRecords;
    QList<PayeeRecordHash> payeeRecordHashes;
    QList<qint64> identityRecords;
    QList<qsizetype> starts;
    bool cut = false;
};

void Validator::add(const Place &place, const LayoutField *field, int first, int last, Severity severity,
                    const QString &text, const QString &rule)
{
    if (result.findings.size() >= MostFindings) {
        cut = true;
        return;
    }
    EmpdupeFinding finding;
    finding.record = place.index + 1;
    finding.identifier = QString::fromLatin1(place.identifier);
    if (field) {
        finding.field = QString::fromLatin1(field->name.data(), field->name.size());
        finding.rule = ruleCode(field->name);
    }
    if (!rule.isEmpty())
        finding.rule = rule;
    finding.firstPosition = first;
    finding.lastPosition = last;
    finding.severity = severity;
    finding.text = text;
    finding.payee = payeeOf(place);
    // A payroll officer knows a payee's fields by their labels on the payment summary.
    if (field && !finding.payee.isEmpty() && field->name != "RecordIdentifier" && field->name != "Filler" &&
        field->name != "RecordLength") {
        const QString label = fieldLabel(field->name);
        if (!text.startsWith(label))
            finding.text = label + QStringLiteral(": ") + text.at(0).toLower() + text.mid(1);
    }
    result.findings.append(finding);
}

QString Validator::payeeOf(const Place &place) const
{
    if (!place.layout || place.record.size() != Length)
        return QString();
    const LayoutField *surname = place.layout->find("Surname");
    if (!surname)
        return QString();
    const auto text = [&place](const LayoutField *field) {
        return field ? QString::fromLatin1(place.record.sliced(field->position - 1, field->width)).trimmed()
                     : QString();
    };
    QString key = text(surname);
    if (const QString given = text(place.layout->find("FirstName")); !given.isEmpty())
        key += QStringLiteral(", ") + given;
    // The last three digits tell payees of one name apart without showing the TFN.
    if (const QString tfn = text(place.layout->find("TFN")); tfn.size() == 9 && tfn != u"000000000")
        key += QStringLiteral(" (TFN ending %1)").arg(tfn.right(3));
    return key;
}

const RecordLayout *Validator::identify(QByteArrayView record) const
{
    if (record.size() < 7)
        return nullptr;
    const QByteArrayView afterLength = record.sliced(3);
    for (const RecordLayout *layout : HeaderLayouts) {
        if (afterLength.startsWith(QByteArrayView(layout->identifier.data(), layout->identifier.size())))
            return layout;
    }
    if (afterLength.startsWith("FILE-TOTAL"))
        return &FileTotalLayout;
    return payeeLayout(std::string_view(afterLength.data(), 4),
                       result.version ? result.version : NewestVersion);
}

void Validator::readVersionAndYear(const Place &first)
{
    constexpr LayoutField versionField = IdentRegister1Layout.at("SpecificationVersion");
    constexpr LayoutField endDate = IdentRegister1Layout.at("ReportEndDate");
    if (first.record.size() < versionField.end())
        return;
    const QByteArrayView versionText = first.record.sliced(versionField.position - 1, versionField.width);
    result.version = versionNumber(versionText);
    if (result.version == 0)
        add(first, versionField, Severity::Error,
            QStringLiteral("The specification version must read FEMPAnnn.n; it reads %1.")
                .arg(quoted(versionText)));

    const QByteArrayView end = first.record.sliced(endDate.position - 1, endDate.width);
    if (end.startsWith("3006") && allDigits(end.sliced(4))) {
        year = digitsValue(end.sliced(4));
        yearStart = QDate(year - 1, 7, 1);
        yearEnd = QDate(year, 6, 30);
    } else
        add(first, endDate, Severity::Error,
            QStringLiteral(
                "The report end date must be 30 June of the financial year (3006CCYY); it reads %1.")
                .arg(quoted(end)));
    if (result.version != 0)
        checkVersion(first, versionText);
}

// The ATO's table of accepted versions decides; versions older than any it lists for the year
// are read with the older layouts as far as they are known.
void Validator::checkVersion(const Place &first, QByteArrayView text)
{
    constexpr LayoutField versionField = IdentRegister1Layout.at("SpecificationVersion");
    const AcceptedVersions *accepted = year ? acceptedVersions(year) : nullptr;
    const int version = result.version;
    if (accepted && version == accepted->written)
        return;
    const bool olderAccepted = accepted && std::find(accepted->older.begin(), accepted->older.end(),
                                                     version) != accepted->older.end();
    if (olderAccepted) {
        add(first, versionField, Severity::Warning,
            QStringLiteral("%1 is an older version that the ATO accepts for the year ended 30 June %2; the "
                           "year's own version is %3, and what the older one cannot report needs the "
                           "year's version or the ATO's forms.")
                .arg(QString::fromLatin1(text))
                .arg(year)
                .arg(versionText(accepted->written)));
        return;
    }
    if (version < OldestWrittenVersion) {
        add(first, versionField, Severity::Warning,
            QStringLiteral("%1 is an older version of the EMPDUPE layouts; its records are checked as far as "
                           "their layouts are known.")
                .arg(QString::fromLatin1(text)));
        return;
    }
    if (!accepted)
        return;
    QStringList versions{versionText(accepted->written)};
    for (int older : accepted->older) {
        if (older != 0)
            versions.append(versionText(older));
    }
    add(first, versionField, Severity::Error,
        QStringLiteral("The ATO accepts %1 for the year ended 30 June %2; the file says %3.")
            .arg(versions.join(QStringLiteral(" or ")))
            .arg(year)
            .arg(QString::fromLatin1(text)));
}

// A record that is not 628 characters long moves every field after the point where a character
// went missing or came in. Where that point lies is found by reading the fields in step from the
// record's start and from its end: the point lies between the last field that reads right from
// the start and the first that reads right from the end.
void Validator::checkLength(const Place &place, bool last)
{
    const qsizetype length = place.record.size();
    const QString name =
        place.layout
            ? QStringLiteral("Record %1 (%2)").arg(place.index + 1).arg(QString::fromLatin1(place.identifier))
            : QStringLiteral("Record %1").arg(place.index + 1);
    if (last && length < Length) {
        add(place, nullptr, int(length) + 1, Length, Severity::Error,
            QStringLiteral("%1 is %2 characters long, not 628: the file ends after its position %2.")
                .arg(name)
                .arg(length),
            QStringLiteral("record-length"));
        return;
    }
    int first = 1;
    int lastPosition = int(std::min<qsizetype>(length, Length));
    if (place.layout) {
        const auto fields = place.layout->fields;
        const qsizetype shift = length - Length;
        qsizetype fromStart = 0;
        while (fromStart < qsizetype(fields.size()) && fields[fromStart].end() <= length &&
               readsRight(fields[fromStart],
                          place.record.sliced(fields[fromStart].position - 1, fields[fromStart].width)))
            ++fromStart;
        qsizetype fromEnd = qsizetype(fields.size());
        while (fromEnd > 0) {
            const LayoutField &field = fields[fromEnd - 1];
            const qsizetype at = field.position - 1 + shift;
            if (at < 0 || !readsRight(field, place.record.sliced(at, field.width)))
                break;
            --fromEnd;
        }
        const qsizetype lastField = qsizetype(fields.size()) - 1;
        const qsizetype a = std::clamp<qsizetype>(fromStart, 0, lastField);
        const qsizetype b = std::clamp<qsizetype>(fromEnd - 1, 0, lastField);
        first = fields[std::min(a, b)].position;
        lastPosition = fields[std::max(a, b)].end();
    }
    const qsizetype difference = length > Length ? length - Length : Length - length;
    add(place, nullptr, first, lastPosition, Severity::Error,
        QStringLiteral("%1 is %2 characters long, not 628: %3 %4 %5 between positions %6 and %7, so every "
                       "field after that point is out of place. The records after it are read from where "
                       "they really start.")
            .arg(name)
            .arg(length)
            .arg(difference)
            .arg(difference == 1 ? QStringLiteral("character is") : QStringLiteral("characters are"))
            .arg(length > Length ? QStringLiteral("extra") : QStringLiteral("missing"))
            .arg(first)
            .arg(lastPosition),
        QStringLiteral("record-length"));
}

void Validator::checkOrder(const Place &place)
{
    constexpr LayoutField identifierField = DinbLayout.at("RecordIdentifier");
    const RecordLayout *layout = place.layout;
    const auto found = [&place] {
        return quoted(
            place.record.sliced(3, std::clamp<qsizetype>(place.record.size() - 3, 0, 14)).trimmed());
    };
    const QString order = QStringLiteral("record-order");
    if (place.index < qsizetype(std::size(HeaderLayouts))) {
        const RecordLayout &expected = *HeaderLayouts[place.index];
        if (layout != &expected)
            add(place, &identifierField, 4, 3 + int(expected.identifier.size()), Severity::Error,
                QStringLiteral("Record %1 must be %2; it reads %3.")
                    .arg(place.index + 1)
                    .arg(QString::fromLatin1(expected.identifier.data(), expected.identifier.size()),
                         found()),
                order);
        if (layout == &IdentityLayout)
            identityRecords.append(place.index);
        return;
    }
    const bool last = place.index == records - 1;
    if (last && layout != &FileTotalLayout) {
        add(place, &identifierField, 4, 13, Severity::Error,
            QStringLiteral("The last record must be FILE-TOTAL; it reads %1.").arg(found()), order);
        return;
    }
    if (!layout) {
        // One finding per kind, once the file has been read.
        const QByteArray identifier =
            place.record.sliced(3, std::min<qsizetype>(4, place.record.size() - 3)).toByteArray();
        auto &seen = unknownRecords[identifier];
        if (seen.second++ == 0)
            seen.first = place.index;
    } else if (layout == &FileTotalLayout && !last) {
        add(place, &identifierField, 4, 13, Severity::Error,
            QStringLiteral("FILE-TOTAL must be the last record; %1 more follow.")
                .arg(records - 1 - place.index),
            order);
    } else if (layout == &IdentityLayout) {
        // Another payer's records follow; the same payee may well work for both.
        identityRecords.append(place.index);
    } else if (layout == &SoftwareLayout) {
        if (identityRecords.isEmpty() || identityRecords.last() != place.index - 1)
            add(place, &identifierField, 4, 11, Severity::Error,
                QStringLiteral("SOFTWARE belongs right after its payer's IDENTITY record."), order);
    } else if (std::find(std::begin(HeaderLayouts), std::end(HeaderLayouts), layout) !=
               std::end(HeaderLayouts)) {
        add(place, &identifierField, 4, 3 + int(layout->identifier.size()), Severity::Error,
            QStringLiteral("%1 belongs among the first three records.")
                .arg(QString::fromLatin1(layout->identifier.data(), layout->identifier.size())),
            order);
    } else if (layout != &FileTotalLayout && !isCurrentPayeeLayout(*layout)) {
        const QByteArray identifier = place.identifier.toByteArray();
        if (!olderIdentifiersSeen.contains(identifier)) {
            olderIdentifiersSeen.insert(identifier);
            add(place, &identifierField, 4, 7, Severity::Warning,
                QStringLiteral(
                    "%1 records follow an older version of the EMPDUPE layouts; they are checked as "
                    "far as their layout is known.")
                    .arg(QString::fromLatin1(place.identifier)),
                QStringLiteral("older-layout"));
        }
    }
}

void Validator::checkNumeric(const Place &place, const RecordLayout &layout, const LayoutField &field,
                             QByteArrayView value)
{
    if (!allDigits(value)) {
        add(place, field, Severity::Error,
            QStringLiteral("Only digits belong here; it reads %1.").arg(quoted(value)));
        return;
    }
    const auto zeros = [value] {
        return std::all_of(value.begin(), value.end(), [](char c) { return c == '0'; });
    };
    switch (field.content) {
    case FieldContent::Abn: {
        const bool payee = &layout != &IdentRegister1Layout && &layout != &IdentityLayout;
        if (!payee) {
            if (!isValidAbnOrWpn(QString::fromLatin1(value), nullptr))
                add(place, field, Severity::Error,
                    QStringLiteral("The ABN or WPN %1 fails its check digits.").arg(quoted(value)));
            return;
        }
        constexpr LayoutField code = DlvpLayout.at("BusPaymentType");
        const bool voluntary =
            &layout == &DlvpLayout && place.record.sliced(code.position - 1, code.width) ==
                                          busPaymentTypeCode(VoluntaryAgreement).toLatin1();
        if (&layout == &DlvpLayout && !voluntary) {
            if (!zeros())
                add(place, field, Severity::Warning,
                    QStringLiteral("Only a voluntary agreement reports the payee's ABN; zeros belong here."));
        } else if (!IsValidABN(Wide(value).view(), nullptr)) {
            // Zeros pass: the payee rules accept them for a payee without an ABN.
            add(place, field, Severity::Error,
                QStringLiteral("The payee's ABN %1 fails its check digits.").arg(quoted(value)));
        }
        return;
    }
    case FieldContent::Tfn: {
        constexpr LayoutField code = DlvpLayout.at("BusPaymentType");
        const bool voluntary =
            &layout == &DlvpLayout && place.record.sliced(code.position - 1, code.width) ==
                                          busPaymentTypeCode(VoluntaryAgreement).toLatin1();
        // Zeros are the ATO's code for a payee who quoted no TFN.
        if (voluntary && !zeros())
            add(place, field, Severity::Warning,
                QStringLiteral("A voluntary agreement reports the payee's ABN; zeros belong here."));
        else if (!zeros() && !IsValidTFN(Wide(value).view()))
            add(place, field, Severity::Warning,
                QStringLiteral("The TFN %1 fails its check digits.").arg(quoted(value)));
        return;
    }
    case FieldContent::Year:
        // A report end date that cannot be read leaves the payer's year to check the payees by,
        // rather than a finding for every date of every payee.
        if (year == 0 && digitsValue(value) > 0) {
            year = digitsValue(value);
            yearStart = QDate(year - 1, 7, 1);
            yearEnd = QDate(year, 6, 30);
        } else if (digitsValue(value) != year) {
            add(place, field, Severity::Error,
                QStringLiteral(
                    "The financial year %1 differs from the year of the report end date, %2 (record "
                    "1, positions 30-37). Correct whichever is wrong; until then the payees' dates "
                    "are taken to lie in either year.")
                    .arg(QString::fromLatin1(value))
                    .arg(year),
                QStringLiteral("financial-year"));
            // One finding for the disagreement, not one for every payee date that follows it.
            if (!yearsDisagree) {
                yearsDisagree = true;
                const int other = digitsValue(value);
                yearStart = std::min(yearStart, QDate(other - 1, 7, 1));
                yearEnd = std::max(yearEnd, QDate(other, 6, 30));
            }
        }
        return;
    case FieldContent::RecordCount:
        if (digitsValue(value) != records)
            add(place, field, Severity::Error,
                QStringLiteral("FILE-TOTAL counts %1 records; the file holds %2.")
                    .arg(digitsValue(value))
                    .arg(records));
        return;
    case FieldContent::BusPaymentType:
        if (!findBusPaymentTypeCode(Wide(value).view())) {
            QStringList codes;
            for (const BusPaymentTypeCode &type : BusPaymentTypes)
                codes.append(type.code.toString());
            add(place, field, Severity::Error,
                QStringLiteral("The payment type code must be one of %1; it reads %2.")
                    .arg(codes.join(QStringLiteral(", ")), quoted(value)));
        }
        return;
    default:
        return;
    }
}

void Validator::checkDate(const Place &place, const LayoutField &field, QByteArrayView value)
{
    if (field.content == FieldContent::ReportEndDate)
        return;
    if (!allDigits(value)) {
        add(place, field, Severity::Error,
            QStringLiteral("A date DDMMCCYY belongs here; it reads %1.").arg(quoted(value)));
        return;
    }
    const int day = digitsValue(value.sliced(0, 2));
    const int month = digitsValue(value.sliced(2, 2));
    const int dateYear = digitsValue(value.sliced(4, 4));
    if (field.content == FieldContent::BirthDate) {
        // A part of a date of birth that is not known is written as zeros.
        if (day > 31 || month > 12 ||
            (day != 0 && month != 0 && dateYear != 0 && !QDate(dateYear, month, day).isValid())) {
            add(place, field, Severity::Error, QStringLiteral("There is no date %1.").arg(quoted(value)));
        } else if (yearEnd.isValid() && dateYear > yearEnd.year()) {
            add(place, field, Severity::Error,
                QStringLiteral("The date of birth %1 lies after the end of the financial year.")
                    .arg(quoted(value)));
        }
        return;
    }
    const QDate date(dateYear, month, day);
    if (!date.isValid()) {
        add(place, field, Severity::Error, QStringLiteral("There is no date %1.").arg(quoted(value)));
        return;
    }
    if (yearEnd.isValid() && (date > yearEnd || date < yearStart))
        add(place, field, Severity::Error,
            QStringLiteral("The date %1 lies outside the financial year from 1 July %2 to 30 June %3.")
                .arg(quoted(value))
                .arg(yearStart.year())
                .arg(yearEnd.year()));
}

void Validator::checkCode(const Place &place, const LayoutField &field, QByteArrayView value)
{
    const Wide wide(value);
    const QStringView code = wide.view();
    switch (field.content) {
    case FieldContent::IncomeType: {
        const IncomeTypeCode *type = findIncomeTypeLetter(code);
        if (!type || (year != 0 && year < type->fromYear)) {
            QStringList letters;
            for (const IncomeTypeCode &known : IncomeTypes) {
                if (year == 0 || year >= known.fromYear)
                    letters.append(QString(known.letter));
            }
            add(place, field, Severity::Error,
                QStringLiteral("The income type code must be one of %1; it reads %2.")
                    .arg(letters.join(QStringLiteral(", ")), quoted(value)));
        }
        return;
    }
    case FieldContent::EtpPaymentType:
        if (!isCodeOf(EtpPaymentTypes, code))
            add(place, field, Severity::Error,
                QStringLiteral("The ETP payment type code must be one of %1; it reads %2.")
                    .arg(listed(EtpPaymentTypes), quoted(value)));
        return;
    case FieldContent::AmendmentIndicator:
        if (!isCodeOf(AmendmentIndicators, code))
            add(place, field, Severity::Error,
                QStringLiteral("The amendment indicator must be one of %1; it reads %2.")
                    .arg(listed(AmendmentIndicators), quoted(value)));
        return;
    case FieldContent::LumpSumAType:
        if (!isCodeOf(LumpSumATypes, code))
            add(place, field, Severity::Error,
                QStringLiteral("The Lump Sum A type must be one of %1; it reads %2.")
                    .arg(listed(LumpSumATypes), quoted(value)));
        return;
    case FieldContent::FbtExempt:
        if (year != 0 && year < FbtExemptFromYear && code != u" ")
            add(place, field, Severity::Error,
                QStringLiteral(
                    "The FBT exemption indicator is reported from %1; a space belongs here before then.")
                    .arg(FbtExemptFromYear));
        else if (!isCodeOf(FbtExemptCodes, code))
            add(place, field, Severity::Error,
                QStringLiteral("The FBT exemption indicator must be one of %1; it reads %2.")
                    .arg(listed(FbtExemptCodes), quoted(value)));
        return;
    case FieldContent::SoftwareFlag:
        // Many payroll programs write this position as a Y or N flag of their own, so another
        // value is worth a look but is no fault of the report.
        if (year != 0) {
            const QStringView expected = year < SoftwareFlagBeforeYear ? u"Y" : u" ";
            if (code != expected)
                add(place, field, Severity::Warning,
                    QStringLiteral("For the year ended 30 June %1 this program writes %2 here; it reads %3.")
                        .arg(year)
                        .arg(expected == u" " ? QStringLiteral("a space") : QStringLiteral("'Y'"),
                             quoted(value)));
        }
        return;
    default:
        return;
    }
}

void Validator::checkFields(const Place &place, const RecordLayout &layout)
{
    for (const LayoutField &field : layout.fields) {
        // The identifier decided the layout, and its place is checked with the order.
        if (field.name == "RecordIdentifier")
            continue;
        const QByteArrayView value = place.record.sliced(field.position - 1, field.width);
        switch (field.kind) {
        case FieldKind::Constant:
            if (value != QByteArrayView(field.constant.data(), field.constant.size()))
                add(place, field, Severity::Error,
                    QStringLiteral("'%1' belongs here; it reads %2.")
                        .arg(QString::fromLatin1(field.constant.data(), field.constant.size()),
                             quoted(value)));
            break;
        case FieldKind::Filler:
            if (!allSpaces(value))
                add(place, field, Severity::Warning,
                    QStringLiteral("The filler at the end of the record holds more than spaces."));
            break;
        case FieldKind::Numeric:
            checkNumeric(place, layout, field, value);
            break;
        case FieldKind::Date:
            checkDate(place, field, value);
            break;
        case FieldKind::Alphanumeric:
            if (field.content != FieldContent::Plain)
                checkCode(place, field, value);
            break;
        }
    }
    checkCharacters(place, layout);
}

void Validator::checkCharacters(const Place &place, const RecordLayout &layout)
{
    // Every record of every file passes through here, so the test is a plain loop the compiler
    // can vectorise.
    bool printable = true;
    for (char c : place.record)
        printable &= c >= 0x20 && c <= 0x7e;
    if (printable)
        return;
    const LayoutField *reported = nullptr;
    bool reportedOutside = false;
    for (qsizetype i = 0; i < place.record.size(); ++i) {
        if (isPrintableAscii(place.record[i]))
            continue;
        const int position = int(i) + 1;
        const auto inField =
            std::find_if(layout.fields.begin(), layout.fields.end(), [position](const LayoutField &f) {
                return position >= f.position && position <= f.end();
            });
        const QString text =
            QStringLiteral("A character outside printable ASCII (byte 0x%1) at position %2; a "
                           "character of more than one byte also moves every record after it.")
                .arg(uchar(place.record[i]), 2, 16, QLatin1Char('0'))
                .arg(position);
        if (inField == layout.fields.end()) {
            if (!reportedOutside)
                add(place, nullptr, position, position, Severity::Error, text);
            reportedOutside = true;
        } else if (&*inField != reported) {
            reported = &*inField;
            add(place, &*inField, position, position, Severity::Error, text);
        }
    }
}

// Maps a payee to the record it came from, runs the rule set Check All runs on a stored payee,
// and reports each finding at the positions of its field. Fields the file does not carry are
// not checked (as in a Report marked "EMPDUPE file only"), and a field whose own check already
// failed is not reported twice.
void Validator::checkPayeeRules(const Place &place)
{
    // The record's text outlives the payee and the check, so the payee borrows its texts.
    const QString record = QString::fromLatin1(place.record.data(), place.record.size());
    PayeeRecordReading reading = readPayeeRecord(record, *place.layout, PayeeTexts::Borrowed);
    CheckContext context;
    context.form = CheckContext::Form::CheckAll;
    context.reportYear = year;
    context.empdupeFileOnly = true;
    PayeeCheck check;
    if (!checkPayee(PayeeEntry{std::move(reading.payee), {}}, context, check) || check.findings.isEmpty())
        return;
    const qsizetype firstOfRecord = findingsBeforeRecord;
    const auto alreadyFound = [&](int first, int last) {
        for (qsizetype i = firstOfRecord; i < result.findings.size(); ++i) {
            const EmpdupeFinding &f = result.findings.at(i);
            if (f.firstPosition != 0 && f.firstPosition <= last && first <= f.lastPosition)
                return true;
        }
        return false;
    };
    QSet<const LayoutField *> reported;
    for (const Finding &finding : check.findings) {
        // Amounts that are not whole numbers were reported by their own check.
        if (finding.severity == Finding::Severity::InvalidAmount)
            continue;
        const std::string_view name(finding.field);
        const LayoutField *field = nullptr;
        if (name == Finding::AmountValidation) {
            // Amounts that could not be read say nothing about how the amounts compare.
            if (reading.invalidAmounts == 0)
                add(place, nullptr, 0, 0, Severity::Warning,
                    QStringLiteral("Check All warns about the amounts: %1").arg(finding.message.simplified()),
                    QStringLiteral("amount-validation"));
            continue;
        }
        field = place.layout->find(name);
        for (const auto &[prefix, dateField] :
             {std::pair<std::string_view, std::string_view>{"Start", "PeriodStart"},
              {"End", "PeriodEnd"},
              {"Dob", "DateOfBirth"},
              {"Payment", "PaymentDate"}}) {
            if (!field && name.starts_with(prefix))
                field = place.layout->find(dateField);
        }
        if (!field || reported.contains(field) || alreadyFound(field->position, field->end()))
            continue;
        const bool date = field->kind == FieldKind::Date;
        if (date && yearsDisagree)
            continue;
        reported.insert(field);
        const QByteArrayView value = place.record.sliced(field->position - 1, field->width);
        const QString what = QStringLiteral("%1 reads %2").arg(fieldLabel(field->name), quoted(value));
        const QString why =
            finding.message.isEmpty() ? QString() : QStringLiteral(": ") + finding.message.simplified();
        add(place, field, field->position, field->end(),
            finding.severity == Finding::Severity::Error ? Severity::Error : Severity::Warning,
            finding.severity == Finding::Severity::Error
                ? QStringLiteral(
                      "%1, which Check All refuses%2. Correct the payee in the program that wrote the "
                      "file and write it again, or load the file and correct the payee here.")
                      .arg(what, why)
                : QStringLiteral("%1, which Check All warns about%2. Make sure it is right.").arg(what, why));
    }
}

// The same payee record twice reports one payment summary twice. The records are sorted by
// their hashes, which is cheaper than a table of them for a file of any size; records of equal
// hashes are compared whole. The same payee may well work for two payers of one file.
void Validator::checkRepeated()
{
    std::sort(payeeRecordHashes.begin(), payeeRecordHashes.end());
    const auto recordAt = [this](qint64 index) { return file.sliced(starts.at(index), Length); };
    for (qsizetype first = 0; first < payeeRecordHashes.size();) {
        qsizetype end = first + 1;
        while (end < payeeRecordHashes.size() &&
               payeeRecordHashes.at(end).payer == payeeRecordHashes.at(first).payer &&
               payeeRecordHashes.at(end).hash == payeeRecordHashes.at(first).hash)
            ++end;
        for (qsizetype later = first + 1; later < end; ++later) {
            const qint64 index = payeeRecordHashes.at(later).index;
            for (qsizetype earlier = first; earlier < later; ++earlier) {
                const qint64 seen = payeeRecordHashes.at(earlier).index;
                if (recordAt(seen) != recordAt(index))
                    continue;
                const QByteArrayView record = recordAt(index);
                add(Place{index, record, record.sliced(3, 4), identify(record)}, nullptr, 0, 0,
                    Severity::Warning,
                    QStringLiteral(
                        "Record %1 repeats record %2 field for field: the same payment summary is "
                        "reported twice. Remove one of them unless the payee really was paid twice.")
                        .arg(index + 1)
                        .arg(seen + 1),
                    QStringLiteral("repeated-payee"));
                break;
            }
        }
        first = end;
    }
}

void Validator::reportGroupedFindings()
{
    constexpr LayoutField identifierField = DinbLayout.at("RecordIdentifier");
    for (auto it = unknownRecords.cbegin(); it != unknownRecords.cend(); ++it) {
        const auto [index, count] = it.value();
        const qsizetype start = index < qsizetype(starts.size()) ? starts.at(index) : 0;
        const QByteArrayView record = file.sliced(start, std::min<qsizetype>(Length, file.size() - start));
        const QString identifier = quoted(it.key());
        add(Place{index, record, it.key()}, &identifierField, 4, 7, Severity::Warning,
            count == 1
                ? QStringLiteral("1 record of type %1 is not checked: no payee record layout this program "
                                 "knows has that identifier.")
                      .arg(identifier)
                : QStringLiteral("%1 records of type %2 are not checked, the first of them here: no payee "
                                 "record layout this program knows has that identifier.")
                      .arg(count)
                      .arg(identifier),
            QStringLiteral("unknown-record"));
    }
    result.payers = int(identityRecords.size());
    if (identityRecords.size() > 1) {
        const qint64 second = identityRecords.at(1);
        const QByteArrayView record = file.sliced(starts.at(second), Length);
        add(Place{second, record, "IDENTITY"}, nullptr, 0, 0, Severity::Warning,
            QStringLiteral(
                "The file holds the reports of %1 payers, each an IDENTITY and a SOFTWARE record "
                "followed by its payees; this is where the second begins. Each payer's records are "
                "checked as the first payer's are. A Report holds one payer, so loading the file "
                "loads the payees of one of them.")
                .arg(identityRecords.size()),
            QStringLiteral("payers"));
    }
}

void Validator::stripLineBreaks()
{
    const auto lineBreak =
        std::find_if(file.begin(), file.end(), [](char c) { return c == '\r' || c == '\n'; });
    if (lineBreak == file.end())
        return;
    withoutLineBreaks.reserve(file.size());
    for (char c : file) {
        if (c != '\r' && c != '\n')
            withoutLineBreaks.append(c);
    }
    // The break follows the characters before it: after record 1 it stands at its position 629.
    const qsizetype offset = lineBreak - file.begin();
    const qint64 index = offset > 0 ? (offset - 1) / Length : 0;
    const int position = int(offset - index * Length) + 1;
    const QByteArrayView record =
        QByteArrayView(withoutLineBreaks)
            .sliced(index * Length)
            .first(std::min<qsizetype>(Length, withoutLineBreaks.size() - index * Length));
    const RecordLayout *layout = identify(record);
    const QByteArrayView identifier = layout ? record.sliced(3, layout->identifier.size())
                                             : record.sliced(std::min<qsizetype>(3, record.size()))
                                                   .first(std::clamp<qsizetype>(record.size() - 3, 0, 4));
    add(Place{index, record, identifier}, nullptr, position, position, Severity::Warning,
        QStringLiteral(
            "A line break (CR or LF) follows this record. Every record is 628 characters long and "
            "the records follow one another with nothing between them, so a CR or LF moves every "
            "record after it. Strip them with Tools > \"Remove CR's and LF's from an EMPDUPE file\" "
            "(or tallyfen-cli strip-line-breaks); the findings after this one are those of the file "
            "without them."),
        QStringLiteral("line-breaks"));
    file = withoutLineBreaks;
}

EmpdupeValidation Validator::run()
{
    const Place wholeFile{-1, {}, {}};
    if (file.isEmpty()) {
        add(wholeFile, nullptr, 0, 0, Severity::Error, QStringLiteral("The file is empty."),
            QStringLiteral("empty-file"));
        return result;
    }
    stripLineBreaks();
    starts = recordStarts(file);
    records = starts.size();
    payeeRecordHashes.reserve(records);
    result.records = records;
    if (records < 6)
        add(wholeFile, nullptr, 0, 0, Severity::Error,
            QStringLiteral("The file holds %1 records; the five header records and FILE-TOTAL are six.")
                .arg(records),
            QStringLiteral("too-few-records"));

    for (qsizetype index = 0; index < records && !cut; ++index) {
        const qsizetype end = index + 1 < records ? starts.at(index + 1) : file.size();
        const QByteArrayView record = file.sliced(starts.at(index), end - starts.at(index));
        const RecordLayout *layout = identify(record);
        const QByteArrayView identifier = layout ? record.sliced(3, layout->identifier.size())
                                                 : record.sliced(std::min<qsizetype>(3, record.size()))
                                                       .first(std::clamp<qsizetype>(record.size() - 3, 0, 4))
                                                       .trimmed();
        const Place place{index, record, identifier, layout};
        findingsBeforeRecord = result.findings.size();
        if (index == 0)
            readVersionAndYear(place);
        checkOrder(place);
        if (record.size() != Length) {
            checkLength(place, index == records - 1);
            continue;
        }
        if (!layout)
            continue;
        checkFields(place, *layout);
        const bool header =
            std::find(std::begin(HeaderLayouts), std::end(HeaderLayouts), layout) != std::end(HeaderLayouts);
        if (!header && layout != &FileTotalLayout) {
            if (isCurrentPayeeLayout(*layout))
                checkPayeeRules(place);
            payeeRecordHashes.append({identityRecords.size(), qHash(record.first(360)), index});
        }
    }
    checkRepeated();
    reportGroupedFindings();
    // Findings in the order of the file: the file's own first, then record by record and
    // position by position.
    std::stable_sort(
        result.findings.begin(), result.findings.end(), [](const EmpdupeFinding &a, const EmpdupeFinding &b) {
            return a.record != b.record ? a.record < b.record : a.firstPosition < b.firstPosition;
        });
    if (cut) {
        result.cut = true;
        EmpdupeFinding note;
        note.severity = Severity::Warning;
        note.text = QStringLiteral("Only the first %1 findings are listed.").arg(MostFindings);
        note.rule = QStringLiteral("findings-cut");
        result.findings.append(note);
    }
    return result;
}

} // namespace

QString EmpdupeFinding::positions() const
{
    if (firstPosition == 0)
        return QString();
    if (firstPosition == lastPosition)
        return QString::number(firstPosition);
    return QStringLiteral("%1-%2").arg(firstPosition).arg(lastPosition);
}

QString EmpdupeFinding::severityText() const
{
    return severity == Severity::Error ? QStringLiteral("Error") : QStringLiteral("Warning");
}

QString EmpdupeFinding::place() const
{
    if (record <= 0)
        return QStringLiteral("The file");
    QString text = QStringLiteral("Record %1").arg(record);
    if (!identifier.isEmpty())
        text += QStringLiteral(" (%1)").arg(identifier);
    if (firstPosition > 0)
        text +=
            (firstPosition == lastPosition ? QStringLiteral(", position ") : QStringLiteral(", positions ")) +
            positions();
    return text;
}

int EmpdupeValidation::count(EmpdupeFinding::Severity severity) const
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [severity](const EmpdupeFinding &f) { return f.severity == severity; }));
}

bool EmpdupeValidation::hasErrors() const
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const EmpdupeFinding &f) { return f.severity == EmpdupeFinding::Severity::Error; });
}

EmpdupeValidation validateEmpdupe(QByteArrayView file)
{
    return Validator(file).run();
}

QString findingsText(const QList<EmpdupeFinding> &findings)
{
    QString text = QStringLiteral("Record\tIdentifier\tField\tPositions\tSeverity\tWhat is wrong\tPayee\n");
    for (const EmpdupeFinding &f : findings) {
        text += (f.record > 0 ? QString::number(f.record) : QString()) + u'\t' + f.identifier + u'\t' +
                f.field + u'\t' + f.positions() + u'\t' + f.severityText() + u'\t' + f.text + u'\t' +
                f.payee + u'\n';
    }
    return text;
}

} // namespace tallyfen
