#include "PayeeScreenDriver.h"
#include "app/PayeeEditing.h"
#include "app/Preferences.h"
#include "checks/CheckAll.h"
#include "model/Report.h"
#include "screens/EntryBinding.h"
#include "screens/PayeeScreens.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>

#include <memory>

namespace tallyfen {

namespace {

using Answer = UserDialogs::Answer;

const QString corrections = QStringLiteral("Please correct all highlighted entries and press Save again.");
const QString ensure = QStringLiteral("\n\nEnsure the figures are correct.");
const QString onlyLumpSumD =
    QStringLiteral(
        "Payment Summary should not include only Lump Sum D, there should be at least one Taxable or "
        "Reportable field. This will be accepted by the ATO, however a Warning will be generated.") +
    ensure;
const QString inbTaxAboveTaxable =
    QStringLiteral(
        "Tax Withheld should not be greater than Taxable Amounts. This will be accepted by the ATO, "
        "however a Warning will be generated.") +
    ensure;
const QString etpTaxAboveTaxable =
    QStringLiteral(
        "Tax Withheld should not be greater than Taxable Component. This will be accepted by the ATO, "
        "however a Warning will be generated.") +
    ensure;
const QString etpNoTaxable =
    QStringLiteral("Taxable Component should be > $0. This will be accepted by the ATO, "
                   "however a Warning will be generated.") +
    ensure;
const QString busNothingPaid =
    QStringLiteral(
        "Gross or Attributed Income or RESC should be > $0. This will be accepted by the ATO, however "
        "a Warning will be generated.") +
    ensure;

// A payee of the type that passes every rule in the year, as typed on a new payee's screen.
QStringList validTyping(const QString &type, int year)
{
    const QString last = QString::number(year);
    const QString previous = QString::number(year - 1);
    QStringList typing = {"TFN=123 456 782",
                          "Surname=Smith",
                          "FirstName=Jane",
                          "DobDay=15",
                          "DobMonth=06",
                          "DobYear=1980",
                          "AddressLine1=1 Main Street",
                          "Suburb=Sydney",
                          "State=NSW",
                          "Postcode=2000"};
    const QStringList period = {"StartDay=01", "StartMonth=07", "StartYear=" + previous,
                                "EndDay=30",   "EndMonth=06",   "EndYear=" + last};
    if (type == u"INB")
        typing +=
            QStringList{
                "IncomeType=Salary or Wages", "Gross=50000",       "TaxWithheld=10000",  "RFBT=0", "RESC=0",
                "ExemptForeignIncome=0",      "WorkplaceGiving=0", "AnnuityDeductible=0"} +
            period;
    else if (type == u"ETP")
        typing += QStringList{"EtpPaymentType=R",          "PaymentDay=15",
                              "PaymentMonth=01",           "PaymentYear=" + last,
                              "EtpTaxableComponent=10000", "TaxWithheld=3000"};
    else
        typing +=
            QStringList{"BusPaymentType=Labour Hire", "Gross=20000", "TaxWithheld=4000", "RESC=0"} + period;
    return typing;
}

} // namespace

class TestPayeeScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        environment = std::make_unique<TestEnvironment>();
        QSettings settings;
        settings.setValue(Preferences::group + QStringLiteral("/Organ01"), QStringLiteral("AWU"));
        settings.setValue(Preferences::group + QStringLiteral("/Allow02"), QString());
        settings.sync();
        store = std::make_unique<QSettings>();
        preferences = std::make_unique<Preferences>(*store);
    }

    void saveShowsWhatTheRulesFound_data();
    void saveShowsWhatTheRulesFound();
    void storedRecordOfEachType_data();
    void storedRecordOfEachType();
    void acceptedWarningsSaveAndPassCheckAll();
    void storedPayeeOpensWithItsWarningsAccepted();
    void closeAsksBeforeDroppingTypedChanges_data();
    void closeAsksBeforeDroppingTypedChanges();
    void enterSaves();
    void inbScreenOffersItsLists();
    void allZeroFillsTheNilGroup();
    void busPaymentTypeChoosesTheIdentifier();
    void codeListsShowTheirMeanings_data();
    void codeListsShowTheirMeanings();
    void newPayeeStartsWithTheReportYear_data();
    void newPayeeStartsWithTheReportYear();
    void entryPoints();

private:
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<Preferences> preferences;
};

void TestPayeeScreens::saveShowsWhatTheRulesFound_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("empdupeFileOnly");
    QTest::addColumn<QStringList>("typing");
    QTest::addColumn<QStringList>("markers");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    const QStringList fixIt = {corrections};
    const QStringList warned = {"IgnoreWarnings:W"};
    const auto row = [](const char *name, const char *type, int year, const QStringList &typing,
                        const QStringList &markers, const QStringList &messages, bool only = false) {
        QTest::newRow(name) << QString::fromLatin1(type) << year << only << typing << markers << messages;
    };

    row("INB passes", "INB", 2024, {}, none, none);
    row("INB only Lump Sum D", "INB", 2024, {"Gross=0", "TaxWithheld=0", "LumpSumD=500"},
        {"AmountValidation:W", "IgnoreWarnings:W"}, {onlyLumpSumD, corrections});
    row("INB Lump Sum B 100 covers a tax of 5", "INB", 2024, {"Gross=0", "TaxWithheld=5", "LumpSumB=100"},
        none, none);
    row("INB Lump Sum B 19 covers nothing", "INB", 2024, {"Gross=0", "TaxWithheld=5", "LumpSumB=19"},
        {"AmountValidation:W", "IgnoreWarnings:W"}, {inbTaxAboveTaxable, corrections});
    row("INB 2016 Lump Sum E 1199", "INB", 2016, {"LumpSumE=1199", "AccruedYearMinus2=1199"}, {"LumpSumE:E"},
        fixIt);
    row("INB 2016 Lump Sum E 1200", "INB", 2016, {"LumpSumE=1200", "AccruedYearMinus2=1200"}, none, none);
    row("INB 2016 Lump Sum E 0", "INB", 2016, {"LumpSumE=0"}, none, none);
    row("INB 2022 RFBT 3772", "INB", 2022, {"RFBT=3772", "FbtExempt=Y"}, QStringList{"RFBT:W"} + warned,
        fixIt);
    row("INB 2022 RFBT 3773", "INB", 2022, {"RFBT=3773", "FbtExempt=N"}, none, none);
    row("INB 2016 Working Holiday Maker", "INB", 2016, {"IncomeType=Working Holiday Maker"}, {"IncomeType:E"},
        fixIt);
    row("INB 2017 Working Holiday Maker", "INB", 2017, {"IncomeType=Working Holiday Maker"}, none, none);
    row("INB allowances must add up", "INB", 2024,
        {"Allowance1Name=Car", "Allowance1Amount=100", "TotalAllowances=50"}, {"TotalAllowances:E"}, fixIt);
    row("INB EMPDUPE only: allowances need not add up", "INB", 2024,
        {"Allowance1Name=Car", "Allowance1Amount=100", "TotalAllowances=50"}, none, none, true);
    row("INB EMPDUPE only: an organisation without fees", "INB", 2024,
        {"UnionFeesName=AWU", "UnionFeesAmount=0"}, {"UnionFeesName:E"}, fixIt, true);
    row("INB 999999", "INB", 2024, {"Gross=999999"}, QStringList{"Check999999:W", "Gross:W"} + warned, fixIt);
    row("INB dollar sign and comma", "INB", 2024, {"Gross=$1,200"},
        QStringList{"Check999999:W", "Gross:W"} + warned, fixIt);
    row("INB cents", "INB", 2024, {"Gross=1200.50"}, QStringList{"Check999999:W", "Gross:W"} + warned, fixIt);
    row("INB nine-digit amount", "INB", 2024, {"CDEP=123456789"}, {"CDEP:E"}, fixIt);
    row("INB nil group left empty", "INB", 2024, {"WorkplaceGiving="}, {"WorkplaceGiving:E"}, fixIt);
    row("INB 29 February without a year", "INB", 2024, {"DobDay=29", "DobMonth=02", "DobYear=0000"}, none,
        none);
    row("INB Payee ID 0", "INB", 2024, {"PayeeID=0"}, none, {"You must provide a unique Payee ID number."});
    row("INB Payee ID not a number", "INB", 2024, {"PayeeID=12a"}, {"PayeeID:E"}, fixIt);
    row("INB one-letter surname", "INB", 2024, {"Surname=X"}, QStringList{"Surname:W"} + warned, fixIt);
    row("INB postcode 0800 in VIC", "INB", 2024, {"Postcode=0800", "State=VIC"}, {"Postcode:E"}, fixIt);

    row("ETP passes", "ETP", 2022, {}, none, none);
    row("ETP tax above taxable", "ETP", 2022, {"TaxWithheld=500", "EtpTaxableComponent=400"},
        {"AmountValidation:W", "IgnoreWarnings:W"}, {etpTaxAboveTaxable, corrections});
    row("ETP tax equal to taxable", "ETP", 2022, {"TaxWithheld=400", "EtpTaxableComponent=400"}, none, none);
    row("ETP only tax free", "ETP", 2022,
        {"TaxWithheld=0", "EtpTaxableComponent=0", "EtpTaxFreeComponent=5000"},
        {"AmountValidation:W", "IgnoreWarnings:W"}, {etpNoTaxable, corrections});
    row("ETP payment type X", "ETP", 2022, {"EtpPaymentType=X"}, {"EtpPaymentType:E"}, fixIt);
    row("ETP born 2019", "ETP", 2022, {"DobYear=2019"}, {"Dob:E"}, fixIt);
    row("ETP born 2012", "ETP", 2022, {"DobYear=2012"}, QStringList{"Dob:W"} + warned, fixIt);
    row("ETP born 2011", "ETP", 2022, {"DobYear=2011"}, none, none);
    row("ETP paid 1 July of the Report year", "ETP", 2022,
        {"PaymentDay=01", "PaymentMonth=07", "PaymentYear=2022"}, {"Payment:E"}, fixIt);
    row("ETP 29 February without a year", "ETP", 2022, {"DobDay=29", "DobMonth=02", "DobYear=0000"},
        {"Dob:E"}, fixIt);
    row("ETP TFN 987 654 321", "ETP", 2022, {"TFN=987 654 321"}, QStringList{"TFN:W"} + warned, fixIt);

    const QString voluntary = QStringLiteral("BusPaymentType=Voluntary Agreement");
    row("BUS passes", "BUS", 2024, {}, none, none);
    row("BUS voluntary agreement without an ABN", "BUS", 2024, {voluntary, "ABN=00 000 000 000"}, none, none);
    row("BUS labour hire without a TFN", "BUS", 2024, {"TFN="}, {"TFN:E"}, fixIt);
    row("BUS labour hire TFN 000 000 000", "BUS", 2024, {"TFN=000 000 000"}, QStringList{"TFN:W"} + warned,
        fixIt);
    row("BUS ten-digit ABN", "BUS", 2024, {voluntary, "ABN=5182475355"}, {"ABN:E"}, fixIt);
    row("BUS ABN with a letter", "BUS", 2024, {voluntary, "ABN=5182475355X"}, {"ABN:E"}, fixIt);
    row("BUS ABN with a sign", "BUS", 2024, {voluntary, "ABN=+5182475355"}, {"ABN:E"},
        {QStringLiteral("ABN must be 11 digits, no spaces."), corrections});
    row("BUS nothing paid", "BUS", 2024, {"Gross=0", "TaxWithheld=0", "RESC=0"},
        {"AmountValidation:W", "IgnoreWarnings:W"}, {busNothingPaid, corrections});
    row("BUS only RESC", "BUS", 2024, {"Gross=0", "TaxWithheld=0", "RESC=1"}, none, none);
    row("BUS RESC left empty", "BUS", 2024, {"RESC="}, {"RESC:E"}, fixIt);
    row("BUS born 2022", "BUS", 2024, {"DobYear=2022"}, {"Dob:E"}, fixIt);
    row("BUS payment type typed", "BUS", 2024, {"BusPaymentType=Wages"}, {"BusPaymentType:E"}, fixIt);
}

// A new payee typed on its screen and saved: the markers and messages of the rules, and the
// payee stored exactly when nothing is marked.
void TestPayeeScreens::saveShowsWhatTheRulesFound()
{
    QFETCH(QString, type);
    QFETCH(int, year);
    QFETCH(bool, empdupeFileOnly);
    QFETCH(QStringList, typing);
    QFETCH(QStringList, markers);
    QFETCH(QStringList, messages);

    Report report;
    report.ReportYearNumber = year;
    report.EmpdupeFileOnly() = empdupeFileOnly ? 1 : 0;
    PayeeEditing editing(report, type, QStringLiteral("Manually Added"));
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    const PayeeScreenDriver driver(*screen);
    driver.typeAll(validTyping(type, year) + typing);
    driver.click(QStringLiteral("Save"));

    markers.sort();
    QCOMPARE(driver.markers(), markers);
    QCOMPARE(dialogs.messages(), messages);
    const bool stored = messages.isEmpty();
    QCOMPARE(report.Payees.count(), stored ? 1 : 0);
    QCOMPARE(screen->result(), stored ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(screen->isVisible(), !stored);
    if (!stored) {
        // Everything stays as typed for the user to correct.
        for (const QString &pair : typing) {
            const qsizetype equals = pair.indexOf(u'=');
            QCOMPARE(driver.textBox(pair.left(equals))->text(), pair.mid(equals + 1));
        }
    }
    const QLabel *invalidAmount = nullptr;
    for (const QLabel *label : screen->findChildren<QLabel *>()) {
        if (label->text() == u"Check $999999")
            invalidAmount = label;
    }
    QVERIFY(invalidAmount);
    QCOMPARE(invalidAmount->isVisible(), markers.contains(u"Check999999:W"));
}

void TestPayeeScreens::storedRecordOfEachType_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("typing");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("INB") << "INB"
                         << QStringList{"Surname=  van   Dyke ",
                                        "Country= new  zealand ",
                                        "State=OTH",
                                        "Postcode=9999",
                                        "FbtExempt=-",
                                        "DobDay=0",
                                        "DobMonth=",
                                        "DobYear="}
                         << QStringList{"PayeeType=INB",
                                        "Surname=van Dyke",
                                        "Country=NEW ZEALAND",
                                        "TFN=123456782",
                                        "FbtExempt= ",
                                        "DobDay=00",
                                        "DobMonth=00",
                                        "DobYear=0000",
                                        "AccrualYearLabel1=2023",
                                        "AccrualYearLabel2=2022",
                                        "Checked=Yes",
                                        "IgnoreWarnings=",
                                        "DataSource=Manually Added",
                                        "OriginalAmended=O",
                                        "ABN="};
    QTest::newRow("ETP") << "ETP" << QStringList{"PayrollNo= E  7 "}
                         << QStringList{
                                "PayeeType=ETP",      "PayrollNo=E 7", "EtpPaymentType=R", "PaymentYear=2024",
                                "AccrualYearLabel1=", "StartDay=",     "Checked=Yes"};
    QTest::newRow("BUS voluntary agreement")
        << "BUS" << QStringList{"BusPaymentType=Voluntary Agreement", "ABN=00 000 000 000"}
        << QStringList{"PayeeType=BUS", "TFN=000000000", "ABN=00000000000", "Checked=Yes"};
    QTest::newRow("BUS labour hire") << "BUS" << QStringList{}
                                     << QStringList{"TFN=123456782", "ABN=00000000000", "StartYear=2023"};
}

void TestPayeeScreens::storedRecordOfEachType()
{
    QFETCH(QString, type);
    QFETCH(QStringList, typing);
    QFETCH(QStringList, expected);
    Report report;
    report.ReportYearNumber = 2024;
    report.HighestPayeeID() = 41;
    PayeeEditing editing(report, type, QStringLiteral("Manually Added"));
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    const PayeeScreenDriver driver(*screen);
    driver.typeAll(validTyping(type, 2024) + typing);
    driver.click(QStringLiteral("Save"));
    QCOMPARE(dialogs.messages(), QStringList());
    QVERIFY(report.Payees.contains(42));
    QCOMPARE(report.HighestPayeeID(), 42);
    QCOMPARE(report.PayeeCount(), 1);
    QCOMPARE(report.CheckedCount(), 1);
    const Payee &stored = *report.Payees.find(42);
    for (const QString &pair : expected) {
        const qsizetype equals = pair.indexOf(u'=');
        const QString name = pair.left(equals);
        for (const Payee::Field &field : Payee::fields()) {
            if (name == QLatin1String(field.name))
                QCOMPARE(stored.*field.text, pair.mid(equals + 1));
        }
    }
}

// Only Lump Sum D: the warning holds the payee back until "Ignore Warnings" is ticked; then it
// is stored with its warnings accepted, and Check All lets it through.
void TestPayeeScreens::acceptedWarningsSaveAndPassCheckAll()
{
    Report report;
    report.ReportYearNumber = 2024;
    PayeeEditing editing(report, QStringLiteral("INB"), QStringLiteral("Manually Added"));
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    const PayeeScreenDriver driver(*screen);
    auto *ignore = qobject_cast<QCheckBox *>(driver.button(QStringLiteral("Ignore Warnings")));
    QVERIFY(ignore && !ignore->isVisible());
    driver.typeAll(validTyping(QStringLiteral("INB"), 2024) +
                   QStringList{"Gross=0", "TaxWithheld=0", "LumpSumD=500"});
    driver.click(QStringLiteral("Save"));
    QVERIFY(ignore->isVisible());
    QVERIFY(!ignore->isChecked());
    QVERIFY(report.Payees.isEmpty());

    driver.click(QStringLiteral("Ignore Warnings"));
    QCOMPARE(editing.DialogIgnoreState(), QStringLiteral("Yes"));
    dialogs.shown.clear();
    driver.click(QStringLiteral("Save"));
    // With the warnings accepted the plausibility message is not shown again.
    QCOMPARE(dialogs.messages(), QStringList());
    QCOMPARE(screen->result(), int(QDialog::Accepted));
    Payee stored = *report.Payees.find(1);
    QCOMPARE(stored.IgnoreWarnings, QStringLiteral("Yes"));
    QVERIFY(checkStoredPayee(stored, 2024, false));
}

void TestPayeeScreens::storedPayeeOpensWithItsWarningsAccepted()
{
    Report report;
    report.ReportYearNumber = 2024;
    report.HighestPayeeID() = 90;
    Payee payee = sampleEtp(2024);
    payee.PayeeID = 7;
    payee.TaxWithheld = 0;
    payee.EtpTaxableComponent = 0;
    payee.IgnoreWarnings = QStringLiteral("Yes");
    payee.Checked = QStringLiteral("Error");
    payee.ReservedInt2 = 5;
    report.storePayee(payee);
    PayeeEditing editing(report, payee);
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    const PayeeScreenDriver driver(*screen);
    QVERIFY(!driver.textBox(QStringLiteral("PayeeID"))->isEnabled());
    QCOMPARE(driver.textBox(QStringLiteral("PayeeID"))->text(), QStringLiteral("7"));
    QCOMPARE(driver.textBox(QStringLiteral("TFN"))->text(), QStringLiteral("123456782"));
    auto *ignore = qobject_cast<QCheckBox *>(driver.button(QStringLiteral("Ignore Warnings")));
    QVERIFY(ignore->isVisible() && ignore->isChecked());

    // Errors keep the box in sight, still ticked, and the plausibility message quiet.
    driver.type(QStringLiteral("Surname"), QString());
    driver.click(QStringLiteral("Save"));
    QCOMPARE(driver.markers(), (QStringList{"AmountValidation:W", "IgnoreWarnings:W", "Surname:E"}));
    QCOMPARE(dialogs.messages(), QStringList{corrections});
    QVERIFY(ignore->isVisible() && ignore->isChecked());

    driver.type(QStringLiteral("Surname"), QStringLiteral("Smith"));
    driver.click(QStringLiteral("Save"));
    const Payee &stored = *report.Payees.find(7);
    QCOMPARE(stored.IgnoreWarnings, QStringLiteral("Yes"));
    QCOMPARE(stored.Checked, QStringLiteral("Yes"));
    QCOMPARE(stored.ReservedInt2, 0);
    QCOMPARE(report.Payees.count(), 1);
    QCOMPARE(report.HighestPayeeID(), 90);
}

void TestPayeeScreens::closeAsksBeforeDroppingTypedChanges_data()
{
    QTest::addColumn<bool>("esc");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // -1: nothing asked
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("stored");
    for (const bool esc : {false, true}) {
        const char *key = esc ? "Esc" : "Close";
        QTest::addRow("%s, nothing typed", key) << esc << QString() << -1 << true << "Smith";
        QTest::addRow("%s, typed back as it was", key) << esc << "Smith" << -1 << true << "Smith";
        QTest::addRow("%s, Discard", key) << esc << "Jones" << int(Answer::No) << true << "Smith";
        QTest::addRow("%s, Cancel", key) << esc << "Jones" << int(Answer::Cancel) << false << "Smith";
        QTest::addRow("%s, Save", key) << esc << "Jones" << int(Answer::Yes) << true << "Jones";
    }
}

// Close and Esc never drop typed changes silently, and never store them without the rules.
void TestPayeeScreens::closeAsksBeforeDroppingTypedChanges()
{
    QFETCH(bool, esc);
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QString, stored);
    Report report;
    report.ReportYearNumber = 2024;
    Payee payee = sampleBus(2024);
    payee.Surname = QStringLiteral("Smith");
    report.storePayee(payee);
    PayeeEditing editing(report, payee);
    ScriptedDialogs dialogs;
    if (answer >= 0)
        dialogs.answer(Answer(answer));
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    const PayeeScreenDriver driver(*screen);
    if (!typed.isEmpty())
        driver.type(QStringLiteral("Surname"), typed);
    if (esc)
        QTest::keyClick(driver.textBox(QStringLiteral("Surname")), Qt::Key_Escape);
    else
        driver.click(QStringLiteral("Close"));
    QCOMPARE(dialogs.questions(),
             answer >= 0 ? QStringList{PayeeEditing::unsavedChangesQuestion} : QStringList());
    QVERIFY(dialogs.scriptUsed());
    QCOMPARE(screen->isVisible(), !closes);
    QCOMPARE(report.Payees.find(payee.PayeeID)->Surname, stored);
    if (!closes)
        QCOMPARE(driver.textBox(QStringLiteral("Surname"))->text(), typed);
}

void TestPayeeScreens::enterSaves()
{
    Report report;
    report.ReportYearNumber = 2024;
    PayeeEditing editing(report, QStringLiteral("ETP"), QStringLiteral("Manually Added"));
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    const PayeeScreenDriver driver(*screen);
    driver.typeAll(validTyping(QStringLiteral("ETP"), 2024));
    QTest::keyClick(driver.textBox(QStringLiteral("TaxWithheld")), Qt::Key_Return);
    QCOMPARE(report.Payees.count(), 1);
    QCOMPARE(screen->result(), int(QDialog::Accepted));
}

void TestPayeeScreens::inbScreenOffersItsLists()
{
    Report report;
    report.ReportYearNumber = 2024;
    report.HighestPayeeID() = 8;
    PayeeEditing editing(report, QStringLiteral("INB"), QStringLiteral("Tab Delimited Import"));
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    const PayeeScreenDriver driver(*screen);
    QLineEdit *payeeID = driver.textBox(QStringLiteral("PayeeID"));
    QVERIFY(payeeID->isEnabled());
    QCOMPARE(payeeID->text(), QStringLiteral("9"));
    QLineEdit *dataSource = driver.textBox(QStringLiteral("DataSource"));
    QVERIFY(dataSource->isReadOnly());
    QCOMPARE(dataSource->text(), QStringLiteral("Tab Delimited Import"));
    QCOMPARE(driver.textBox(QStringLiteral("OriginalAmended"))->text(), QStringLiteral("O"));
    QVERIFY(driver.textBox(QStringLiteral("OtherIncome"))->isReadOnly());

    const auto labelOf = [&screen](const char *name) {
        for (const QLabel *label : screen->findChildren<QLabel *>()) {
            if (label->buddy() == screen->form().input(QLatin1String(name)))
                return label->text();
        }
        return QString();
    };
    QCOMPARE(labelOf("AccruedYearMinus2"), QStringLiteral("Accrued in 2023:"));
    QCOMPARE(labelOf("AccruedYearMinus3"), QStringLiteral("Accrued in 2022:"));
    QCOMPARE(labelOf("AccruedBeforeYearMinus3"), QStringLiteral("Accrued prior to 2022:"));
    QCOMPARE(screen->form().input(QStringLiteral("AccruedYearMinus2"))->accessibleName(),
             QStringLiteral("Accrued in 2023"));

    // The preferences' names that are filled in, in their order.
    const auto choices = [&screen](const char *name) {
        QStringList items;
        const auto *combo = qobject_cast<QComboBox *>(screen->form().input(QLatin1String(name)));
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return items;
    };
    QCOMPARE(choices("Allowance3Name"),
             (QStringList{"Fares Allowance", "Tool Allowance", "Travel Allowance"}));
    QCOMPARE(choices("UnionFeesName"), QStringList{"AWU"});
    QCOMPARE(choices("IncomeType"),
             (QStringList{"Salary or Wages", "Non-Super Pension or Annuity", "Working Holiday Maker"}));
    QCOMPARE(choices("TFN"), (QStringList{" ", "000 000 000", "111 111 111", "333 333 333", "444 444 444"}));
    QCOMPARE(choices("FbtExempt"), (QStringList{"-", "Y", "N"}));
    QCOMPARE(choices("DobYear").mid(0, 3), (QStringList{"0000", "2019", "2018"}));
    QCOMPARE(choices("DobYear").last(), QStringLiteral("1900"));
    QCOMPARE(choices("DobDay").first(), QStringLiteral("00"));
    QCOMPARE(choices("StartDay").first(), QStringLiteral("01"));
    QCOMPARE(choices("StartYear").first(), QStringLiteral("2011"));

    // The tab order reads each column down before the next.
    QStringList order;
    for (const EntryField &field : screen->form().fields())
        order += field.inputNames();
    QVERIFY(order.indexOf("OtherIncome") < order.indexOf("AddressLine1"));
    QVERIFY(order.indexOf("AnnuityDeductible") < order.indexOf("Gross"));
    QVERIFY(order.indexOf("AccruedBeforeYearMinus3") < order.indexOf("Allowance1Name"));

    // Every input is named for a screen reader and explained by its help.
    for (const EntryField &field : screen->form().fields()) {
        for (const QString &name : field.inputNames()) {
            QWidget *input = screen->form().input(name);
            QVERIFY2(!input->accessibleName().isEmpty(), qPrintable(name));
            QVERIFY2(!input->toolTip().isEmpty(), qPrintable(name));
        }
    }
}

void TestPayeeScreens::allZeroFillsTheNilGroup()
{
    Report report;
    report.ReportYearNumber = 2024;
    PayeeEditing editing(report, QStringLiteral("INB"), QStringLiteral("Manually Added"));
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    const PayeeScreenDriver driver(*screen);
    driver.type(QStringLiteral("RESC"), QStringLiteral("250"));
    QAbstractButton *allZero = driver.button(QStringLiteral("All Zero"));
    QCOMPARE(allZero->toolTip(), QStringLiteral("Click to populate all fields to the left with 0"));
    driver.click(QStringLiteral("All Zero"));
    for (const char *name : {"RFBT", "RESC", "ExemptForeignIncome", "WorkplaceGiving", "AnnuityDeductible"})
        QCOMPARE(driver.textBox(QLatin1String(name))->text(), QStringLiteral("0"));
    QCOMPARE(driver.textBox(QStringLiteral("Gross"))->text(), QString());
    // The button follows the last of the five in the tab order.
    QCOMPARE(driver.textBox(QStringLiteral("AnnuityDeductible"))->nextInFocusChain(), allZero);
}

void TestPayeeScreens::busPaymentTypeChoosesTheIdentifier()
{
    Report report;
    report.ReportYearNumber = 2024;
    PayeeEditing editing(report, QStringLiteral("BUS"), QStringLiteral("Manually Added"));
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    const PayeeScreenDriver driver(*screen);
    QWidget *tfn = screen->form().input(QStringLiteral("TFN"));
    QWidget *abn = screen->form().input(QStringLiteral("ABN"));
    auto *paymentType = qobject_cast<QComboBox *>(screen->form().input(QStringLiteral("BusPaymentType")));
    for (const char *choice : {"Voluntary Agreement", "Labour Hire", "Voluntary Agreement",
                               "PS Attributed Income", "Other Specified Payments"}) {
        paymentType->setCurrentText(QLatin1String(choice));
        const bool byAbn = QLatin1String(choice) == u"Voluntary Agreement";
        QCOMPARE(abn->isEnabled(), byAbn);
        QCOMPARE(tfn->isEnabled(), !byAbn);
    }
    // Typed as well as chosen.
    driver.type(QStringLiteral("BusPaymentType"), QStringLiteral("Voluntary Agreement"));
    QVERIFY(abn->isEnabled() && !tfn->isEnabled());
}

void TestPayeeScreens::newPayeeStartsWithTheReportYear_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("shown");
    const QStringList wholeYear = {"StartDay=01", "StartMonth=07", "StartYear=2023",
                                   "EndDay=30",   "EndMonth=06",   "EndYear=2024"};
    QTest::newRow("INB") << "INB"
                         << QStringList{"IncomeType=Salary or Wages", "OriginalAmended=O"} + wholeYear;
    QTest::newRow("BUS") << "BUS" << QStringList{"BusPaymentType=", "OriginalAmended=O"} + wholeYear;
    QTest::newRow("ETP") << "ETP"
                         << QStringList{"EtpPaymentType=", "OriginalAmended=O",
                                        "PaymentDay=", "PaymentYear="};
}

// A new payee is preset with what nearly every payee has; nothing a user must decide is guessed.
void TestPayeeScreens::newPayeeStartsWithTheReportYear()
{
    QFETCH(QString, type);
    QFETCH(QStringList, shown);
    Report report;
    report.ReportYearNumber = 2024;
    PayeeEditing editing(report, type, QStringLiteral("Manually Added"));
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    screen->show();
    for (const QString &pair : shown) {
        const QString name = pair.section(u'=', 0, 0);
        auto *combo = qobject_cast<QComboBox *>(screen->form().input(name));
        QVERIFY2(combo, qPrintable(name));
        QCOMPARE(combo->currentText(), pair.section(u'=', 1));
    }
    QVERIFY(qobject_cast<QLineEdit *>(screen->form().input(QStringLiteral("Surname")))->text().isEmpty());
    // Nothing typed yet: Close asks nothing.
    PayeeScreenDriver(*screen).click(QStringLiteral("Close"));
    QVERIFY(!screen->isVisible());
    QVERIFY(dialogs.shown.isEmpty());
}

void TestPayeeScreens::codeListsShowTheirMeanings_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("listed");
    QTest::newRow("ETP payment type") << "ETP" << "EtpPaymentType" << 6 << "N"
                                      << "N   Death benefit - to a non-dependant";
    QTest::newRow("Lump Sum A type") << "INB" << "LumpSumAType" << 1 << "R"
                                     << "R   Genuine redundancy, invalidity or early retirement scheme";
    QTest::newRow("Original/Amended") << "BUS" << "OriginalAmended" << 1 << "A" << "A   Amended payment summary";
    QTest::newRow("FBT exemption") << "INB" << "FbtExempt" << 0 << "-" << "-   No reportable fringe benefits";
}

// The list names each code's meaning; the box and the stored record keep the code.
void TestPayeeScreens::codeListsShowTheirMeanings()
{
    QFETCH(QString, type);
    QFETCH(QString, field);
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(QString, listed);
    Report report;
    report.ReportYearNumber = 2024;
    PayeeEditing editing(report, type, QStringLiteral("Manually Added"));
    ScriptedDialogs dialogs;
    const auto screen = makePayeeScreen(editing, *preferences, dialogs);
    auto *combo = qobject_cast<QComboBox *>(screen->form().input(field));
    QCOMPARE(combo->itemData(index, Qt::AccessibleTextRole).toString(), listed);
    combo->setCurrentIndex(index);
    QCOMPARE(combo->currentText(), code);
    QCOMPARE(EntryBinding(screen->form()).gather().value(field), code);
    QVERIFY(combo->view()->minimumWidth() > combo->fontMetrics().horizontalAdvance(listed));
}

// The two ways the payee lists open a screen.
void TestPayeeScreens::entryPoints()
{
    Report report;
    report.ReportYearNumber = 2024;
    ScriptedDialogs dialogs;
    QTimer::singleShot(0, [] {
        auto *screen = qobject_cast<PayeeScreen *>(QApplication::activeModalWidget());
        QVERIFY(screen);
        const PayeeScreenDriver driver(*screen);
        driver.typeAll(validTyping(QStringLiteral("BUS"), 2024));
        driver.click(QStringLiteral("Save"));
    });
    QVERIFY(openNewPayee(nullptr, report, *preferences, dialogs, QStringLiteral("BUS"),
                         QStringLiteral("Manually Added")));
    QCOMPARE(report.Payees.find(1)->DataSource, QStringLiteral("Manually Added"));

    QTimer::singleShot(0, [] {
        auto *screen = qobject_cast<PayeeScreen *>(QApplication::activeModalWidget());
        QVERIFY(screen);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Tallyfen - Business and PS Income (BUS)"));
        PayeeScreenDriver(*screen).click(QStringLiteral("Close"));
    });
    QVERIFY(!openStoredPayee(nullptr, report, *preferences, dialogs, 1));
    QVERIFY(!openStoredPayee(nullptr, report, *preferences, dialogs, 2));

    Payee unknown = sampleInb(2024);
    unknown.PayeeID = 3;
    unknown.PayeeType = QStringLiteral("XYZ");
    report.storePayee(unknown);
    QVERIFY(!openStoredPayee(nullptr, report, *preferences, dialogs, 3));
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral("Invalid Payee Type - Please contact Ostrel about this error.")});
}

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestPayeeScreens)

#include "TestPayeeScreens.moc"
