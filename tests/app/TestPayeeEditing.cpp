#include "app/PayeeEditing.h"
#include "checks/CheckAll.h"
#include "model/Report.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QTest>

namespace tallyfen {

namespace {

const QString onlyLumpSumD = QStringLiteral(
    "Payment Summary should not include only Lump Sum D, there should be at least one Taxable or Reportable "
    "field. This will be accepted by the ATO, however a Warning will be generated.\n\nEnsure the figures are "
    "correct.");

// What a screen gathers: the record with its numbers typed as the stored values.
PayeeEntry typedAsStored(const Payee &record)
{
    PayeeEntry entry{record, {}};
    for (const Payee::Field &field : Payee::fields()) {
        if (!field.isText())
            entry.typedNumbers.insert(QLatin1String(field.name), QString::number(record.*field.number));
    }
    return entry;
}

Report reportFor(int year)
{
    Report report;
    report.ReportYearNumber = year;
    report.ReportYear = QString::number(year);
    return report;
}

} // namespace

class TestPayeeEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newPayeeStartsFromTheOfferedID()
    {
        Report report = reportFor(2024);
        report.HighestPayeeID() = 2147483647;
        PayeeEditing editing(report, QStringLiteral("ETP"), QStringLiteral("Manually Added"));
        QVERIFY(editing.isNew());
        QCOMPARE(editing.payeeIDText(), QStringLiteral("2147483648"));
        QCOMPARE(editing.record().OriginalAmended, QStringLiteral("O"));
        QCOMPARE(editing.record().DataSource, QStringLiteral("Manually Added"));
        QCOMPARE(editing.record().PayeeType, QStringLiteral("ETP"));
        QVERIFY(!editing.warningsAccepted());
        QCOMPARE(editing.accrualYearLabel1(), QStringLiteral("2023"));
        QCOMPARE(editing.accrualYearLabel2(), QStringLiteral("2022"));
    }

    void shownTexts()
    {
        Report report = reportFor(2024);
        Payee payee = sampleInb(2024);
        payee.PayeeID = 12;
        payee.Postcode = 800;
        payee.State = QStringLiteral("NT");
        payee.RFBT = -3;
        report.storePayee(payee);
        const QHash<QString, QString> stored = PayeeEditing(report, payee).shownTexts();
        QCOMPARE(stored.value("PayeeID"), QStringLiteral("12"));
        QCOMPARE(stored.value("Postcode"), QStringLiteral("0800"));
        QCOMPARE(stored.value("FbtExempt"), QStringLiteral("-"));
        QCOMPARE(stored.value("RFBT"), QStringLiteral("-3"));
        QCOMPARE(stored.value("Surname"), QStringLiteral("Smith"));

        // A new payee's amounts wait to be typed; the rules read them as typed.
        PayeeEditing added(report, QStringLiteral("INB"), QStringLiteral("Tab Delimited Import"));
        const QHash<QString, QString> fresh = added.shownTexts();
        QCOMPARE(fresh.value("PayeeID"), QStringLiteral("13"));
        QVERIFY(!fresh.contains("Gross") && !fresh.contains("Postcode"));
        const PayeeEntry typed = added.typedEntry({{"Gross", "$1,200"}, {"Surname", " Ng "}});
        QCOMPARE(typed.typedNumbers, (QHash<QString, QString>{{"Gross", "$1,200"}}));
        QCOMPARE(typed.record.Surname, QStringLiteral(" Ng "));
        QCOMPARE(typed.record.DataSource, QStringLiteral("Tab Delimited Import"));
    }

    void newPayeeID_data()
    {
        QTest::addColumn<QString>("typedID");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero") << "0"
                              << "You must provide a unique Payee ID number.";
        QTest::newRow("taken") << "5"
                               << "This Unique Payee ID already exists - please choose another.";
        QTest::newRow("nine digits") << "999999999" << QString();
        QTest::newRow("below the highest") << "3" << QString();
    }
    void newPayeeID()
    {
        QFETCH(QString, typedID);
        QFETCH(QString, message);
        Report report = reportFor(2024);
        report.storePayee([] {
            Payee five = sampleInb(2024);
            five.PayeeID = 5;
            return five;
        }());
        PayeeEditing editing(report, QStringLiteral("INB"), QStringLiteral("Manually Added"));
        QCOMPARE(editing.payeeIDText(), QStringLiteral("6"));
        PayeeEntry typed = typedAsStored(sampleInb(2024));
        typed.typedNumbers[QStringLiteral("PayeeID")] = typedID;
        ScriptedDialogs dialogs;
        const PayeeEditing::Verdict verdict = editing.check(typed, false, dialogs);
        QVERIFY(verdict.passes());
        QCOMPARE(editing.store(verdict, dialogs), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(dialogs.shown.isEmpty());
            QVERIFY(report.Payees.contains(typedID.toInt()));
            QCOMPARE(report.HighestPayeeID(), std::max(5, typedID.toInt()));
            QCOMPARE(report.PayeeCount(), 2);
            QCOMPARE(report.CheckedCount(), 1);
        } else {
            QCOMPARE(dialogs.messages(), QStringList{message});
            QCOMPARE(dialogs.shown.first().icon, UserDialogs::Icon::Information);
            QCOMPARE(report.Payees.count(), 1);
        }
    }

    // Only Lump Sum D: the warning is shown, then the payee is stored once the warnings are
    // accepted, and Check All agrees with what was stored.
    void acceptedWarningsStoreThePayee()
    {
        Report report = reportFor(2024);
        Payee payee = sampleInb(2024);
        payee.Gross = 0;
        payee.TaxWithheld = 0;
        payee.LumpSumD = 500;
        PayeeEditing editing(report, QStringLiteral("INB"), QStringLiteral("Manually Added"));
        ScriptedDialogs dialogs;
        PayeeEditing::Verdict verdict = editing.check(typedAsStored(payee), false, dialogs);
        QCOMPARE(verdict.errors, 0);
        QCOMPARE(verdict.warnings, 1);
        QVERIFY(verdict.showIgnoreWarnings);
        QVERIFY(!editing.store(verdict, dialogs));
        QCOMPARE(dialogs.messages(), (QStringList{onlyLumpSumD, PayeeEditing::correctionsMessage}));
        QVERIFY(report.Payees.isEmpty());

        editing.toggleIgnoreWarnings();
        dialogs.shown.clear();
        verdict = editing.check(typedAsStored(payee), true, dialogs);
        QVERIFY(verdict.passes());
        QVERIFY(editing.store(verdict, dialogs));
        QVERIFY(dialogs.shown.isEmpty());
        Payee stored = *report.Payees.find(1);
        QCOMPARE(stored.IgnoreWarnings, QStringLiteral("Yes"));
        QCOMPARE(stored.Checked, QStringLiteral("Yes"));
        QVERIFY(checkStoredPayee(stored, 2024, false));
    }

    // Errors with the warnings accepted still show the box, ticked, so that it can be unticked.
    void acceptedWarningsWithErrors()
    {
        Report report = reportFor(2024);
        Payee payee = sampleEtp(2024);
        payee.IgnoreWarnings = QStringLiteral("Yes");
        payee.TaxWithheld = 0;
        payee.EtpTaxableComponent = 0;
        payee.Surname.clear();
        report.storePayee(payee);
        PayeeEditing editing(report, payee);
        QVERIFY(editing.warningsAccepted());
        ScriptedDialogs dialogs;
        const PayeeEditing::Verdict verdict = editing.check(typedAsStored(payee), true, dialogs);
        QCOMPARE(verdict.errors, 1);
        QCOMPARE(verdict.warnings, 0);
        QVERIFY(verdict.showIgnoreWarnings);
        QVERIFY(!editing.store(verdict, dialogs));
        // The plausibility message stays quiet once the warnings are accepted.
        QCOMPARE(dialogs.messages(), QStringList{PayeeEditing::correctionsMessage});
    }

    void storedRecordKeepsItsOwnType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("INB") << "INB";
        QTest::newRow("ETP") << "ETP";
        QTest::newRow("BUS") << "BUS";
    }
    void storedRecordKeepsItsOwnType()
    {
        QFETCH(QString, type);
        // Every field filled, as a payee whose type was changed might be.
        Payee full;
        for (const Payee::Field &field : Payee::fields()) {
            if (field.isText())
                full.*field.text = QStringLiteral("x");
            else
                full.*field.number = 7;
        }
        full.PayeeType = type;
        const Payee stored = storedPayeeRecord(full, 2024);
        const QStringList shared = {"PayeeID",     "PayrollNo",       "DataSource",   "TFN",
                                    "DobDay",      "DobMonth",        "DobYear",      "Surname",
                                    "FirstName",   "SecondName",      "AddressLine1", "AddressLine2",
                                    "Suburb",      "State",           "Postcode",     "Country",
                                    "TaxWithheld", "OriginalAmended", "Checked",      "IgnoreWarnings"};
        const QStringList period = {"StartDay", "StartMonth", "StartYear", "EndDay",
                                    "EndMonth", "EndYear",    "Gross",     "RESC"};
        QStringList own;
        if (type == u"INB")
            own = period + QStringList{"IncomeType",
                                       "TotalAllowances",
                                       "Allowance1Name",
                                       "Allowance1Amount",
                                       "Allowance2Name",
                                       "Allowance2Amount",
                                       "Allowance3Name",
                                       "Allowance3Amount",
                                       "Allowance4Name",
                                       "Allowance4Amount",
                                       "LumpSumA",
                                       "LumpSumB",
                                       "LumpSumD",
                                       "LumpSumE",
                                       "AccruedYearMinus2",
                                       "AccruedYearMinus3",
                                       "AccruedBeforeYearMinus3",
                                       "LumpSumAType",
                                       "CDEP",
                                       "RFBT",
                                       "WorkplaceGiving",
                                       "UnionFeesAmount",
                                       "UnionFeesName",
                                       "ExemptForeignIncome",
                                       "AnnuityDeductible",
                                       "OtherIncome",
                                       "FbtExempt"};
        else if (type == u"ETP")
            own = {"EtpPaymentType", "PaymentDay",          "PaymentMonth",
                   "PaymentYear",    "EtpTaxableComponent", "EtpTaxFreeComponent"};
        else
            own = period + QStringList{"BusPaymentType", "ABN",          "ReservedText3", "ReservedInt1",
                                       "ReservedInt2",   "ReservedInt3", "ReservedInt4"};
        for (const Payee::Field &field : Payee::fields()) {
            const QString name = QLatin1String(field.name);
            const bool kept = shared.contains(name) || own.contains(name);
            if (name.startsWith(u"AccrualYearLabel") || name == u"PayeeType")
                continue;
            if (field.isText())
                QVERIFY2((stored.*field.text == u"x") == kept, field.name);
            else
                QVERIFY2((stored.*field.number == 7) == kept, field.name);
        }
        const bool inb = type == u"INB";
        QCOMPARE(stored.AccrualYearLabel1, inb ? QStringLiteral("2023") : QString());
        QCOMPARE(stored.AccrualYearLabel2, inb ? QStringLiteral("2022") : QString());
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestPayeeEditing)

#include "TestPayeeEditing.moc"
