#pragma once

#include <QString>
#include <QStringView>

#include <array>

namespace tallyfen {

// The code lists of the payee fields. Import, export, the EMPDUPE writer, loader and validator,
// the payment summaries, the checks and the screens' choice lists all read these tables.

struct IncomeTypeCode
{
    QStringView name;
    // The letter of export files, payment summaries and EMPDUPE records.
    QChar letter;
    // The first financial year in which the type exists.
    int fromYear;
};

inline constexpr std::array<IncomeTypeCode, 3> IncomeTypes = {{
    {u"Salary or Wages", u'S', 0},
    {u"Non-Super Pension or Annuity", u'P', 0},
    {u"Working Holiday Maker", u'H', 2017},
}};

struct BusPaymentTypeCode
{
    QStringView name;
    QStringView code;
};

inline constexpr std::array<BusPaymentTypeCode, 4> BusPaymentTypes = {{
    {u"Labour Hire", u"001"},
    {u"Other Specified Payments", u"002"},
    {u"Voluntary Agreement", u"003"},
    {u"PS Attributed Income", u"004"},
}};

inline constexpr QStringView LabourHire = BusPaymentTypes[0].name;
// BUS payees under a voluntary agreement are known by their ABN; every other payee by its TFN.
inline constexpr QStringView VoluntaryAgreement = BusPaymentTypes[2].name;
inline constexpr QStringView PsAttributedIncome = BusPaymentTypes[3].name;

inline constexpr std::array<QStringView, 8> EtpPaymentTypes = {u"R", u"O", u"S", u"P",
                                                               u"D", u"B", u"N", u"T"};

inline constexpr std::array<QStringView, 9> StateCodes = {u"ACT", u"NSW", u"NT", u"QLD", u"SA",
                                                          u"TAS", u"VIC", u"WA", u"OTH"};

// Original or amended payment summary.
inline constexpr std::array<QStringView, 2> AmendmentIndicators = {u"O", u"A"};

// Lump Sum A paid for a genuine redundancy or early retirement ("R") or for other reasons ("T").
inline constexpr std::array<QStringView, 3> LumpSumATypes = {u" ", u"R", u"T"};

// Exemption from FBT under s57A, reported from 2017; the blank stands for no reportable benefits.
inline constexpr std::array<QStringView, 3> FbtExemptCodes = {u" ", u"Y", u"N"};
inline constexpr int FbtExemptFromYear = 2017;

template <std::size_t N> bool isCodeOf(const std::array<QStringView, N> &codes, QStringView text)
{
    for (QStringView code : codes) {
        if (text == code)
            return true;
    }
    return false;
}

const IncomeTypeCode *findIncomeType(QStringView name);
const IncomeTypeCode *findIncomeTypeLetter(QStringView letter);
// True when the income type may be reported for the financial year.
bool isIncomeTypeOfYear(QStringView name, int financialYear);
// The one-letter code of an INB payee's income type as export files and payment summaries show
// it; an unknown type counts as salary or wages.
QString incomeTypeLetter(const QString &incomeType);
// The letter of an EMPDUPE record, where a type not yet reported in the year counts as salary
// or wages too.
QChar incomeTypeLetterOfYear(QStringView incomeType, int financialYear);
// The income type of a letter; an empty text for a letter that is none.
QString incomeTypeOfLetter(QStringView letter);

const BusPaymentTypeCode *findBusPaymentType(QStringView name);
const BusPaymentTypeCode *findBusPaymentTypeCode(QStringView code);
// "000" for a text that is no BUS payment type.
QStringView busPaymentTypeCode(QStringView name);
// An empty text for a code that is none.
QString busPaymentTypeOfCode(QStringView code);

} // namespace tallyfen
