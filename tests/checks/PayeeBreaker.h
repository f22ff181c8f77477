#pragma once

#include "model/Payee.h"
#include "support/SamplePayees.h"

#include <QRandomGenerator>

#include <vector>

namespace tallyfen {

// Breaks (or only disturbs) one part of a payee with values picked around the rules' limits.
class PayeeBreaker
{
public:
    PayeeBreaker(QRandomGenerator &random, int year) : random(random), year(year) {}

    template <typename T> T pick(std::initializer_list<T> choices)
    {
        return *(choices.begin() + random.bounded(int(choices.size())));
    }
    QString pickText(std::initializer_list<const char *> choices) { return QString::fromUtf8(pick(choices)); }
    QString yearText(int offset) { return QString::number(year + offset); }

    qint32 pickAmount()
    {
        return pick<qint32>({0,        1,         5,          19,   100,      399,      400,   1199,
                             1200,     3772,      3773,       3774, 3920,     3921,     50000, 999999,
                             99999999, 100000000, 2147483647, -5,   -1234567, -12345678});
    }

    // The sample payee of the type given by i (INB, ETP, BUS in turn), broken once or twice.
    Payee brokenSample(int i)
    {
        Payee p = i % 3 == 0 ? sampleInb(year) : i % 3 == 1 ? sampleEtp(year) : sampleBus(year);
        p.Checked = QStringLiteral("No");
        const int changes = 1 + random.bounded(2);
        for (int c = 0; c < changes; ++c)
            apply(p);
        return p;
    }

    void apply(Payee &p)
    {
        const QString &type = p.PayeeType;
        switch (random.bounded(24)) {
        case 0:
            p.TFN = pickText({"", " ", "000 000 000", "111111111", "987 654 321", "123 456 782",
                              " 123456782 ", "123456783", "12345678", "1234567820", "12345678A"});
            break;
        case 1:
            p.Surname =
                pickText({"", " ", "X", "O'Brien-Smith", "St.John", "  van   Dyke ", "Zo\u00eb", "Ng"});
            break;
        case 2:
            p.FirstName = pickText({"", "J", "Jo", " Ann  Marie ", "Jo\"e"});
            p.SecondName = pickText({"", "", "Lee", "A.B"});
            break;
        case 3:
            p.DobDay = pickText({"00", "0", "", "1", "01", "28", "29", "30", "31", "32", "x", " 5 ", "000"});
            break;
        case 4:
            p.DobMonth = pickText({"00", "0", "", "2", "02", "04", "11", "12", "13", "x"});
            break;
        case 5: {
            const int offset = pick<int>({-120, -40, -11, -10, -9, -4, -3, -2, 0});
            p.DobYear = pick<int>({0, 1}) ? yearText(offset)
                                          : pickText({"0000", "0", "", "85", "1900", "1901", "2x", "-5"});
            break;
        }
        case 6:
            p.AddressLine1 = pickText({"", "1.2 Main St", " 3   High  St ", "Unit 4"});
            p.AddressLine2 = pickText({"", "", "P.O. Box 7", "Level 2"});
            break;
        case 7:
            p.Suburb = pickText({"", "Mt. Eliza", " Perth ", "Darwin"});
            break;
        case 8:
            p.Postcode = pick<qint32>({0, 800, 999, 1000, 2000, 9999, 10000, -5});
            p.State = pickText({"NSW", "NT", "OTH", "nsw", "XX", "VIC"});
            p.Country = pickText({"", "AUSTRALIA", "australia", "AUST", "NZ", "U.K.", " new  zealand "});
            break;
        case 9:
        case 10: {
            const bool start = type == u"ETP" ? false : random.bounded(2) == 0;
            QString *day = type == u"ETP" ? &p.PaymentDay : start ? &p.StartDay : &p.EndDay;
            QString *month = type == u"ETP" ? &p.PaymentMonth : start ? &p.StartMonth : &p.EndMonth;
            QString *dateYear = type == u"ETP" ? &p.PaymentYear : start ? &p.StartYear : &p.EndYear;
            switch (random.bounded(4)) {
            case 0:
                *day = pickText({"00", "", "0", "1", "30", "31", "29", "x", " 1"});
                break;
            case 1:
                *month = pickText({"00", "", "2", "02", "06", "07", "13", "y"});
                break;
            case 2:
                *dateYear =
                    pick<int>({0, 1}) ? yearText(pick<int>({-2, -1, 0, 1})) : pickText({"0000", "", "20x"});
                break;
            default:
                *day = pickText({"30", "01", "15", "29"});
                *month = pickText({"06", "07", "02", "03"});
                *dateYear = yearText(pick<int>({-1, 0}));
                break;
            }
            break;
        }
        case 11:
            p.PayrollNo = pickText({"", "E 1", "A.1", "  007  "});
            break;
        case 12:
            p.OriginalAmended = pickText({"", "A", "o", " O "});
            break;
        case 13:
        case 14:
        case 15:
            amounts(p);
            break;
        case 16:
        case 17:
            special(p);
            break;
        case 18:
            p.IgnoreWarnings = pickText({"Yes", "", "yes"});
            break;
        case 19:
            p.PayeeID = pick<qint32>({1, 999999999, 1000000000, 123456789});
            break;
        case 20:
            p.OtherIncome = 999999;
            p.ReservedInt1 = 999999;
            p.ReservedText3 = QStringLiteral("  untouched  ");
            break;
        case 21:
            p.Country = pickText({"australia", " Australia ", ""});
            p.TFN = QString(p.TFN).insert(3, u' ');
            break;
        case 22:
            p.PayeeType = pickText({"XYZ", "", "inb", "INB ", "ETP", "BUS"});
            break;
        default:
            p.IgnoreWarnings = QStringLiteral("Yes");
            break;
        }
    }

private:
    void amounts(Payee &p)
    {
        static const std::vector<qint32 Payee::*> inb = {&Payee::Gross,
                                                         &Payee::CDEP,
                                                         &Payee::TaxWithheld,
                                                         &Payee::LumpSumA,
                                                         &Payee::LumpSumB,
                                                         &Payee::LumpSumD,
                                                         &Payee::LumpSumE,
                                                         &Payee::AccruedYearMinus2,
                                                         &Payee::AccruedYearMinus3,
                                                         &Payee::AccruedBeforeYearMinus3,
                                                         &Payee::Allowance1Amount,
                                                         &Payee::Allowance4Amount,
                                                         &Payee::TotalAllowances,
                                                         &Payee::UnionFeesAmount,
                                                         &Payee::RFBT,
                                                         &Payee::RESC,
                                                         &Payee::ExemptForeignIncome,
                                                         &Payee::WorkplaceGiving,
                                                         &Payee::AnnuityDeductible,
                                                         &Payee::EtpTaxableComponent};
        static const std::vector<qint32 Payee::*> etp = {
            &Payee::EtpTaxableComponent, &Payee::EtpTaxFreeComponent, &Payee::TaxWithheld, &Payee::Gross};
        static const std::vector<qint32 Payee::*> bus = {&Payee::Gross, &Payee::TaxWithheld, &Payee::RESC,
                                                         &Payee::CDEP};
        const auto &fields = p.PayeeType == u"INB" ? inb : p.PayeeType == u"ETP" ? etp : bus;
        p.*fields[random.bounded(int(fields.size()))] = pickAmount();
    }

    void special(Payee &p)
    {
        if (p.PayeeType == u"INB") {
            switch (random.bounded(9)) {
            case 0:
                p.LumpSumA = pick<qint32>({0, 100, -3});
                p.LumpSumAType = pickText({"", " ", "R", "T", "X"});
                break;
            case 1:
                p.LumpSumE = pick<qint32>({0, 399, 400, 1199, 1200, 5000});
                p.AccruedYearMinus2 = pick<qint32>({0, 399, 400, 1199, 1200, 5000, 2147483647});
                p.AccruedYearMinus3 = pick<qint32>({0, 0, 2147483647});
                p.AccruedBeforeYearMinus3 = pick<qint32>({0, 0, 2});
                break;
            case 2:
                p.Allowance2Amount = pick<qint32>({0, 100, -100});
                p.Allowance2Name = pickText({"", "Car", " Tools "});
                p.TotalAllowances = pick<qint32>({0, 100, -100});
                break;
            case 3:
                p.UnionFeesAmount = pick<qint32>({0, 50, -50});
                p.UnionFeesName = pickText({"", "AWU"});
                break;
            case 4:
                p.RFBT = pick<qint32>({0, -1, 100, 3772, 3773, 3774, 3920, 3921, 10000});
                p.FbtExempt = pickText({"", " ", "-", "Y", "N", "X"});
                break;
            case 5:
                p.IncomeType = pickText({"Salary or Wages", "Non-Super Pension or Annuity",
                                         "Working Holiday Maker", "Wages", " Salary  or Wages "});
                break;
            case 6:
                p.TaxWithheld = pick<qint32>({0, -5, 50000, 50001, 50005});
                p.LumpSumB = pick<qint32>({0, 19, 20, 99, 100});
                break;
            case 7:
                p.TaxWithheld = pick<qint32>({0, -1});
                p.Gross = 0;
                p.LumpSumD = pick<qint32>({0, 500});
                p.ExemptForeignIncome = pick<qint32>({0, 700, -700});
                p.RESC = pick<qint32>({0, 0, 10});
                break;
            default:
                p.LumpSumAType.clear();
                p.FbtExempt.clear();
                break;
            }
        } else if (p.PayeeType == u"ETP") {
            if (random.bounded(2)) {
                p.EtpPaymentType = pickText({"R", "X", "", " T ", "r"});
            } else {
                p.TaxWithheld = pick<qint32>({0, -1, 400, 500});
                p.EtpTaxableComponent = pick<qint32>({0, 400, 500});
                p.EtpTaxFreeComponent = pick<qint32>({0, 5000});
            }
        } else {
            switch (random.bounded(3)) {
            case 0:
                p.BusPaymentType = pickText({"Labour Hire", "Other Specified Payments", "Voluntary Agreement",
                                             "PS Attributed Income", "VOLUNTARY AGREEMENT", "Other"});
                break;
            case 1:
                p.BusPaymentType = QStringLiteral("Voluntary Agreement");
                p.ABN = pickText({"51 824 753 556", "00 000 000 000", "5182475355", "51824753557",
                                  "+5182475355", "5182475355X", "", "518247535560"});
                break;
            default:
                p.TaxWithheld = pick<qint32>({0, -1, 20000, 20001});
                p.Gross = pick<qint32>({0, 20000});
                p.RESC = pick<qint32>({0, 1});
                break;
            }
        }
    }

    QRandomGenerator &random;
    const int year;
};

} // namespace tallyfen
