#include "FindingText.h"
#include "checks/PayeeRules.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(tallyfen::Payee)

namespace tallyfen {

namespace {

Payee with(Payee record, const std::function<void(Payee &)> &change)
{
    change(record);
    return record;
}

void addColumns()
{
    QTest::addColumn<Payee>("record");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("empdupeFileOnly");
    QTest::addColumn<QString>("findings");
}

} // namespace

class TestPayeeRules : public QObject
{
    Q_OBJECT

private:
    // Runs the rule set of the record's type in the Check All form.
    void compareFindings()
    {
        QFETCH(Payee, record);
        QFETCH(int, year);
        QFETCH(bool, empdupeFileOnly);
        QFETCH(QString, findings);
        PayeeCheck check;
        QVERIFY(checkPayee(PayeeEntry{record, {}},
                           {CheckContext::Form::CheckAll, year, empdupeFileOnly, nullptr}, check));
        QCOMPARE(findingSet(check.findings), findings);
    }

private Q_SLOTS:
    void inbRules_data()
    {
        addColumns();
        const Payee inb = sampleInb(2022);
        QTest::newRow("sample") << inb << 2022 << false << "";
        QTest::newRow("TFN empty") << with(inb, [](Payee &p) { p.TFN = " "; }) << 2022 << false << "TFN:E";
        QTest::newRow("TFN zeros") << with(inb, [](Payee &p) { p.TFN = "000 000 000"; }) << 2022 << false
                                   << "TFN:W";
        QTest::newRow("TFN short") << with(inb, [](Payee &p) { p.TFN = "1234"; }) << 2022 << false << "TFN:W";
        QTest::newRow("TFN long") << with(inb, [](Payee &p) { p.TFN = "1234567820"; }) << 2022 << false
                                  << "TFN:W";
        QTest::newRow("TFN grouped") << with(inb, [](Payee &p) { p.TFN = "123 456 782"; }) << 2022 << false
                                     << "";
        const Payee holiday = with(inb, [](Payee &p) { p.IncomeType = "Working Holiday Maker"; });
        QTest::newRow("holiday maker 2016") << with(holiday, [](Payee &p) {
            p.StartYear = "2015";
            p.EndYear = "2016";
        }) << 2016 << false << "IncomeType:E";
        QTest::newRow("holiday maker 2017") << with(holiday, [](Payee &p) {
            p.StartYear = "2016";
            p.EndYear = "2017";
        }) << 2017 << false << "";
        QTest::newRow("income type unknown")
            << with(inb, [](Payee &p) { p.IncomeType = "Wages"; }) << 2022 << false << "IncomeType:E";
        QTest::newRow("surname of one letter")
            << with(inb, [](Payee &p) { p.Surname = "X"; }) << 2022 << false << "Surname:W";
        QTest::newRow("birth year 2012")
            << with(inb, [](Payee &p) { p.DobYear = "2012"; }) << 2022 << false << "DobYear:W";
        QTest::newRow("birth year 2019 INB")
            << with(inb, [](Payee &p) { p.DobYear = "2019"; }) << 2022 << false << "DobYear:W";
        QTest::newRow("two-digit birth year padded")
            << with(inb, [](Payee &p) { p.DobYear = "85"; }) << 2022 << false << "DobYear:W";
        QTest::newRow("29 Feb no year") << with(inb, [](Payee &p) {
            p.DobDay = "29";
            p.DobMonth = "02";
            p.DobYear = "";
        }) << 2022 << false << "";
        QTest::newRow("no address") << with(inb, [](Payee &p) { p.AddressLine1 = "  "; }) << 2022 << false
                                    << "AddressLine1:E";
        QTest::newRow("line 2 invalid")
            << with(inb, [](Payee &p) { p.AddressLine2 = "P.O. Box"; }) << 2022 << false << "AddressLine2:E";
        QTest::newRow("no suburb") << with(inb, [](Payee &p) { p.Suburb.clear(); }) << 2022 << false
                                   << "Suburb:E";
        QTest::newRow("800 VIC") << with(inb, [](Payee &p) {
            p.Postcode = 800;
            p.State = "VIC";
        }) << 2022 << false << "Postcode:E";
        QTest::newRow("800 NT") << with(inb, [](Payee &p) {
            p.Postcode = 800;
            p.State = "NT";
        }) << 2022 << false << "";
        QTest::newRow("overseas lower case") << with(inb, [](Payee &p) {
            p.Postcode = 9999;
            p.State = "OTH";
            p.Country = "new zealand";
        }) << 2022 << false << "";
        QTest::newRow("start before the year") << with(inb, [](Payee &p) {
            p.StartDay = "30";
            p.StartMonth = "06";
            p.StartYear = "2021";
        }) << 2022 << false << "StartDay:E";
        QTest::newRow("end before start") << with(inb, [](Payee &p) {
            p.StartDay = "01";
            p.StartMonth = "03";
            p.StartYear = "2022";
            p.EndDay = "28";
            p.EndMonth = "02";
            p.EndYear = "2022";
        }) << 2022 << false << "EndDay:E";
        QTest::newRow("no end date") << with(inb, [](Payee &p) {
            p.EndDay.clear();
            p.EndMonth.clear();
            p.EndYear.clear();
        }) << 2022 << false << "EndDay:E EndMonth:E EndYear:E";
        QTest::newRow("payroll number invalid")
            << with(inb, [](Payee &p) { p.PayrollNo = "A.1"; }) << 2022 << false << "PayrollNo:E";
        QTest::newRow("lump sum A without type")
            << with(inb, [](Payee &p) { p.LumpSumA = 100; }) << 2022 << false << "LumpSumAType:E";
        QTest::newRow("lump sum A typed R") << with(inb, [](Payee &p) {
            p.LumpSumA = 100;
            p.LumpSumAType = "R";
        }) << 2022 << false << "";
        QTest::newRow("type T without lump sum A")
            << with(inb, [](Payee &p) { p.LumpSumAType = "T"; }) << 2022 << false << "LumpSumAType:E";
        QTest::newRow("type outside the list without lump sum A")
            << with(inb, [](Payee &p) { p.LumpSumAType = "X"; }) << 2022 << false << "LumpSumAType:E";
        QTest::newRow("empty blank codes 2017") << with(sampleInb(2017), [](Payee &p) {
            p.LumpSumAType.clear();
            p.FbtExempt.clear();
        }) << 2017 << false << "";
        const Payee lumpSumE = with(inb, [](Payee &p) { p.LumpSumE = 2000; });
        QTest::newRow("accruals missing") << lumpSumE << 2022 << false << "LumpSumE:E";
        QTest::newRow("accruals missing, EMPDUPE only") << lumpSumE << 2022 << true << "";
        QTest::newRow("accruals add up") << with(lumpSumE, [](Payee &p) {
            p.AccruedYearMinus2 = 1500;
            p.AccruedBeforeYearMinus3 = 500;
        }) << 2022 << false << "";
        QTest::newRow("accruals overflow 32 bits") << with(inb, [](Payee &p) {
            p.AccruedYearMinus2 = 2147483647;
            p.AccruedYearMinus3 = 2147483647;
            p.AccruedBeforeYearMinus3 = 2;
        }) << 2022 << false << "AccruedYearMinus2:E AccruedYearMinus3:E LumpSumE:E";
        const Payee sampleIn2016 = sampleInb(2016);
        QTest::newRow("lump sum E 1199 in 2016") << with(sampleIn2016, [](Payee &p) {
            p.LumpSumE = 1199;
            p.AccruedYearMinus2 = 1199;
        }) << 2016 << true << "LumpSumE:E";
        QTest::newRow("lump sum E 1200 in 2016") << with(sampleIn2016, [](Payee &p) {
            p.LumpSumE = 1200;
            p.AccruedYearMinus2 = 1200;
        }) << 2016 << false << "";
        QTest::newRow("lump sum E 399 in 2015")
            << with(sampleInb(2015), [](Payee &p) { p.LumpSumE = 399; }) << 2015 << true << "LumpSumE:E";
        QTest::newRow("lump sum E 400 in 2015")
            << with(sampleInb(2015), [](Payee &p) { p.LumpSumE = 400; }) << 2015 << true << "";
        const Payee allowance = with(inb, [](Payee &p) {
            p.Allowance1Amount = 100;
            p.Allowance1Name = "Car";
        });
        QTest::newRow("allowances short of the total") << allowance << 2022 << false << "TotalAllowances:E";
        QTest::newRow("allowances short, EMPDUPE only") << allowance << 2022 << true << "";
        QTest::newRow("allowances add up")
            << with(allowance, [](Payee &p) { p.TotalAllowances = 100; }) << 2022 << false << "";
        QTest::newRow("allowance without name") << with(allowance, [](Payee &p) {
            p.TotalAllowances = 100;
            p.Allowance1Name.clear();
        }) << 2022 << false << "Allowance1Amount:E";
        QTest::newRow("allowance name without amount")
            << with(inb, [](Payee &p) { p.Allowance3Name = "Tools"; }) << 2022 << false
            << "Allowance3Amount:E";
        QTest::newRow("union fees without name")
            << with(inb, [](Payee &p) { p.UnionFeesAmount = 50; }) << 2022 << false << "UnionFeesName:E";
        QTest::newRow("union fees without name, EMPDUPE only")
            << with(inb, [](Payee &p) { p.UnionFeesAmount = 50; }) << 2022 << true << "";
        QTest::newRow("union name without fees, EMPDUPE only")
            << with(inb, [](Payee &p) { p.UnionFeesName = "AWU"; }) << 2022 << true << "UnionFeesName:E";
        QTest::newRow("original or amended")
            << with(inb, [](Payee &p) { p.OriginalAmended = "X"; }) << 2022 << false << "OriginalAmended:E";
        QTest::newRow("RFBT without exemption choice")
            << with(inb, [](Payee &p) { p.RFBT = 5000; }) << 2022 << false << "FbtExempt:E";
        QTest::newRow("RFBT exempt Y") << with(inb, [](Payee &p) {
            p.RFBT = 5000;
            p.FbtExempt = "Y";
        }) << 2022 << false << "";
        QTest::newRow("exemption choice without RFBT")
            << with(inb, [](Payee &p) { p.FbtExempt = "N"; }) << 2022 << false << "FbtExempt:E";
        QTest::newRow("exemption choice forced blank before 2017")
            << with(sampleInb(2016), [](Payee &p) { p.FbtExempt = "N"; }) << 2016 << false << "";
        QTest::newRow("negative RFBT")
            << with(inb, [](Payee &p) { p.RFBT = -5; }) << 2022 << false << "RFBT:E";
        QTest::newRow("RFBT 3772 in 2022") << with(inb, [](Payee &p) {
            p.RFBT = 3772;
            p.FbtExempt = "Y";
        }) << 2022 << false << "RFBT:W";
        QTest::newRow("RFBT 3773 in 2022") << with(inb, [](Payee &p) {
            p.RFBT = 3773;
            p.FbtExempt = "Y";
        }) << 2022 << false << "";
        QTest::newRow("RFBT 3773 in 2015")
            << with(sampleInb(2015), [](Payee &p) { p.RFBT = 3773; }) << 2015 << false << "RFBT:W";
        QTest::newRow("RFBT 3774 in 2015")
            << with(sampleInb(2015), [](Payee &p) { p.RFBT = 3774; }) << 2015 << false << "";
        QTest::newRow("RFBT 3920 in 2017") << with(sampleInb(2017), [](Payee &p) {
            p.RFBT = 3920;
            p.FbtExempt = "N";
        }) << 2017 << false << "RFBT:W";
        QTest::newRow("RFBT 100 in 2014")
            << with(sampleInb(2014), [](Payee &p) { p.RFBT = 100; }) << 2014 << false << "";
        QTest::newRow("tax above taxable")
            << with(inb, [](Payee &p) { p.TaxWithheld = 50005; }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("5% of lump sum B is taxable") << with(inb, [](Payee &p) {
            p.TaxWithheld = 50005;
            p.LumpSumB = 100;
        }) << 2022 << false << "";
        QTest::newRow("lump sum B 99 adds 4") << with(inb, [](Payee &p) {
            p.TaxWithheld = 50005;
            p.LumpSumB = 99;
        }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("nothing reported") << with(inb, [](Payee &p) {
            p.TaxWithheld = 0;
            p.Gross = 0;
        }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("only lump sum D") << with(inb, [](Payee &p) {
            p.TaxWithheld = 0;
            p.Gross = 0;
            p.LumpSumD = 500;
        }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("lump sum D and exempt income") << with(inb, [](Payee &p) {
            p.TaxWithheld = 0;
            p.Gross = 0;
            p.LumpSumD = 500;
            p.ExemptForeignIncome = 700;
        }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("only exempt income") << with(inb, [](Payee &p) {
            p.TaxWithheld = 0;
            p.Gross = 0;
            p.ExemptForeignIncome = 700;
        }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("only RESC") << with(inb, [](Payee &p) {
            p.TaxWithheld = 0;
            p.Gross = 0;
            p.RESC = 700;
        }) << 2022 << false << "";
        QTest::newRow("gross 999999")
            << with(inb, [](Payee &p) { p.Gross = 999999; }) << 2022 << false << "Gross:A";
        QTest::newRow("RESC 999999") << with(inb, [](Payee &p) { p.RESC = 999999; }) << 2022 << false
                                     << "RESC:A";
        QTest::newRow("other income 999999 is not checked")
            << with(inb, [](Payee &p) { p.OtherIncome = 999999; }) << 2022 << false << "";
        QTest::newRow("eight characters")
            << with(inb, [](Payee &p) { p.Gross = 99999999; }) << 2022 << false << "";
        QTest::newRow("nine characters")
            << with(inb, [](Payee &p) { p.Gross = 123456789; }) << 2022 << false << "Gross:E";
        QTest::newRow("negative amount") << with(inb, [](Payee &p) {
            p.CDEP = -1234567;
            p.TaxWithheld = 0;
        }) << 2022 << false << "CDEP:E";
        QTest::newRow("negative amount of the nil group")
            << with(inb, [](Payee &p) { p.WorkplaceGiving = -1; }) << 2022 << false << "WorkplaceGiving:E";
        QTest::newRow("largest amounts do not overflow") << with(inb, [](Payee &p) {
            p.Gross = 2147483647;
            p.CDEP = 2147483647;
            p.TaxWithheld = 2147483647;
        }) << 2022 << false << "CDEP:E Gross:E TaxWithheld:E";
        QTest::newRow("Payee ID of ten characters")
            << with(inb, [](Payee &p) { p.PayeeID = 1000000000; }) << 2022 << false << "PayeeID:E";
    }
    void inbRules() { compareFindings(); }

    void etpRules_data()
    {
        addColumns();
        const Payee etp = sampleEtp(2022);
        QTest::newRow("sample") << etp << 2022 << false << "";
        QTest::newRow("payment type X")
            << with(etp, [](Payee &p) { p.EtpPaymentType = "X"; }) << 2022 << false << "EtpPaymentType:E";
        QTest::newRow("negative tax free component")
            << with(etp, [](Payee &p) { p.EtpTaxFreeComponent = -100; }) << 2022 << false
            << "EtpTaxFreeComponent:E";
        QTest::newRow("TFN 987 654 321")
            << with(etp, [](Payee &p) { p.TFN = "987 654 321"; }) << 2022 << false << "TFN:W";
        QTest::newRow("tax above taxable") << with(etp, [](Payee &p) {
            p.TaxWithheld = 500;
            p.EtpTaxableComponent = 400;
        }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("tax equal to taxable") << with(etp, [](Payee &p) {
            p.TaxWithheld = 400;
            p.EtpTaxableComponent = 400;
        }) << 2022 << false << "";
        QTest::newRow("no taxable component") << with(etp, [](Payee &p) {
            p.TaxWithheld = 0;
            p.EtpTaxableComponent = 0;
            p.EtpTaxFreeComponent = 5000;
        }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("birth year 2019")
            << with(etp, [](Payee &p) { p.DobYear = "2019"; }) << 2022 << false << "DobYear:E";
        QTest::newRow("birth year 2012")
            << with(etp, [](Payee &p) { p.DobYear = "2012"; }) << 2022 << false << "DobYear:W";
        QTest::newRow("birth year 2011")
            << with(etp, [](Payee &p) { p.DobYear = "2011"; }) << 2022 << false << "";
        QTest::newRow("29 Feb no year in Check All") << with(etp, [](Payee &p) {
            p.DobDay = "29";
            p.DobMonth = "2";
            p.DobYear = "0";
        }) << 2022 << false << "";
        QTest::newRow("payment on 1 July of the year") << with(etp, [](Payee &p) {
            p.PaymentDay = "01";
            p.PaymentMonth = "07";
            p.PaymentYear = "2022";
        }) << 2022 << false << "PaymentDay:E";
        QTest::newRow("no payment date")
            << with(etp, [](Payee &p) { p.PaymentYear.clear(); }) << 2022 << false << "PaymentYear:E";
        QTest::newRow("taxable 999999") << with(etp, [](Payee &p) { p.EtpTaxableComponent = 999999; }) << 2022
                                        << false << "EtpTaxableComponent:A";
        QTest::newRow("tax free too wide") << with(etp, [](Payee &p) { p.EtpTaxFreeComponent = 100000000; })
                                           << 2022 << false << "EtpTaxFreeComponent:E";
        QTest::newRow("original or amended")
            << with(etp, [](Payee &p) { p.OriginalAmended.clear(); }) << 2022 << false << "OriginalAmended:E";
    }
    void etpRules() { compareFindings(); }

    void busRules_data()
    {
        addColumns();
        const Payee bus = sampleBus(2022);
        const Payee voluntary = with(bus, [](Payee &p) {
            p.BusPaymentType = "Voluntary Agreement";
            p.TFN.clear();
            p.ABN = "51 824 753 556";
        });
        QTest::newRow("sample") << bus << 2022 << false << "";
        QTest::newRow("voluntary agreement") << voluntary << 2022 << false << "";
        QTest::newRow("payment type unknown") << with(bus, [](Payee &p) { p.BusPaymentType = "Labour"; })
                                              << 2022 << false << "BusPaymentType:E";
        QTest::newRow("negative gross")
            << with(bus, [](Payee &p) { p.Gross = -1; }) << 2022 << false << "AmountValidation:W Gross:E";
        QTest::newRow("ABN all zeros")
            << with(voluntary, [](Payee &p) { p.ABN = "00 000 000 000"; }) << 2022 << false << "";
        QTest::newRow("ABN check digit")
            << with(voluntary, [](Payee &p) { p.ABN = "51824753557"; }) << 2022 << false << "ABN:E";
        QTest::newRow("ABN of ten digits")
            << with(voluntary, [](Payee &p) { p.ABN = "5182475355"; }) << 2022 << false << "ABN:E";
        QTest::newRow("ABN of twelve digits")
            << with(voluntary, [](Payee &p) { p.ABN = "518247535560"; }) << 2022 << false << "ABN:E";
        QTest::newRow("ABN empty") << with(voluntary, [](Payee &p) { p.ABN = " "; }) << 2022 << false
                                   << "ABN:E";
        QTest::newRow("TFN unused for ABN payees")
            << with(voluntary, [](Payee &p) { p.TFN = "x"; }) << 2022 << false << "";
        QTest::newRow("TFN empty") << with(bus, [](Payee &p) { p.TFN.clear(); }) << 2022 << false << "TFN:E";
        QTest::newRow("TFN zeros") << with(bus, [](Payee &p) { p.TFN = "000 000 000"; }) << 2022 << false
                                   << "TFN:W";
        QTest::newRow("nothing reported") << with(bus, [](Payee &p) {
            p.Gross = 0;
            p.TaxWithheld = 0;
        }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("only RESC") << with(bus, [](Payee &p) {
            p.Gross = 0;
            p.TaxWithheld = 0;
            p.RESC = 1;
        }) << 2022 << false << "";
        QTest::newRow("tax above gross")
            << with(bus, [](Payee &p) { p.TaxWithheld = 20001; }) << 2022 << false << "AmountValidation:W";
        QTest::newRow("birth year 2019")
            << with(bus, [](Payee &p) { p.DobYear = "2019"; }) << 2022 << false << "DobYear:E";
        QTest::newRow("birth year 2012")
            << with(bus, [](Payee &p) { p.DobYear = "2012"; }) << 2022 << false << "DobYear:W";
        QTest::newRow("RESC 999999") << with(bus, [](Payee &p) { p.RESC = 999999; }) << 2022 << false
                                     << "RESC:A";
        QTest::newRow("INB amounts are not BUS amounts")
            << with(bus, [](Payee &p) { p.CDEP = 999999; }) << 2022 << false << "";
        QTest::newRow("end before start") << with(bus, [](Payee &p) {
            p.EndMonth = "05";
            p.EndDay = "01";
            p.StartMonth = "06";
            p.StartYear = "2022";
        }) << 2022 << false << "EndDay:E";
    }
    void busRules() { compareFindings(); }

    void unknownTypeIsNotChecked()
    {
        Payee record = sampleInb(2022);
        record.PayeeType = QStringLiteral("inb");
        PayeeCheck check;
        QVERIFY(
            !checkPayee(PayeeEntry{record, {}}, {CheckContext::Form::CheckAll, 2022, false, nullptr}, check));
    }

    // The screen reads the number fields as typed.
    void typedAmounts_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("findings");
        QTest::newRow("nil group empty") << "RFBT"
                                         << ""
                                         << "RFBT:E";
        QTest::newRow("nil group not a number") << "WorkplaceGiving"
                                                << "12x"
                                                << "WorkplaceGiving:A WorkplaceGiving:E";
        QTest::newRow("nil group nine characters") << "RESC"
                                                   << "000000001"
                                                   << "RESC:E";
        QTest::newRow("empty gross reads 0") << "CDEP"
                                             << ""
                                             << "";
        QTest::newRow("gross not a number") << "CDEP"
                                            << "1,000"
                                            << "CDEP:A";
        QTest::newRow("nine characters") << "LumpSumD"
                                         << "000000010"
                                         << "LumpSumD:E";
        QTest::newRow("Payee ID not a number") << "PayeeID"
                                               << "12b"
                                               << "PayeeID:E";
        QTest::newRow("Payee ID empty") << "PayeeID"
                                        << ""
                                        << "PayeeID:E";
        QTest::newRow("postcode 0800 NSW") << "Postcode"
                                           << "0800"
                                           << "Postcode:E";
        QTest::newRow("postcode of five characters") << "Postcode"
                                                     << "02000"
                                                     << "Postcode:E";
    }
    void typedAmounts()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, findings);
        PayeeEntry entry{sampleInb(2022), {}};
        for (const char *name :
             {"RFBT", "RESC", "ExemptForeignIncome", "WorkplaceGiving", "AnnuityDeductible"})
            entry.typedNumbers.insert(QLatin1String(name), QStringLiteral("0"));
        entry.typedNumbers.insert(field, text);
        const PayeeCheck check = checkInbPayee(entry, {CheckContext::Form::Screen, 2022, false, nullptr});
        QCOMPARE(findingSet(check.findings), findings);
    }

    void screenDiffersFromCheckAll()
    {
        Payee record = sampleBus(2022);
        record.DobDay = QStringLiteral("29");
        record.DobMonth = QStringLiteral("02");
        record.DobYear = QStringLiteral("0000");
        const PayeeCheck screen =
            checkBusPayee({record, {}}, {CheckContext::Form::Screen, 2022, false, nullptr});
        QCOMPARE(findingSet(screen.findings), QStringLiteral("DobDay:E"));
        const PayeeCheck all =
            checkBusPayee({record, {}}, {CheckContext::Form::CheckAll, 2022, false, nullptr});
        QCOMPARE(findingSet(all.findings), QString());

        // A two-digit birth year is padded only by Check All; the screen reads it as it is.
        record = sampleInb(2022);
        record.DobYear = QStringLiteral("80");
        QCOMPARE(
            checkInbPayee({record, {}}, {CheckContext::Form::Screen, 2022, false, nullptr}).tidied.DobYear,
            QStringLiteral("80"));
        QCOMPARE(
            checkInbPayee({record, {}}, {CheckContext::Form::CheckAll, 2022, false, nullptr}).tidied.DobYear,
            QStringLiteral("0080"));
    }

    void abnMessageOnlyOnTheScreen_data()
    {
        QTest::addColumn<QString>("abn");
        QTest::addColumn<bool>("message");
        QTest::newRow("ten digits") << "5182475355" << false;
        QTest::newRow("letter among eleven") << "5182475355X" << false;
        QTest::newRow("leading sign") << "+5182475355" << true;
        QTest::newRow("check digit") << "51824753557" << false;
    }
    void abnMessageOnlyOnTheScreen()
    {
        QFETCH(QString, abn);
        QFETCH(bool, message);
        Payee record = sampleBus(2022);
        record.BusPaymentType = QStringLiteral("Voluntary Agreement");
        record.ABN = abn;
        ScriptedDialogs dialogs;
        const PayeeCheck screen =
            checkBusPayee({record, {}}, {CheckContext::Form::Screen, 2022, false, &dialogs});
        QCOMPARE(findingSet(screen.findings), QStringLiteral("ABN:E"));
        QCOMPARE(dialogs.messages().size(), message ? 1 : 0);
    }

    void findingsFollowTheRuleOrder()
    {
        Payee record = sampleInb(2022);
        record.OriginalAmended = QStringLiteral("Z");
        record.Surname.clear();
        record.TFN.clear();
        record.RESC = 999999;
        record.Postcode = 20000;
        record.Gross = 123456789;
        const PayeeCheck check =
            checkInbPayee({record, {}}, {CheckContext::Form::Screen, 2022, false, nullptr});
        QStringList fields;
        for (const Finding &finding : check.findings)
            fields.append(QLatin1String(finding.field));
        fields.removeDuplicates();
        QCOMPARE(fields, (QStringList{"Gross", "Postcode", "RESC", "TFN", "Surname", "OriginalAmended"}));
    }

    void plausibilityMessages()
    {
        Payee record = sampleInb(2022);
        record.TaxWithheld = 0;
        record.Gross = 0;
        record.LumpSumD = 10;
        const PayeeCheck check =
            checkInbPayee({record, {}}, {CheckContext::Form::Screen, 2022, false, nullptr});
        QCOMPARE(check.findings.size(), 1);
        QCOMPARE(
            check.findings.first().message,
            QStringLiteral("Payment Summary should not include only Lump Sum D, there should be at least one "
                           "Taxable or Reportable field. This will be accepted by the ATO, however a Warning "
                           "will be generated.\n\nEnsure the figures are correct."));
        QCOMPARE(check.warningCount(), 1);
        QCOMPARE(check.errorCount(), 0);
    }

    void tidiedRecord()
    {
        Payee record = sampleBus(2022);
        record.Surname = QStringLiteral("  van   der  Berg ");
        record.TFN = QStringLiteral(" 123 456 782");
        record.ABN = QStringLiteral("51 824 753 556");
        record.Country = QStringLiteral(" australia ");
        record.DobDay = QStringLiteral(" 0");
        record.DobMonth = QString();
        record.DobYear = QStringLiteral("1 980");
        record.ReservedText3 = QStringLiteral("  kept  ");
        const PayeeCheck check =
            checkBusPayee({record, {}}, {CheckContext::Form::CheckAll, 2022, false, nullptr});
        QCOMPARE(findingSet(check.findings), QString());
        QCOMPARE(check.tidied.Surname, QStringLiteral("van der Berg"));
        QCOMPARE(check.tidied.TFN, QStringLiteral("123456782"));
        QCOMPARE(check.tidied.ABN, QStringLiteral("00000000000"));
        QCOMPARE(check.tidied.Country, QStringLiteral("AUSTRALIA"));
        QCOMPARE(check.tidied.DobDay, QStringLiteral("00"));
        QCOMPARE(check.tidied.DobMonth, QStringLiteral("00"));
        QCOMPARE(check.tidied.DobYear, QStringLiteral("1980"));
        QCOMPARE(check.tidied.ReservedText3, QStringLiteral("  kept  "));
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestPayeeRules)

#include "TestPayeeRules.moc"
