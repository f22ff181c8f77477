#include "FieldRules.h"

#include "CharacterSet.h"
#include "RuleMessages.h"
#include "common/UserDialogs.h"
#include "model/PayeeCodes.h"

#include <QDate>

#include <limits>

namespace tallyfen {

const QString abnMessage = QStringLiteral("ABN must be 11 digits, no spaces.");
const QString fileReferenceMessage =
    QStringLiteral("The File Ref contains invalid characters, please use alpha numerics only.");

QString TrimField(const QString &text)
{
    return text.trimmed();
}

QString CollapseSpaces(const QString &text)
{
    static const QString twoSpaces = QStringLiteral("  ");
    if (!text.contains(twoSpaces))
        return text;
    QString collapsed = text;
    while (collapsed.contains(twoSpaces))
        collapsed.replace(twoSpaces, QStringLiteral(" "));
    return collapsed;
}

bool isTidy(QStringView text)
{
    if (text.isEmpty())
        return true;
    if (text.front().isSpace() || text.back().isSpace())
        return false;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u' ' && text[i - 1] == u' ')
            return false;
    }
    return true;
}

QString tidyText(const QString &text)
{
    return isTidy(text) ? text : CollapseSpaces(TrimField(text));
}

QString removeSpaces(const QString &text)
{
    if (!text.contains(u' '))
        return text;
    QString without = text;
    without.remove(u' ');
    return without;
}

namespace {

// The reading of strtol on the UTF-8 form: optional C white space and sign, then digits.
// Returns false when there are no digits or anything follows them.
bool readWholeNumber(QStringView text, qint64 &value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const qsizetype firstDigit = i;
    qint64 magnitude = 0;
    for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Anything beyond 32 bits is clamped below; stop growing well before 64 bits overflow.
        if (magnitude < (qint64(1) << 40))
            magnitude = magnitude * 10 + (text[i].unicode() - u'0');
    }
    if (i == firstDigit || i != n)
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

qint32 ParseAmount(QStringView text)
{
    if (text.isEmpty())
        return 0;
    qint64 value = 0;
    if (!readWholeNumber(text, value))
        return InvalidAmountMarker;
    if (value > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (value < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return qint32(value);
}

bool isWholeNumber(QStringView text)
{
    qint64 value = 0;
    return readWholeNumber(text, value);
}

int decimalWidth(qint64 value)
{
    int width = value < 0 ? 2 : 1;
    for (quint64 rest = value < 0 ? quint64(0) - quint64(value) : quint64(value); rest >= 10; rest /= 10)
        ++width;
    return width;
}

bool IsValidTFN(QStringView text)
{
    if (text.size() != 9 || text == u"000000000")
        return false;
    if (text == u"111111111" || text == u"333333333" || text == u"444444444")
        return true;
    if (text == u"987654321")
        return false;
    static constexpr int weights[9] = {10, 7, 8, 4, 6, 3, 5, 2, 1};
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        sum += (text[i].unicode() - u'0') * weights[i];
    }
    return sum % 11 == 0;
}

bool IsValidABN(QStringView text, UserDialogs *dialogs)
{
    bool allDigits = text.size() == 11;
    for (qsizetype i = 0; allDigits && i < text.size(); ++i)
        allDigits = text[i] >= u'0' && text[i] <= u'9';
    if (!allDigits) {
        if (dialogs)
            dialogs->showMessage(abnMessage, UserDialogs::Icon::Information);
        return false;
    }
    static constexpr int weights[11] = {10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    int sum = 0;
    for (int i = 0; i < 11; ++i) {
        const int digit = text[i].unicode() - u'0' - (i == 0 ? 1 : 0);
        sum += digit * weights[i];
    }
    return sum % 89 <= 0;
}

bool isStateCode(QStringView state)
{
    return isCodeOf(StateCodes, state);
}

QString tidyDayOrMonth(const QString &text)
{
    QString part = removeSpaces(text);
    if (part.isEmpty() || part == u"0")
        return QStringLiteral("00");
    return part;
}

QString tidyYear(const QString &text)
{
    QString part = removeSpaces(text);
    if (part.isEmpty() || part == u"0")
        return QStringLiteral("0000");
    return part;
}

QString padYear(const QString &year)
{
    return year.size() < 4 ? year.rightJustified(4, u'0') : year;
}

namespace {

void add(Findings &findings, const char *field, const QString &message,
         Finding::Severity severity = Finding::Severity::Error)
{
    findings.append(Finding{field, severity, message});
}

bool isAustralia(QStringView country)
{
    return country.isEmpty() || country == u"AUSTRALIA" || country == u"AU" || country == u"AUS" ||
           country == u"AUST";
}

void countryRules(QStringView state, qint64 postcode, QStringView country, const PlaceFields &fields,
                  Findings &findings)
{
    const bool overseasState = state == u"OTH";
    if (postcode == 9999 && !overseasState) {
        add(findings, fields.postcode,
            QStringLiteral(
                "holds 9999, an overseas postcode, with the state \"%1\"; 9999 goes with state OTH")
                .arg(state));
        add(findings, fields.state,
            holds(state) +
                QStringLiteral(" with the overseas postcode 9999; use OTH for an overseas address"));
    }
    if (overseasState && postcode != 9999) {
        add(findings, fields.postcode,
            holds(postcode) +
                QStringLiteral(" with the state OTH; an overseas address has the postcode 9999"));
        add(findings, fields.state,
            QStringLiteral("holds OTH with the postcode %1; OTH goes with the postcode 9999").arg(postcode));
    }
    if (overseasState && postcode == 9999 && isAustralia(country)) {
        const QString why =
            QStringLiteral("an overseas address (state OTH, postcode 9999) needs a foreign country, but the "
                           "country %1")
                .arg(holds(country));
        add(findings, fields.postcode, QStringLiteral("holds 9999; ") + why);
        add(findings, fields.state, QStringLiteral("holds OTH; ") + why);
        add(findings, fields.country,
            holds(country) + QStringLiteral("; an overseas address (state OTH, postcode 9999) needs the "
                                            "foreign country"));
    }
    if (!overseasState && !country.isEmpty() && country != u"AUSTRALIA")
        add(findings, fields.country,
            holds(country) +
                QStringLiteral(" with the state \"%1\"; an Australian address leaves the country "
                               "empty or AUSTRALIA, a foreign one needs state OTH")
                    .arg(state));
    if (!country.isEmpty() && CharacterSet::TextCharSet().FindInvalidChar(country) > 0)
        add(findings, fields.country, invalidCharacterMessage(country, CharacterSet::TextCharSet()));
}

QString stateMessage(QStringView state)
{
    return holds(state) + QStringLiteral("; must be one of ") + codeList(StateCodes);
}

} // namespace

void payeePlaceRule(qint64 postcode, QStringView state, QStringView country, Findings &findings)
{
    const PlaceFields fields{"Postcode", "State", "Country"};
    // A negative postcode is as meaningless as 0.
    if (postcode <= 0)
        add(findings, fields.postcode,
            (postcode == 0 ? QStringLiteral("is empty or 0") : holds(postcode)) +
                QStringLiteral("; a postcode of 4 digits is required (9999 for an overseas address)"));
    if (postcode > 9999)
        add(findings, fields.postcode, holds(postcode) + QStringLiteral("; must be at most 9999"));
    if (postcode >= 1 && postcode <= 999 && state != u"NT")
        add(findings, fields.postcode,
            holds(postcode) +
                QStringLiteral(" with the state \"%1\"; a postcode below 1000 belongs to NT").arg(state));
    if (!isStateCode(state))
        add(findings, fields.state, stateMessage(state));
    countryRules(state, postcode, country, fields, findings);
}

void enteredPlaceRule(QStringView postcode, QStringView state, QStringView country, const PlaceFields &fields,
                      Findings &findings)
{
    if (postcode.size() != 4 && !(postcode.size() == 3 && state == u"NT"))
        add(findings, fields.postcode, holds(postcode) + QStringLiteral("; must be 4 digits (3 for NT)"));
    const qint32 value = ParseAmount(postcode);
    if (value == InvalidAmountMarker || value < 100)
        add(findings, fields.postcode,
            holds(postcode) + QStringLiteral("; must be a number of at least 100"));
    if (!isStateCode(state))
        add(findings, fields.state, stateMessage(state));
    countryRules(state, value, country, fields, findings);
}

void textRule(QStringView text, const char *field, bool required, Findings &findings)
{
    if (text.isEmpty()) {
        if (required)
            add(findings, field, requiredMessage());
        return;
    }
    if (CharacterSet::TextCharSet().FindInvalidChar(text) > 0)
        add(findings, field, invalidCharacterMessage(text, CharacterSet::TextCharSet()));
}

void payeeNamesRule(QStringView surname, QStringView firstName, QStringView secondName, Findings &findings)
{
    using Severity = Finding::Severity;
    textRule(surname, "Surname", true, findings);
    if (surname.size() == 1)
        add(findings, "Surname",
            holds(surname) + QStringLiteral(", a single letter; a surname is rarely that short"),
            Severity::Warning);
    if (firstName.isEmpty() && secondName.isEmpty())
        add(findings, "FirstName",
            QStringLiteral("is empty, and so is the second name; a payee normally has a given name"),
            Severity::Warning);
    if (firstName.size() == 1)
        add(findings, "FirstName",
            holds(firstName) +
                QStringLiteral(", a single letter; give the whole first name when it is known"),
            Severity::Warning);
    textRule(firstName, "FirstName", false, findings);
    textRule(secondName, "SecondName", false, findings);
    if (!secondName.isEmpty() && firstName.isEmpty())
        add(findings, "FirstName",
            QStringLiteral("is empty while the second name %1; the first given name comes first")
                .arg(holds(secondName)));
}

void dateOfBirthRule(QStringView day, QStringView month, QStringView year, const DateOfBirthLimits &limits,
                     Findings &findings)
{
    const bool dayKnown = day != u"00";
    const bool monthKnown = month != u"00";
    const bool yearKnown = year != u"0000";
    const qint32 d = ParseAmount(day);
    const qint32 m = ParseAmount(month);
    const qint32 y = ParseAmount(year);
    // Parts below 1 ("000", "-3") name no day, month or year either.
    const bool dayBad = dayKnown && (d == InvalidAmountMarker || d > 31 || d < 1);
    const bool monthBad = monthKnown && (m == InvalidAmountMarker || m > 12 || m < 1);
    const bool yearBad = yearKnown && (y == InvalidAmountMarker || y < 1);
    if (dayBad)
        add(findings, "DobDay",
            QStringLiteral("has the day \"%1\"; must be a day from 01 to 31, or 00 when unknown").arg(day));
    if (monthBad)
        add(findings, "DobMonth",
            QStringLiteral("has the month \"%1\"; must be a month from 01 to 12, or 00 when unknown")
                .arg(month));
    if (yearBad) {
        add(findings, "DobYear",
            QStringLiteral("has the year \"%1\"; must be a year of four digits, or 0000 when unknown")
                .arg(year));
    } else if (yearKnown) {
        if (limits.errorBand && y >= limits.reportYear - 3)
            add(findings, "DobYear",
                QStringLiteral("has the year %1; a payee of this type must be born before %2")
                    .arg(y)
                    .arg(limits.reportYear - 3));
        else if (y <= 1900)
            add(findings, "DobYear",
                QStringLiteral("has the year %1; a year of birth before 1901 is unlikely").arg(y),
                Finding::Severity::Warning);
        else if (y >= limits.reportYear - 10)
            add(findings, "DobYear",
                QStringLiteral("has the year %1; a payee born in %2 or later is unusually young")
                    .arg(y)
                    .arg(limits.reportYear - 10),
                Finding::Severity::Warning);
    }
    // The calendar tests would only repeat a part already refused.
    if (dayBad || monthBad || yearBad)
        return;
    if (dayKnown && monthKnown && yearKnown) {
        if (!QDate(y, m, d).isValid())
            add(findings, "DobDay",
                QStringLiteral("is %1/%2/%3, which is not a day of the calendar").arg(day, month, year));
    } else if (dayKnown && monthKnown) {
        const bool shortMonth = m == 4 || m == 6 || m == 9 || m == 11;
        if ((m == 2 && (d == 30 || d == 31)) || (d == 31 && shortMonth))
            add(findings, "DobDay",
                QStringLiteral("is %1/%2 with the year unknown; that month has no such day").arg(day, month));
        else if (limits.rejectFeb29NoYear && m == 2 && d == 29)
            add(findings, "DobDay",
                QStringLiteral(
                    "is 29/02 with the year unknown; give the year, or leave the day unknown (00)"));
    }
}

QDate periodDateRule(QStringView day, QStringView month, QStringView year, int reportYear,
                     const DateFields &fields, Findings &findings)
{
    const qint32 d = ParseAmount(day);
    const qint32 m = ParseAmount(month);
    const qint32 y = ParseAmount(year);
    bool partsRead = true;
    if (day == u"00" || d < 1 || d == InvalidAmountMarker) {
        add(findings, fields.day,
            QStringLiteral("has the day \"%1\"; a day from 01 to 31 is required").arg(day));
        partsRead = false;
    }
    if (month == u"00" || m < 1 || m == InvalidAmountMarker) {
        add(findings, fields.month,
            QStringLiteral("has the month \"%1\"; a month from 01 to 12 is required").arg(month));
        partsRead = false;
    }
    if (year == u"0000" || y < 1 || y == InvalidAmountMarker) {
        add(findings, fields.year,
            QStringLiteral("has the year \"%1\"; a year of four digits is required").arg(year));
        partsRead = false;
    }
    if (!partsRead)
        return QDate();
    const QDate date(y, m, d);
    if (!date.isValid()) {
        add(findings, fields.day,
            QStringLiteral("is %1/%2/%3, which is not a day of the calendar").arg(day, month, year));
        return QDate();
    }
    if (date < QDate(reportYear - 1, 7, 1) || date > QDate(reportYear, 6, 30)) {
        add(findings, fields.day,
            QStringLiteral("is %1; must lie in the financial year, from 01/07/%2 to 30/06/%3")
                .arg(date.toString(QStringLiteral("dd/MM/yyyy")))
                .arg(reportYear - 1)
                .arg(reportYear));
        return QDate();
    }
    return date;
}

bool fileReferenceRule(const QString &reference, QString *tidied)
{
    const QString text = tidyText(reference);
    if (tidied)
        *tidied = text;
    return CharacterSet::FileRefCharSet().FindInvalidChar(text) == 0;
}

void phoneRule(QStringView phone, const char *field, bool required, Findings &findings)
{
    if (phone.isEmpty() && required)
        add(findings, field, requiredMessage());
    if (phone.size() > 15)
        add(findings, field,
            QStringLiteral("%1, %2 characters; must be at most 15").arg(holds(phone)).arg(phone.size()));
    if (CharacterSet::PhoneCharSet().FindInvalidChar(phone) > 0)
        add(findings, field, invalidCharacterMessage(phone, CharacterSet::PhoneCharSet()));
}

} // namespace tallyfen
