#pragma once

#include "Finding.h"

#include <QString>
#include <QStringView>

class QDate;

namespace tallyfen {

class UserDialogs;

// The amount that readers write for a text that is not a whole number.
constexpr qint32 InvalidAmountMarker = 999999;

QString TrimField(const QString &text);
// Replaces double spaces by single ones until none remain.
QString CollapseSpaces(const QString &text);
// Trimmed and spaces collapsed: what every entered text goes through first.
QString tidyText(const QString &text);
// True when tidyText would change nothing.
bool isTidy(QStringView text);
QString removeSpaces(const QString &text);

// Reads a signed whole number: 0 for an empty text, 999999 when anything follows the number,
// 2147483647 (or its negative) when the number does not fit 32 bits.
qint32 ParseAmount(QStringView text);
// True when the text is a signed whole number in the form ParseAmount accepts.
bool isWholeNumber(QStringView text);
// Characters of the decimal form of a stored number, as a screen would show it.
int decimalWidth(qint64 value);

bool IsValidTFN(QStringView text);
// Shows "ABN must be 11 digits, no spaces." through dialogs, when given, for a text that is
// not eleven digits.
bool IsValidABN(QStringView text, UserDialogs *dialogs);
extern const QString abnMessage;

bool isStateCode(QStringView state);

// Date parts of a payee: spaces removed; an empty or "0" day or month becomes "00", an empty
// or "0" year "0000".
QString tidyDayOrMonth(const QString &text);
QString tidyYear(const QString &text);
// Check All reads a short date-of-birth year as left-padded with zeros.
QString padYear(const QString &year);

// Fields that carry the markers of one rule.
struct PlaceFields
{
    const char *postcode;
    const char *state;
    const char *country;
};

// Postcode, state and country of a payee address. The width of the postcode text is checked
// with the other number widths, first of every payee rule set.
void payeePlaceRule(qint64 postcode, QStringView state, QStringView country, Findings &findings);
// Postcode, state and country of a Payer or Supplier address, where the postcode is text.
// State and country are expected upper-cased.
void enteredPlaceRule(QStringView postcode, QStringView state, QStringView country, const PlaceFields &fields,
                      Findings &findings);

void payeeNamesRule(QStringView surname, QStringView firstName, QStringView secondName, Findings &findings);
// Empty is an error when required; a character outside TextCharSet always is.
void textRule(QStringView text, const char *field, bool required, Findings &findings);

struct DateOfBirthLimits
{
    int reportYear;
    bool errorBand;         // ETP and BUS: a year at or after Report year - 3 is an error
    bool rejectFeb29NoYear; // ETP and BUS screens: 29 February without a year is an error
};
void dateOfBirthRule(QStringView day, QStringView month, QStringView year, const DateOfBirthLimits &limits,
                     Findings &findings);

struct DateFields
{
    const char *day;
    const char *month;
    const char *year;
};
// A required date inside the financial year ended 30 June of reportYear. Returns the date
// when it is valid and inside the year, else an invalid date.
QDate periodDateRule(QStringView day, QStringView month, QStringView year, int reportYear,
                     const DateFields &fields, Findings &findings);

// The Report's file reference: tidied into tidied; false when it holds a character outside
// FileRefCharSet.
bool fileReferenceRule(const QString &reference, QString *tidied);
extern const QString fileReferenceMessage;

// Telephone and fax of a Payer or Supplier.
void phoneRule(QStringView phone, const char *field, bool required, Findings &findings);

} // namespace tallyfen
