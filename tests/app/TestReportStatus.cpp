#include "TestReportStatus.h"

#include "app/GenerationReadiness.h"
#include "app/ReportStatus.h"
#include "app/YearChoice.h"
#include "model/Report.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QTest>

using namespace tallyfen;

void TestReportStatus::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("abn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tall");
    QTest::newRow("nothing yet") << ""
                                 << ""
                                 << "You must update this" << false;
    QTest::newRow("one character is not a name") << "A"
                                                 << ""
                                                 << "You must update this" << false;
    QTest::newRow("ampersand doubled") << "Smith & Co"
                                       << ""
                                       << "Smith && Co" << false;
    QTest::newRow("ABN grouped") << "Acme"
                                 << "51824753556"
                                 << "Acme\r\nABN: 51 824 753 556" << false;
    QTest::newRow("ten-character ABN as it is") << "Acme"
                                                << "5182475355"
                                                << "Acme\r\nABN: 5182475355" << false;
    QTest::newRow("twelve-character ABN as it is") << "Acme"
                                                   << "518247535561"
                                                   << "Acme\r\nABN: 518247535561" << false;
    // The name line plus "\r\nABN: " and 14 characters: 49 + 7 + 14 = 70, then 71.
    QTest::newRow("70 characters short")
        << QString(49, u'N') << "51824753556" << QString(49, u'N') + "\r\nABN: 51 824 753 556" << false;
    QTest::newRow("71 characters tall")
        << QString(50, u'N') << "51824753556" << QString(50, u'N') + "\r\nABN: 51 824 753 556" << true;
}

void TestReportStatus::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, abn);
    QFETCH(QString, text);
    QFETCH(bool, tall);
    Report report;
    report.Payer[PayerName] = name;
    report.Payer[PayerABN] = abn;
    report.Supplier[SupplierName] = name;
    report.Supplier[SupplierABN] = abn;
    const ReportStatus status = RefreshReportStatus(report, QStringLiteral("Untitled"));
    QCOMPARE(status.payerText, text);
    QCOMPARE(status.payerTall, tall);
    QCOMPARE(status.supplierText, text);
    QCOMPARE(status.supplierTall, tall);
    QCOMPARE(status.completedSteps, name.size() > 1 ? 2 : 0);
}

void TestReportStatus::enabling_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("payer");
    QTest::addColumn<bool>("supplier");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("payees");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("generate");
    QTest::addColumn<bool>("yearEnabled");
    QTest::addColumn<bool>("loadVisible");
    QTest::addColumn<bool>("loadEnabled");
    QTest::addColumn<QString>("toBeChecked");
    QTest::newRow("new Report") << "Untitled" << false << false << "" << 0 << 0 << false << false << true
                                << true << true << "";
    QTest::newRow("payer chosen") << "Untitled" << true << false << "" << 0 << 0 << false << false << true
                                  << true << false << "";
    QTest::newRow("opened file without year")
        << "acme.tlyf" << false << false << "" << 0 << 0 << false << false << true << true << false << "";
    QTest::newRow("year set") << "acme.tlyf" << true << false << "2024" << 0 << 0 << false << false << false
                              << true << false << "";
    QTest::newRow("all set, no payees")
        << "acme.tlyf" << true << true << "2024" << 0 << 0 << false << false << false << true << false << "";
    QTest::newRow("two of three checked")
        << "acme.tlyf" << true << true << "2024" << 3 << 2 << false << false << false << true << false << "1";
    QTest::newRow("all checked") << "acme.tlyf" << true << true << "2024" << 3 << 3 << false << true << false
                                 << true << false << "0";
    QTest::newRow("all checked, no supplier") << "acme.tlyf" << true << false << "2024" << 3 << 3 << false
                                              << false << false << true << false << "0";
    QTest::newRow("loaded from EMPDUPE")
        << "Untitled" << false << false << "" << 2 << 0 << true << false << true << false << true << "2";
    QTest::newRow("wrong-format open leaves lower-case untitled")
        << "untitled" << false << false << "" << 0 << 0 << false << false << true << true << false << "";
}

void TestReportStatus::enabling()
{
    QFETCH(QString, title);
    QFETCH(bool, payer);
    QFETCH(bool, supplier);
    QFETCH(QString, year);
    QFETCH(int, payees);
    QFETCH(int, checked);
    QFETCH(bool, loaded);
    QFETCH(bool, generate);
    QFETCH(bool, yearEnabled);
    QFETCH(bool, loadVisible);
    QFETCH(bool, loadEnabled);
    QFETCH(QString, toBeChecked);
    Report report;
    if (payer)
        report.Payer[PayerName] = QStringLiteral("Acme");
    if (supplier)
        report.Supplier[SupplierName] = QStringLiteral("Bureau");
    report.ReportYear = year;
    for (int id = 1; id <= payees; ++id) {
        Payee payee;
        payee.PayeeID = id;
        payee.Checked = id <= checked ? QStringLiteral("Yes") : QStringLiteral("Error");
        report.storePayee(payee);
    }
    report.PayeeCount() = payees;
    report.CheckedCount() = checked;
    report.PayeeCountText() = payees ? QString::number(payees) : QString();
    if (loaded)
        report.LoadedFromEmpdupe() = QStringLiteral("Yes");
    const ReportStatus status = RefreshReportStatus(report, title);
    QCOMPARE(status.generateEnabled, generate);
    QCOMPARE(status.generateNoteVisible, !generate);
    QCOMPARE(status.yearEnabled, yearEnabled);
    QCOMPARE(status.loadEmpdupeVisible, loadVisible);
    QCOMPARE(status.originalEmpdupeVisible, loaded);
    if (loadVisible)
        QCOMPARE(status.loadEmpdupeEnabled, loadEnabled);
    QCOMPARE(status.payeesToBeChecked, toBeChecked);
    QCOMPARE(status.year, year);
}

// A Report whose payees were added without a recount: 8 checked payees plus 3 imported, while
// the counters still say 8 of 8.
void TestReportStatus::staleCountersDoNotEnableGeneration()
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Acme");
    report.Supplier[SupplierName] = QStringLiteral("Bureau");
    report.ReportYear = QStringLiteral("2024");
    for (int id = 1; id <= 11; ++id) {
        Payee payee;
        payee.PayeeID = id;
        payee.Checked = id <= 8 ? QStringLiteral("Yes") : QString();
        report.storePayee(payee);
    }
    report.PayeeCount() = 8;
    report.CheckedCount() = 8;
    const ReportStatus status = RefreshReportStatus(report, QStringLiteral("acme.tlyf"));
    QVERIFY(!status.generateEnabled);
    QVERIFY(status.generateNoteVisible);
}

void TestReportStatus::yearChange()
{
    Report report;
    ScriptedDialogs dialogs;
    QVERIFY(applyReportYear(report, QStringLiteral("2022"), dialogs));
    for (const char *type : {"INB", "ETP", "BUS"}) {
        Payee payee;
        payee.PayeeID = qint32(report.offeredPayeeID());
        payee.PayeeType = QLatin1String(type);
        payee.Checked = QStringLiteral("Yes");
        payee.StartDay = payee.EndDay = QStringLiteral("15");
        payee.StartMonth = payee.EndMonth = QStringLiteral("03");
        payee.StartYear = payee.EndYear = QStringLiteral("2022");
        report.storePayee(payee);
    }
    report.CheckedCount() = 3;

    beginYearChange(report);
    QVERIFY(report.ReportYear.isEmpty());
    const YearChoiceStart start = yearChoiceStart(report);
    QCOMPARE(start.year, QStringLiteral("2022"));
    QVERIFY(start.enabled);
    QVERIFY(!chooseReportYear(report, QString(), dialogs));
    QCOMPARE(dialogs.messages().last(), QStringLiteral("You must select a year from the drop down list."));
    QVERIFY(chooseReportYear(report, QStringLiteral("2023"), dialogs));
    QVERIFY(!yearChangeUnderway(report));
    finishYearChange(report);

    QCOMPARE(report.CheckedCount(), 0);
    for (const auto &[id, payee] : report.Payees) {
        QCOMPARE(payee.Checked, QStringLiteral("No"));
        const bool moved = payee.PayeeType != QLatin1String("ETP");
        QCOMPARE(payee.StartDay + payee.StartMonth + payee.StartYear,
                 QString(moved ? "01072022" : "15032022"));
        QCOMPARE(payee.EndDay + payee.EndMonth + payee.EndYear, QString(moved ? "30062023" : "15032022"));
    }
    const YearChoiceStart locked = yearChoiceStart(report);
    QCOMPARE(locked.year, QStringLiteral("2023"));
    QVERIFY(!locked.enabled);
}

void TestReportStatus::yearChangeCancelled()
{
    Report report;
    ScriptedDialogs dialogs;
    QVERIFY(applyReportYear(report, QStringLiteral("2022"), dialogs));
    Payee payee;
    payee.PayeeID = 1;
    payee.PayeeType = QStringLiteral("INB");
    payee.Checked = QStringLiteral("Yes");
    payee.StartYear = QStringLiteral("2021");
    report.storePayee(payee);
    report.CheckedCount() = 1;

    beginYearChange(report);
    cancelYearChange(report);
    // No year now, and the checks made for 2022 count for no other year; the period is kept.
    QVERIFY(report.ReportYear.isEmpty());
    QCOMPARE(report.CheckedCount(), 0);
    QCOMPARE(report.Payees.find(1)->Checked, QStringLiteral("No"));
    QCOMPARE(report.Payees.find(1)->StartYear, QStringLiteral("2021"));
    QCOMPARE(yearChoiceStart(report).year, QStringLiteral("2022"));
    // A year chosen later through step 2 finds the payee still to be checked for it.
    QVERIFY(chooseReportYear(report, QStringLiteral("2024"), dialogs));
    QCOMPARE(generationReadiness(report).uncheckedCount, 1);
}

void TestReportStatus::yearStepsNeedAPayer_data()
{
    QTest::addColumn<QString>("payerName");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("no Payer") << "" << false;
    // One character is no name beside step 1, but it is a Payer for the year steps.
    QTest::newRow("one character") << "A" << true;
    QTest::newRow("named") << "Acme Pty Ltd" << true;
}

void TestReportStatus::yearStepsNeedAPayer()
{
    QFETCH(QString, payerName);
    QFETCH(bool, allowed);
    Report report;
    report.Payer[PayerName] = payerName;
    ScriptedDialogs dialogs;
    QCOMPARE(payerChosenForYear(report, dialogs), allowed);
    QCOMPARE(dialogs.messages(),
             allowed ? QStringList() : QStringList{QStringLiteral("Please select a Payer first.")});
}

TALLYFEN_TEST_MAIN(TestReportStatus)
