#include "ValidateEmpdupe.h"

#include "EmpdupeLayouts.h"
#include "RecordLayouts.h"
#include "checks/EntityRules.h"
#include "checks/FieldRules.h"
#include "model/PayeeCodes.h"

#include <QDate>
#include <QSet>

#include <algorithm>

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

template <std::size_t N> QString listed(const std::array<QStringView, N> &codes)
{
    QStringList texts;
    for (QStringView code : codes)
        texts.append(code == u" " ? QStringLiteral("a space") : code.toString());
    return texts.join(QStringLiteral(", "));
}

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
    };

    void add(const Place &place, const LayoutField *field, int first, int last, Severity severity,
             const QString &text);
    void add(const Place &place, const LayoutField &field, Severity severity, const QString &text)
    {
        add(place, &field, field.position, field.end(), severity, text);
    }

    void readVersionAndYear(const Place &first);
    const RecordLayout *identify(QByteArrayView record) const;
    void checkOrder(const Place &place, const RecordLayout *layout);
    void checkFields(const Place &place, const RecordLayout &layout);
    void checkCharacters(const Place &place, const RecordLayout &layout);
    void checkNumeric(const Place &place, const RecordLayout &layout, const LayoutField &field,
                      QByteArrayView value);
    void checkDate(const Place &place, const LayoutField &field, QByteArrayView value);
    void checkCode(const Place &place, const LayoutField &field, QByteArrayView value);

    QByteArrayView file;
    QByteArray withoutLineBreaks;
    EmpdupeValidation result;
    qint64 records = 0;
    int year = 0;
    // The financial year's first and last days, once the year is known.
    QDate yearStart;
    QDate yearEnd;
    QSet<QByteArray> olderIdentifiersSeen;
    bool cut = false;
};

void Validator::add(const Place &place, const LayoutField *field, int first, int last, Severity severity,
                    const QString &text)
{
    if (result.findings.size() >= MostFindings) {
        cut = true;
        return;
    }
    EmpdupeFinding finding;
    finding.record = place.index + 1;
    finding.identifier = QString::fromLatin1(place.identifier);
    if (field)
        finding.field = QString::fromLatin1(field->name.data(), field->name.size());
    finding.firstPosition = first;
    finding.lastPosition = last;
    finding.severity = severity;
    finding.text = text;
    result.findings.append(finding);
}

const RecordLayout *Validator::identify(QByteArrayView record) const
{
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
    if (result.version == 0)
        return;

    if (result.version < OldestWrittenVersion) {
        add(first, versionField, Severity::Warning,
            QStringLiteral("%1 is an older version of the EMPDUPE layouts; its records are checked as far as "
                           "their layouts are known.")
                .arg(QString::fromLatin1(versionText)));
        return;
    }
    if (year >= 2011) {
        const QString expected = SpecificationVersion(year);
        if (QString::fromLatin1(versionText) != expected)
            add(first, versionField, Severity::Error,
                QStringLiteral("The year ended 30 June %1 is reported in version %2; the file says %3.")
                    .arg(year)
                    .arg(expected, QString::fromLatin1(versionText)));
    }
}

void Validator::checkOrder(const Place &place, const RecordLayout *layout)
{
    constexpr LayoutField identifierField = DinbLayout.at("RecordIdentifier");
    const auto found = [&place] {
        return quoted(place.record.sliced(3, std::min<qsizetype>(14, place.record.size() - 3)).trimmed());
    };
    if (place.index < qsizetype(std::size(HeaderLayouts))) {
        const RecordLayout &expected = *HeaderLayouts[place.index];
        if (layout != &expected)
            add(place, &identifierField, 4, 3 + int(expected.identifier.size()), Severity::Error,
                QStringLiteral("Record %1 must be %2; it reads %3.")
                    .arg(place.index + 1)
                    .arg(QString::fromLatin1(expected.identifier.data(), expected.identifier.size()),
                         found()));
        return;
    }
    const bool last = place.index == records - 1;
    if (last && layout != &FileTotalLayout) {
        add(place, &identifierField, 4, 13, Severity::Error,
            QStringLiteral("The last record must be FILE-TOTAL; it reads %1.").arg(found()));
        return;
    }
    if (!layout) {
        add(place, &identifierField, 4, 7, Severity::Error,
            QStringLiteral("%1 is not a payee record identifier.").arg(found()));
    } else if (layout == &FileTotalLayout && !last) {
        add(place, &identifierField, 4, 13, Severity::Error,
            QStringLiteral("FILE-TOTAL must be the last record; %1 more follow.")
                .arg(records - 1 - place.index));
    } else if (std::find(std::begin(HeaderLayouts), std::end(HeaderLayouts), layout) !=
               std::end(HeaderLayouts)) {
        add(place, &identifierField, 4, 3 + int(layout->identifier.size()), Severity::Error,
            QStringLiteral("%1 belongs among the first five records.")
                .arg(QString::fromLatin1(layout->identifier.data(), layout->identifier.size())));
    } else if (layout != &FileTotalLayout && !isCurrentPayeeLayout(*layout)) {
        const QByteArray identifier = place.identifier.toByteArray();
        if (!olderIdentifiersSeen.contains(identifier)) {
            olderIdentifiersSeen.insert(identifier);
            add(place, &identifierField, 4, 7, Severity::Warning,
                QStringLiteral(
                    "%1 records follow an older version of the EMPDUPE layouts; they are checked as "
                    "far as their layout is known.")
                    .arg(QString::fromLatin1(place.identifier)));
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
        if (year != 0 && digitsValue(value) != year)
            add(place, field, Severity::Error,
                QStringLiteral("The financial year %1 differs from the year of the report end date, %2.")
                    .arg(QString::fromLatin1(value))
                    .arg(year));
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
        } else if (yearEnd.isValid() && dateYear > year) {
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
                .arg(year - 1)
                .arg(year));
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
        if (year != 0) {
            const QStringView expected = year < SoftwareFlagBeforeYear ? u"Y" : u" ";
            if (code != expected)
                add(place, field, Severity::Error,
                    QStringLiteral("For the year ended 30 June %1 this flag is %2; it reads %3.")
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
    if (std::all_of(place.record.begin(), place.record.end(), isPrintableAscii))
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

EmpdupeValidation Validator::run()
{
    const Place wholeFile{-1, {}, {}};
    if (file.isEmpty()) {
        add(wholeFile, nullptr, 0, 0, Severity::Error, QStringLiteral("The file is empty."));
        return result;
    }
    const auto lineBreak =
        std::find_if(file.begin(), file.end(), [](char c) { return c == '\r' || c == '\n'; });
    if (lineBreak != file.end()) {
        withoutLineBreaks.reserve(file.size());
        for (char c : file) {
            if (c != '\r' && c != '\n')
                withoutLineBreaks.append(c);
        }
        add(Place{(lineBreak - file.begin()) / Length, {}, {}}, nullptr, 0, 0, Severity::Error,
            QStringLiteral(
                "The records are broken by line breaks (CR or LF), which the ATO does not accept. Tools > "
                "\"Remove CR's and LF's from an EMPDUPE file\" (or tallyfen-cli strip-line-breaks) copies "
                "the file without them; the findings after this one are those of that copy."));
        file = withoutLineBreaks;
    }
    records = file.size() / Length;
    result.records = records;
    if (const qsizetype rest = file.size() % Length; rest != 0)
        add(Place{records, file.sliced(records * Length), {}}, nullptr, 1, int(rest), Severity::Error,
            QStringLiteral("The file ends in a record of %1 characters; every record has 628.").arg(rest));
    if (records == 0)
        return result;
    if (records < 6)
        add(wholeFile, nullptr, 0, 0, Severity::Error,
            QStringLiteral("The file holds %1 records; the five header records and FILE-TOTAL are six.")
                .arg(records));

    for (qsizetype index = 0; index < records; ++index) {
        const QByteArrayView record = file.sliced(index * Length, Length);
        const RecordLayout *layout = identify(record);
        const QByteArrayView identifier =
            layout ? record.sliced(3, layout->identifier.size()) : record.sliced(3, 4).trimmed();
        const Place place{index, record, identifier};
        if (index == 0)
            readVersionAndYear(place);
        checkOrder(place, layout);
        if (layout)
            checkFields(place, *layout);
        if (cut)
            break;
    }
    if (cut) {
        result.findings.append({0,
                                {},
                                {},
                                0,
                                0,
                                Severity::Warning,
                                QStringLiteral("Only the first %1 findings are listed.").arg(MostFindings)});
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
    QString text = QStringLiteral("Record\tIdentifier\tField\tPositions\tSeverity\tWhat is wrong\n");
    for (const EmpdupeFinding &f : findings) {
        text += (f.record > 0 ? QString::number(f.record) : QString()) + u'\t' + f.identifier + u'\t' +
                f.field + u'\t' + f.positions() + u'\t' + f.severityText() + u'\t' + f.text + u'\n';
    }
    return text;
}

} // namespace tallyfen
