#include "PayeeBreaker.h"
#include "support/SamplePayees.h"
#include "checks/CheckAll.h"
#include "checks/PayeeListSort.h"
#include "checks/PayeeRules.h"
#include "checks/PayerRules.h"
#include "checks/RuleMessages.h"
#include "checks/SupplierRules.h"
#include "common/SilentDialogs.h"
#include "model/Report.h"
#include "support/SamplePayees.h"

#include "support/TestMain.h"
#include <QTest>

#include <functional>

namespace tallyfen {

namespace {

using Change = std::function<void(Payee &)>;

// Every finding of a stored payee as "Label: message", in the order the rules ran.
QStringList explained(const Payee &payee, int reportYear)
{
    QStringList lines;
    for (const Finding &finding : checkAllFindings(payee, reportYear, false))
        lines.append(explainPayeeFinding(finding, payee.PayeeType, reportYear));
    return lines;
}

} // namespace

} // namespace tallyfen

Q_DECLARE_METATYPE(tallyfen::Change)

namespace tallyfen {

class TestRuleMessages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a user reads for the faults payroll files bring most often: the value the field holds
    // and what it must hold, after the label of the payee screen.
    void payeeMessages_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tfn empty") << "INB" << Change([](Payee &p) { p.TFN.clear(); })
                                   << "TFN: is empty; enter the TFN, or 000000000 when the payee quoted none";
        QTest::newRow("tfn check digit")
            << "ETP" << Change([](Payee &p) { p.TFN = QStringLiteral("123456789"); })
            << "TFN: holds \"123456789\", which does not pass the TFN check; a TFN is 9 digits with a valid "
               "check digit";
        QTest::newRow("surname character")
            << "INB" << Change([](Payee &p) { p.Surname = QStringLiteral("O\"Brien"); })
            << "Surname: holds \"O\"Brien\", whose character \"\"\" at position 2 is not allowed; letters, "
               "digits, spaces and most signs are allowed, but no full stop, double quote or accented letter";
        QTest::newRow("state") << "BUS" << Change([](Payee &p) {
            p.State = QStringLiteral("NZ");
        }) << "State: holds \"NZ\"; must be one of ACT, NSW, NT, QLD, SA, TAS, VIC, WA, OTH";
        QTest::newRow("period outside the year")
            << "INB" << Change([](Payee &p) { p.EndYear = QStringLiteral("2023"); })
            << "Payment End Date: is 30/06/2023; must lie in the financial year, from 01/07/2021 to "
               "30/06/2022";
        QTest::newRow("date of birth too late")
            << "ETP" << Change([](Payee &p) { p.DobYear = QStringLiteral("2020"); })
            << "Date of Birth: has the year 2020; a payee of this type must be born before 2019";
        QTest::newRow("999999")
            << "BUS" << Change([](Payee &p) { p.Gross = 999999; })
            << "Gross or Attrib: holds 999999, the mark of an amount that could not be read "
               "on import; enter the real amount";
        QTest::newRow("negative amount")
            << "INB" << Change([](Payee &p) { p.CDEP = -5; })
            << "CDEP: holds -5; an amount cannot be negative, the lodgement file has no sign";
        QTest::newRow("lump sum E sum") << "INB" << Change([](Payee &p) {
            p.LumpSumE = 5000;
            p.AccruedYearMinus2 = 4000;
        }) << "Lump Sum E: holds 5000 but the amounts accrued add up to 4000; they must be equal";
        QTest::newRow("accrual label carries its year")
            << "INB" << Change([](Payee &p) { p.AccruedYearMinus3 = 123456789; })
            << "Accrued in 2020: holds 123456789, 9 characters; at most 8 digits fit the lodgement file";
        QTest::newRow("unknown type")
            << "INB" << Change([](Payee &p) { p.PayeeType = QStringLiteral("XYZ"); })
            << "Type: holds \"XYZ\"; must be INB, ETP or BUS";
    }
    void payeeMessages()
    {
        QFETCH(QString, type);
        QFETCH(Change, change);
        QFETCH(QString, expected);
        Payee payee = type == u"INB" ? sampleInb(2022) : type == u"ETP" ? sampleEtp(2022) : sampleBus(2022);
        QVERIFY(explained(payee, 2022).isEmpty());
        change(payee);
        const QStringList lines = explained(payee, 2022);
        QVERIFY2(lines.contains(expected), qPrintable(lines.join(u'\n')));
    }

    // Every rule of every type speaks: no finding is left without its message.
    void noFindingIsSilent()
    {
        QRandomGenerator random(22);
        PayeeBreaker breaker(random, 2022);
        for (int i = 0; i < 3000; ++i) {
            for (const Finding &finding : checkAllFindings(breaker.brokenSample(i), 2022, false))
                QVERIFY2(!finding.message.isEmpty(), finding.field);
        }
        PayerTexts payer;
        payer[PayerEntryBranch] = QStringLiteral("12");
        payer[PayerEntryState] = QStringLiteral("OTH");
        payer[PayerEntryPhone] = QStringLiteral("02 9999 9999 ext 12");
        for (const Finding &finding : validatePayer(payer, nullptr).findings)
            QVERIFY2(!finding.message.isEmpty(), finding.field);
        SupplierTexts supplier;
        supplier[SupplierEmail] = QStringLiteral("@example");
        supplier[SupplierStreetLine2] = QStringLiteral("Level 2");
        for (const Finding &finding : validateSupplier(supplier, nullptr).findings)
            QVERIFY2(!finding.message.isEmpty(), finding.field);
    }

    void checkAllKeepsWhatItFound()
    {
        Payee accepted = sampleInb(2022);
        accepted.PayeeID = 1;
        accepted.Surname = QStringLiteral("X");
        accepted.IgnoreWarnings = QStringLiteral("Yes");
        Payee failed = sampleEtp(2022);
        failed.PayeeID = 2;
        failed.Suburb.clear();
        Payee clean = sampleBus(2022);
        clean.PayeeID = 3;
        Report report;
        report.ReportYearNumber = 2022;
        for (const Payee &payee : {accepted, failed, clean})
            report.Payees.store(payee);
        SilentDialogs dialogs;
        PayeeListSort sort;
        const CheckAllResult result = CheckAll(report, dialogs, sort);
        QCOMPARE(result.findings.size(), 2);
        QCOMPARE(result.findings.value(1).size(), 1);
        QCOMPARE(result.findings.value(1).first().severity, Finding::Severity::Warning);
        QCOMPARE(QLatin1String(result.findings.value(2).first().field), QLatin1String("Suburb"));
        QCOMPARE(result.warningsOnlyCount, 1);
        QCOMPARE(result.ErrorCount, 1);
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestRuleMessages)
#include "TestRuleMessages.moc"
