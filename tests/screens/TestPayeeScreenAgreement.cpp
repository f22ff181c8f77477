#include "PayeeScreenDriver.h"
#include "app/PayeeEditing.h"
#include "app/Preferences.h"
#include "checks/CheckAll.h"
#include "checks/FieldRules.h"
#include "checks/PayeeBreaker.h"
#include "model/Report.h"
#include "screens/PayeeScreens.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QSettings>

namespace tallyfen {

namespace {

// The two places where the screens knowingly read a date of birth differently from Check All:
// 29 February without a year (refused on the ETP and BUS screens only) and a year shorter than
// four characters (padded with zeros by Check All only).
bool readDifferently(const Payee &payee)
{
    const QString year = tidyYear(payee.DobYear);
    if (year.size() < 4)
        return true;
    return payee.PayeeType != u"INB" && year == u"0000" && ParseAmount(tidyDayOrMonth(payee.DobDay)) == 29 &&
           ParseAmount(tidyDayOrMonth(payee.DobMonth)) == 2;
}

} // namespace

// One rule set: stored payees saved on their screens without accepting warnings pass exactly
// when Check All passes them, and are stored with the values Check All tidies them to.
class TestPayeeScreenAgreement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void screensAgreeWithCheckAll_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("empdupeFileOnly");
        QTest::newRow("2016") << 2016 << false;
        QTest::newRow("2024") << 2024 << false;
        QTest::newRow("2024 EMPDUPE only") << 2024 << true;
    }
    void screensAgreeWithCheckAll()
    {
        QFETCH(int, year);
        QFETCH(bool, empdupeFileOnly);
        QSettings store;
        const Preferences preferences(store);
        QRandomGenerator random(quint32(year * 2 + (empdupeFileOnly ? 1 : 0)));
        PayeeBreaker breaker(random, year);
        int compared = 0;
        int saved = 0;
        for (int i = 0; i < 300; ++i) {
            Payee payee = breaker.brokenSample(i);
            payee.IgnoreWarnings.clear();
            const bool knownType = QStringList{"INB", "ETP", "BUS"}.contains(payee.PayeeType);
            if (!knownType || readDifferently(payee))
                continue;
            Report report;
            report.ReportYearNumber = year;
            report.EmpdupeFileOnly() = empdupeFileOnly ? 1 : 0;
            report.storePayee(payee);
            Payee checked = payee;
            const bool passes = checkStoredPayee(checked, year, empdupeFileOnly);

            PayeeEditing editing(report, payee);
            ScriptedDialogs dialogs;
            const auto screen = makePayeeScreen(editing, preferences, dialogs);
            const PayeeScreenDriver driver(*screen);
            driver.button(QStringLiteral("Save"))->click();
            const Payee &stored = *report.Payees.find(payee.PayeeID);
            const bool stores = screen->result() == QDialog::Accepted;
            if (stores != passes) {
                QFAIL(qPrintable(QStringLiteral("Payee %1 (%2): Check All %3, the screen %4: %5")
                                     .arg(payee.PayeeID)
                                     .arg(payee.PayeeType, passes ? "passes" : "fails",
                                          stores ? "saves" : "refuses", dialogs.messages().join(u" / "))));
            }
            ++compared;
            if (!stores) {
                QCOMPARE(stored, payee);
                continue;
            }
            ++saved;
            for (const EntryField &field : screen->form().fields()) {
                for (const QString &name : field.inputNames()) {
                    for (const Payee::Field &each : Payee::fields()) {
                        if (name != QLatin1String(each.name))
                            continue;
                        if (each.isText())
                            QCOMPARE(stored.*each.text, checked.*each.text);
                        else
                            QCOMPARE(stored.*each.number, checked.*each.number);
                    }
                }
            }
        }
        // Both outcomes must be well represented, or the comparison proves little.
        QVERIFY2(saved > 40 && saved < compared - 40,
                 qPrintable(QStringLiteral("%1 of %2").arg(saved).arg(compared)));
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestPayeeScreenAgreement)

#include "TestPayeeScreenAgreement.moc"
