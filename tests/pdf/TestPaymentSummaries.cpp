#include "PdfText.h"
#include "model/Report.h"
#include "pdf/FormFiller.h"
#include "pdf/PaymentSummaries.h"
#include "pdf/PaymentSummaryFields.h"
#include "pdf/PaymentSummaryName.h"
#include "pdf/PaymentSummaryTemplates.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace tallyfen;

using Change = std::function<void(Payee &)>;
using Expected = QMap<QString, QString>;
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(Expected)

namespace {

Report makeReport(qint32 year = 2022)
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Acme Pty Ltd");
    report.Payer[PayerABN] = QStringLiteral("51824753556");
    report.Payer[PayerBranch] = QStringLiteral("001");
    report.Payer[PayerContact] = QStringLiteral("Pat Boss");
    report.ReportYearNumber = year;
    report.ReportYear = QString::number(year);
    return report;
}

Payee makePayee(const QString &type, qint32 id = 1)
{
    Payee p;
    p.PayeeID = id;
    p.PayeeType = type;
    p.OriginalAmended = QStringLiteral("O");
    p.FirstName = QStringLiteral("Jo");
    p.Surname = QStringLiteral("Citizen");
    p.TFN = QStringLiteral("123456782");
    p.AddressLine1 = QStringLiteral("1 Main St");
    p.Suburb = QStringLiteral("PERTH");
    p.State = QStringLiteral("WA");
    p.Postcode = 6000;
    p.StartDay = QStringLiteral("01");
    p.StartMonth = QStringLiteral("07");
    p.StartYear = QStringLiteral("2021");
    p.EndDay = QStringLiteral("30");
    p.EndMonth = QStringLiteral("06");
    p.EndYear = QStringLiteral("2022");
    p.PaymentDay = QStringLiteral("15");
    p.PaymentMonth = QStringLiteral("03");
    p.PaymentYear = QStringLiteral("2022");
    p.TaxWithheld = 12000;
    p.Gross = 60000;
    p.IncomeType = QStringLiteral("Salary or Wages");
    p.BusPaymentType = QStringLiteral("Labour Hire");
    p.EtpPaymentType = QStringLiteral("R");
    p.EtpTaxableComponent = 30000;
    p.EtpTaxFreeComponent = 2000;
    return p;
}

// What every payment summary of makeReport() and makePayee() shows.
Expected commonFields()
{
    return {{"PayerName1", "Acme Pty Ltd"},
            {"PayerABN1", "51 824 753 556"},
            {"Year1", "2022"},
            {"Branch1", "001"},
            {"Authorised1", "Pat Boss"},
            {"Date1", "5/7/2022"},
            {"Name1", "Jo Citizen"},
            {"Name2", "1 Main St"},
            {"Name3", "PERTH WA 6000"}};
}

Expected with(Expected base, const Expected &more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}

Expected toMap(const FormValues &values)
{
    Expected map;
    for (const auto &[field, value] : values)
        map.insert(field, value);
    return map;
}

BatchSettings batchSettings()
{
    return {QDate(2022, 7, 5), NamePattern()};
}

} // namespace

class TestPaymentSummaries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void templateChoice_data();
    void templateChoice();
    void templatesCarryTheirFields_data();
    void templatesCarryTheirFields();
    void flattenedText_data();
    void flattenedText();
    void detailSlots_data();
    void detailSlots();
    void yearAndPrintZeroRules();
    void unknownFieldIsSkipped();
    void fileName_data();
    void fileName();
    void batchNumbersDuplicatesUntilFree();
    void batchRefusals();
    void batchGoesOnAfterAFailure();
    void singlePayee();
    void singlePayeeFailures();
};

void TestPaymentSummaries::templateChoice_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("originalAmended");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("id");
    QTest::newRow("INB O 2016") << "INB"
                                << "O" << 2016 << 353;
    QTest::newRow("INB A 2016") << "INB"
                                << "A" << 2016 << 356;
    QTest::newRow("INB O 2017") << "INB"
                                << "O" << 2017 << 368;
    QTest::newRow("INB A 2017") << "INB"
                                << "A" << 2017 << 369;
    QTest::newRow("BUS O 2016") << "BUS"
                                << "O" << 2016 << 357;
    QTest::newRow("BUS A 2022") << "BUS"
                                << "A" << 2022 << 359;
    QTest::newRow("ETP O 2013") << "ETP"
                                << "O" << 2013 << 360;
    QTest::newRow("ETP A 2022") << "ETP"
                                << "A" << 2022 << 358;
    QTest::newRow("neither O nor A") << "INB"
                                     << "X" << 2022 << 0;
    QTest::newRow("lower case o") << "BUS"
                                  << "o" << 2022 << 0;
    QTest::newRow("unknown type") << "XYZ"
                                  << "O" << 2022 << 0;
}

void TestPaymentSummaries::templateChoice()
{
    QFETCH(QString, type);
    QFETCH(QString, originalAmended);
    QFETCH(int, year);
    QFETCH(int, id);
    Payee payee = makePayee(type);
    payee.OriginalAmended = originalAmended;
    QCOMPARE(PaymentSummaryTemplates::templateId(payee, year), id);
    QCOMPARE(PaymentSummaryTemplates::bytes(id).isEmpty(), id == 0);
}

void TestPaymentSummaries::templatesCarryTheirFields_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("extra");
    const QStringList common = {"PayerName1", "PayerABN1", "Year1", "Branch1", "Authorised1", "Date1",
                                "Name1",      "Name2",     "Name3", "Name4",   "Name5",       "FromDate"};
    QStringList inb =
        common + QStringList{"ToDate",      "TFN1",   "Tax1",   "Gross1", "CDEP1",  "RFBT1",    "RESC1",
                             "TotalAllow1", "LumpA1", "LumpB1", "LumpD1", "LumpE1", "LumpAType"};
    for (int i = 1; i <= 6; ++i)
        inb << QStringLiteral("Title%1").arg(i);
    for (int i : {1, 2, 3, 5, 6, 7, 8, 9})
        inb << QStringLiteral("Detail%1").arg(i);
    const QStringList inb2017 = inb + QStringList{"IncomeType", "RFBTYes", "RFBTNo"};
    const QStringList bus =
        common + QStringList{"ToDate", "ABN1", "TFN1", "Tax1", "Gross1", "RESC1", "PaymentType"};
    const QStringList etp = common + QStringList{"TFN1", "Tax1", "Taxable1", "TaxFree1", "Code1"};
    QTest::newRow("353") << 353 << inb;
    QTest::newRow("356") << 356 << inb;
    QTest::newRow("368") << 368 << inb2017;
    QTest::newRow("369") << 369 << inb2017;
    QTest::newRow("357") << 357 << bus;
    QTest::newRow("359") << 359 << bus;
    QTest::newRow("360") << 360 << etp;
    QTest::newRow("358") << 358 << etp;
}

void TestPaymentSummaries::templatesCarryTheirFields()
{
    QFETCH(int, id);
    QFETCH(QStringList, extra);
    const QMap<QString, QRectF> boxes = PdfText::fieldBoxes(PaymentSummaryTemplates::bytes(id));
    QStringList names = boxes.keys();
    names.sort();
    extra.sort();
    QCOMPARE(names, extra);
    // No two boxes overlap, and all of them lie on the A4 page.
    const QList<QRectF> rects = boxes.values();
    for (int i = 0; i < rects.size(); ++i) {
        QVERIFY(QRectF(0, 0, 595, 842).contains(rects[i]));
        for (int j = i + 1; j < rects.size(); ++j)
            QVERIFY2(!rects[i].intersects(rects[j]), qPrintable(names[i] + u' ' + names[j]));
    }
}

void TestPaymentSummaries::flattenedText_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("printZero");
    QTest::addColumn<Change>("change");
    QTest::addColumn<Expected>("expected");

    const Change none = [](Payee &) {};
    const Expected inb = with(commonFields(), {{"FromDate", "01/07/2021"},
                                               {"ToDate", "30/06/2022"},
                                               {"TFN1", "123 456 782"},
                                               {"Tax1", "12000"},
                                               {"Gross1", "60000"}});
    const Expected inbZeros = with(inb, {{"CDEP1", "0"},
                                         {"RFBT1", "0"},
                                         {"RESC1", "0"},
                                         {"TotalAllow1", "0"},
                                         {"LumpA1", "0"},
                                         {"LumpB1", "0"},
                                         {"LumpD1", "0"},
                                         {"LumpE1", "0"}});

    QTest::newRow("INB 2016 zeros printed")
        << "INB" << 2016 << "Yes" << none << with(inbZeros, {{"Year1", "2016"}});
    QTest::newRow("INB 2016 zeros left out") << "INB" << 2016 << "No" << Change([](Payee &p) {
        p.Gross = 0;
        p.TaxWithheld = 0;
    }) << with(inb, {{"Year1", "2016"}, {"Gross1", ""}, {"Tax1", ""}});
    QTest::newRow("INB 2017 income type and no FBT tick without an amount")
        << "INB" << 2017 << "No" << Change([](Payee &p) {
               p.FbtExempt = "Y";
               p.IncomeType = "Working Holiday Maker";
           })
        << with(inb, {{"Year1", "2017"}, {"IncomeType", "H"}});
    QTest::newRow("INB 2017 FBT exempt Yes with zeros")
        << "INB" << 2017 << "Yes" << Change([](Payee &p) { p.FbtExempt = "Y"; })
        << with(inbZeros, {{"Year1", "2017"}, {"IncomeType", "S"}, {"RFBTYes", "X"}});
    QTest::newRow("INB 2017 FBT exempt No with an amount") << "INB" << 2017 << "No" << Change([](Payee &p) {
        p.FbtExempt = "N";
        p.RFBT = 3500;
        p.IncomeType = "Non-Super Pension or Annuity";
    }) << with(inb, {{"Year1", "2017"}, {"IncomeType", "P"}, {"RFBT1", "3500"}, {"RFBTNo", "X"}});
    QTest::newRow("INB amended, second address line, second name")
        << "INB" << 2022 << "No" << Change([](Payee &p) {
               p.OriginalAmended = "A";
               p.SecondName = "Lee";
               p.AddressLine2 = "Unit 4";
               p.Country = "NEW ZEALAND";
           })
        << with(inb, {{"IncomeType", "S"},
                      {"Name1", "Jo Lee Citizen"},
                      {"Name3", "Unit 4"},
                      {"Name4", "PERTH WA 6000"},
                      {"Name5", "NEW ZEALAND"}});
    QTest::newRow("INB country without second address line")
        << "INB" << 2022 << "No" << Change([](Payee &p) { p.Country = "FIJI"; })
        << with(inb, {{"IncomeType", "S"}, {"Name4", "FIJI"}});
    QTest::newRow("INB everything") << "INB" << 2022 << "No" << Change([](Payee &p) {
        p.LumpSumA = 500;
        p.LumpSumAType = "R";
        p.LumpSumB = 600;
        p.LumpSumD = 700;
        p.LumpSumE = 5000;
        p.AccrualYearLabel1 = "2020";
        p.AccrualYearLabel2 = "2019";
        p.AccruedYearMinus2 = 3000;
        p.AccruedYearMinus3 = 1500;
        p.AccruedBeforeYearMinus3 = 500;
        p.TotalAllowances = 1750;
        p.Allowance1Name = "Car";
        p.Allowance1Amount = 1000;
        p.Allowance3Name = "Tools";
        p.Allowance3Amount = 750;
        p.UnionFeesName = "AWU";
        p.UnionFeesAmount = 420;
        p.WorkplaceGiving = 150;
        p.CDEP = 10;
        p.RESC = 2400;
    })
                                    << with(inb, {{"IncomeType", "S"},
                                                  {"LumpA1", "500"},
                                                  {"LumpAType", "R"},
                                                  {"LumpB1", "600"},
                                                  {"LumpD1", "700"},
                                                  {"LumpE1", "5000"},
                                                  {"TotalAllow1", "1750"},
                                                  {"CDEP1", "10"},
                                                  {"RESC1", "2400"},
                                                  {"Title1", "Details of Lump Sum E:"},
                                                  {"Detail1", "Accrued in 2020 $3000"},
                                                  {"Detail2", "Accrued in 2019 $1500"},
                                                  {"Detail3", "Accrued prior to 2019 $500"},
                                                  {"Title2", "Allowances:"},
                                                  {"Detail5", "Car $1000"},
                                                  {"Detail6", "Tools $750"},
                                                  {"Title3", "Deductions:"},
                                                  {"Detail9", "AWU $420"},
                                                  {"Title4", "Workplace Giving DGR(s) $150"}});
    QTest::newRow("BUS voluntary agreement")
        << "BUS" << 2022 << "No" << Change([](Payee &p) {
               p.BusPaymentType = "Voluntary Agreement";
               p.ABN = "53004085616";
               p.RESC = 900;
           })
        << with(commonFields(), {{"FromDate", "01/07/2021"},
                                 {"ToDate", "30/06/2022"},
                                 {"ABN1", "53004085616"},
                                 {"Tax1", "12000"},
                                 {"Gross1", "60000"},
                                 {"RESC1", "900"},
                                 {"PaymentType", "Voluntary Agreement"}});
    QTest::newRow("BUS labour hire amended with zeros")
        << "BUS" << 2016 << "Yes" << Change([](Payee &p) {
               p.OriginalAmended = "A";
               p.ABN = "53004085616";
           })
        << with(commonFields(), {{"Year1", "2016"},
                                 {"FromDate", "01/07/2021"},
                                 {"ToDate", "30/06/2022"},
                                 {"TFN1", "123 456 782"},
                                 {"Tax1", "12000"},
                                 {"Gross1", "60000"},
                                 {"RESC1", "0"},
                                 {"PaymentType", "Labour Hire"}});
    QTest::newRow("ETP") << "ETP" << 2022 << "No" << Change([](Payee &p) {
        p.EtpTaxFreeComponent = 0;
        p.TFN = "12345678";
    })
                         << with(commonFields(), {{"FromDate", "15/03/2022"},
                                                  {"TFN1", "12345678"},
                                                  {"Tax1", "12000"},
                                                  {"Taxable1", "30000"},
                                                  {"Code1", "R"}});
    QTest::newRow("ETP amended with zeros") << "ETP" << 2022 << "Yes" << Change([](Payee &p) {
        p.OriginalAmended = "A";
        p.EtpTaxFreeComponent = 0;
    })
                                            << with(commonFields(), {{"FromDate", "15/03/2022"},
                                                                     {"TFN1", "123 456 782"},
                                                                     {"Tax1", "12000"},
                                                                     {"Taxable1", "30000"},
                                                                     {"TaxFree1", "0"},
                                                                     {"Code1", "R"}});
}

// Fills a real template, flattens it, and reads back what pdftotext finds in every field box.
void TestPaymentSummaries::flattenedText()
{
    QFETCH(QString, type);
    QFETCH(int, year);
    QFETCH(QString, printZero);
    QFETCH(Change, change);
    QFETCH(Expected, expected);

    QTemporaryDir dir;
    Report report = makeReport(year);
    Payee payee = makePayee(type);
    change(payee);
    report.storePayee(payee);
    ScriptedDialogs dialogs;
    dialogs.chooseFolder(dir.path());
    PaymentSummaries run(report, {printZero, QString()}, dialogs);
    QCOMPARE(run.generateAll(batchSettings), Outcome::Done);
    QCOMPARE(dialogs.messages(), QStringList{"1 Payment Summaries Generated"});

    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QString path = dir.filePath(files.first());
    QVERIFY(!PdfText::hasFormFields(path));

    const int id = PaymentSummaryTemplates::templateId(payee, year);
    const QMap<QString, QRectF> boxes = PdfText::fieldBoxes(PaymentSummaryTemplates::bytes(id));
    const QMap<QString, QString> shown = PdfText::textInBoxes(path, boxes);
    for (auto box = shown.begin(); box != shown.end(); ++box)
        QCOMPARE(box.key() + u'=' + box.value(), box.key() + u'=' + expected.value(box.key()));
    for (auto field = expected.begin(); field != expected.end(); ++field)
        QVERIFY2(field.value().isEmpty() || boxes.contains(field.key()), qPrintable(field.key()));
    QVERIFY(PdfText::plainText(path).contains(type == "INB"   ? "individual non-business"
                                              : type == "BUS" ? "business and personal services"
                                                              : "employment termination"));
}

void TestPaymentSummaries::detailSlots_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<Expected>("expected");

    QTest::newRow("workplace giving alone") << Change([](Payee &p) { p.WorkplaceGiving = 75; })
                                            << Expected{{"Title2", "Workplace Giving DGR(s) $75"}};
    QTest::newRow("union fees alone") << Change([](Payee &p) {
        p.UnionFeesName = "CFMEU";
        p.UnionFeesAmount = 300;
    }) << Expected{{"Title2", "Deductions:"}, {"Detail5", "CFMEU $300"}};
    QTest::newRow("union fees, giving, foreign income, annuity")
        << Change([](Payee &p) {
               p.UnionFeesName = "CFMEU";
               p.UnionFeesAmount = 300;
               p.WorkplaceGiving = 20;
               p.ExemptForeignIncome = 9000;
               p.AnnuityDeductible = 120;
           })
        << Expected{{"Title2", "Deductions:"},
                    {"Detail5", "CFMEU $300"},
                    {"Title3", "Workplace Giving DGR(s) $20"},
                    {"Title4", "Exempt foreign employment income $9000"},
                    {"Title5", "Deductible amount of the undeducted purchase price of the annuity  $120"}};
    QTest::newRow("four allowances and everything after")
        << Change([](Payee &p) {
               p.TotalAllowances = 10;
               p.Allowance1Name = "A1";
               p.Allowance1Amount = 1;
               p.Allowance2Name = "A2";
               p.Allowance2Amount = 2;
               p.Allowance3Name = "A3";
               p.Allowance3Amount = 3;
               p.Allowance4Name = "A4";
               p.Allowance4Amount = 4;
               p.UnionFeesName = "U";
               p.UnionFeesAmount = 5;
               p.WorkplaceGiving = 6;
               p.ExemptForeignIncome = 7;
               p.AnnuityDeductible = 8;
           })
        << Expected{{"Title2", "Allowances:"},
                    {"Detail5", "A1 $1"},
                    {"Detail6", "A2 $2"},
                    {"Detail7", "A3 $3"},
                    {"Detail8", "A4 $4"},
                    {"Title3", "Deductions:"},
                    {"Detail9", "U $5"},
                    {"Title4", "Workplace Giving DGR(s) $6"},
                    {"Title5", "Exempt foreign employment income $7"},
                    {"Title6", "Deductible amount of the undeducted purchase price of the annuity  $8"}};
    QTest::newRow("first allowance printed even at zero")
        << Change([](Payee &p) {
               p.TotalAllowances = 40;
               p.Allowance1Name = "Meals";
               p.Allowance2Name = "Tools";
               p.Allowance2Amount = 40;
               p.ExemptForeignIncome = 7;
           })
        << Expected{{"Title2", "Allowances:"},
                    {"Detail5", "Meals $0"},
                    {"Detail6", "Tools $40"},
                    {"Title3", "Exempt foreign employment income $7"}};
}

void TestPaymentSummaries::detailSlots()
{
    QFETCH(Change, change);
    QFETCH(Expected, expected);
    Payee payee = makePayee("INB");
    change(payee);
    const Expected values = toMap(PaymentSummaryFields::forPayee(payee, makeReport(), "5/7/2022", "No"));
    Expected details;
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it.key().startsWith("Title") || it.key().startsWith("Detail"))
            details.insert(it.key(), it.value());
    QCOMPARE(details, expected);
}

void TestPaymentSummaries::yearAndPrintZeroRules()
{
    // A Print Zero value that is neither Yes nor No prints no amount at all, not even above 0.
    const Expected values =
        toMap(PaymentSummaryFields::forPayee(makePayee("INB"), makeReport(2017), "d", ""));
    QVERIFY(!values.contains("Gross1"));
    QVERIFY(!values.contains("Tax1"));
    QCOMPARE(values.value("IncomeType"), "S");

    // Before 2017 there is no income type and no FBT exemption tick.
    Payee payee = makePayee("INB");
    payee.FbtExempt = "Y";
    payee.RFBT = 100;
    const Expected old = toMap(PaymentSummaryFields::forPayee(payee, makeReport(2016), "d", "Yes"));
    QVERIFY(!old.contains("IncomeType"));
    QVERIFY(!old.contains("RFBTYes"));
    QCOMPARE(old.value("RFBT1"), "100");
}

void TestPaymentSummaries::unknownFieldIsSkipped()
{
    QByteArray pdf;
    QVERIFY(
        FormFiller::fill(PaymentSummaryTemplates::bytes(360), {{"NoSuchField", "x"}, {"Code1", "O"}}, &pdf));
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(!FormFiller::fill(QByteArray("not a PDF"), {{"Code1", "O"}}, &pdf));
    QVERIFY(!FormFiller::fill(QByteArray(), {}, &pdf));
}

void TestPaymentSummaries::fileName_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::newRow("initial") << "" << QStringList{"Payee_Name", " ", " ", "Year"} << "Payment_Summary"
                             << "Jo Citizen_2022_Payment_Summary";
    QTest::newRow("all blank") << "" << QStringList{" ", " ", " ", " "} << "Payment_Summary"
                               << "Payment_Summary";
    QTest::newRow("every choice") << "Acme" << QStringList{"Payee_Type", "TFN", "Employee_No", "Year"} << "PS"
                                  << "Acme_INB_123456782_E42_2022_PS";
    QTest::newRow("no suffix") << "_x_" << QStringList{" ", "Payee_Type", " ", " "} << ""
                               << "x_INB";
    QTest::newRow("separators in texts") << "a/b" << QStringList{"Employee_No", " ", " ", " "} << ""
                                         << "a-b_E42";
}

void TestPaymentSummaries::fileName()
{
    QFETCH(QString, prefix);
    QFETCH(QStringList, choices);
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    NamePattern pattern;
    pattern.prefix = prefix;
    std::copy(choices.begin(), choices.end(), pattern.choices.begin());
    pattern.suffix = suffix;
    Payee payee = makePayee("INB");
    payee.PayrollNo = "E42";
    QCOMPARE(PaymentSummaryName::build(pattern, payee, makeReport()), name);

    // The TFN choice gives the ABN for a voluntary agreement, and the type code.
    Payee bus = makePayee("BUS");
    bus.BusPaymentType = "Voluntary Agreement";
    bus.ABN = "53004085616";
    pattern = NamePattern{"", {"TFN", "Payee_Type", " ", " "}, ""};
    QCOMPARE(PaymentSummaryName::build(pattern, bus, makeReport()), "53004085616_BUS");
}

void TestPaymentSummaries::batchNumbersDuplicatesUntilFree()
{
    QTemporaryDir dir;
    Report report = makeReport();
    for (int id = 1; id <= 9; ++id)
        report.storePayee(makePayee("INB", id));
    ScriptedDialogs dialogs;
    dialogs.chooseFolder(dir.path());
    PaymentSummaries run(report, {}, dialogs);
    QCOMPARE(run.generateAll(batchSettings), Outcome::Done);
    QCOMPARE(dialogs.messages(), QStringList{"9 Payment Summaries Generated"});
    QCOMPARE(run.generatedCount(), 9);

    QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    QStringList wanted{"Jo Citizen_2022_Payment_Summary.pdf"};
    for (int n = 0; n <= 7; ++n)
        wanted << QStringLiteral("Jo Citizen_2022_Payment_Summary%1.pdf").arg(n, 2, 10, QLatin1Char('0'));
    wanted.sort();
    QCOMPARE(files, wanted);
    // The probe file is gone, and the folder box started from the PDF folder preference.
    QVERIFY(!QFile::exists(dir.filePath("mytemp.foo")));
    QCOMPARE(dialogs.shown.first().text, "Please select a folder for saving Payment Summaries:");

    // A second run replaces the files it makes again, and adds no copies beside them.
    ScriptedDialogs again;
    again.chooseFolder(dir.path());
    PaymentSummaries second(report, {}, again);
    QCOMPARE(second.generateAll(batchSettings), Outcome::Done);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), wanted);
}

void TestPaymentSummaries::batchRefusals()
{
    QTemporaryDir dir;
    Report report = makeReport();
    report.storePayee(makePayee("INB"));

    {
        report.PayerNotInList() = 2;
        ScriptedDialogs dialogs;
        bool asked = false;
        PaymentSummaries run(report, {}, dialogs);
        QCOMPARE(run.generateAll([&] {
            asked = true;
            return batchSettings();
        }),
                 Outcome::Refused);
        QVERIFY(!asked);
        QCOMPARE(dialogs.messages(),
                 QStringList{"The current Payer in this Report is not in the Payer List. \n"
                             "Please Add this Payer to the Payer List or select a different Payer."});
        report.PayerNotInList() = 0;
    }
    {
        ScriptedDialogs dialogs; // the dialog cancelled: no folder box
        PaymentSummaries run(report, {}, dialogs);
        QCOMPARE(run.generateAll([] { return std::optional<BatchSettings>(); }), Outcome::Cancelled);
        QVERIFY(dialogs.shown.isEmpty());
    }
    {
        ScriptedDialogs dialogs;
        dialogs.chooseFolder(QString());
        PaymentSummaries run(report, {"Yes", "/start/here"}, dialogs);
        QCOMPARE(run.generateAll(batchSettings), Outcome::Cancelled);
        QCOMPARE(dialogs.messages(), QStringList());
    }
    {
        ScriptedDialogs dialogs;
        dialogs.chooseFolder(dir.filePath("missing/pdf"));
        PaymentSummaries run(report, {}, dialogs);
        QCOMPARE(run.generateAll(batchSettings), Outcome::Refused);
        QCOMPARE(dialogs.messages(), QStringList{"Sorry3 - you do not seem to have write access to this \n"
                                                 "folder, please try a different location."});
    }
    {
        // Somebody's own mytemp.foo is neither a reason to refuse nor removed.
        QFile probe(dir.filePath("mytemp.foo"));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        probe.write("mine");
        probe.close();
        ScriptedDialogs dialogs;
        dialogs.chooseFolder(dir.path());
        PaymentSummaries run(report, {}, dialogs);
        QCOMPARE(run.generateAll(batchSettings), Outcome::Done);
        QVERIFY(probe.open(QIODevice::ReadOnly));
        QCOMPARE(probe.readAll(), "mine");
    }
}

void TestPaymentSummaries::batchGoesOnAfterAFailure()
{
    QTemporaryDir dir;
    Report report = makeReport();
    report.storePayee(makePayee("INB", 1));
    Payee broken = makePayee("BUS", 2);
    broken.OriginalAmended = "X";
    broken.FirstName = "No";
    report.storePayee(broken);
    Payee etp = makePayee("ETP", 3);
    etp.FirstName = "Sam";
    report.storePayee(etp);

    ScriptedDialogs dialogs;
    dialogs.chooseFolder(dir.path());
    PaymentSummaries run(report, {}, dialogs);
    QCOMPARE(run.generateAll(batchSettings), Outcome::Done);
    QCOMPARE(dialogs.messages(),
             (QStringList{"An unknown error has occurred during \nthe file save process - Ref #1032b.",
                          "2 Payment Summaries Generated"}));
    QCOMPARE(run.failedCount(), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{"Jo Citizen_2022_Payment_Summary.pdf", "Sam Citizen_2022_Payment_Summary.pdf"}));
}

void TestPaymentSummaries::singlePayee()
{
    QTemporaryDir dir;
    Report report = makeReport();
    report.storePayee(makePayee("INB", 4));
    const QString path = dir.filePath("chosen.pdf");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x')); // a longer file is replaced whole
    old.close();

    ScriptedDialogs dialogs;
    dialogs.chooseFile(path);
    PaymentSummaries run(report, {"No", "/pdf/folder"}, dialogs);
    QCOMPARE(run.generateOne(4, [] { return std::optional<QDate>(QDate(2022, 7, 5)); }), Outcome::Done);
    QCOMPARE(dialogs.messages(), QStringList{"Payment Summary Saved."});
    const FileBox box = dialogs.shown.first().box;
    QCOMPARE(box.proposedName, "Payment_Summary");
    QCOMPARE(box.defaultExtension, "pdf");
    QCOMPARE(box.filter, "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||");
    QCOMPARE(box.startFolder, "/pdf/folder");
    QVERIFY(box.overwritePrompt);

    QFile made(path);
    QVERIFY(made.open(QIODevice::ReadOnly));
    const QByteArray bytes = made.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY(bytes.trimmed().endsWith("%%EOF"));
    QVERIFY(bytes.size() < 100000);
    const QMap<QString, QString> shown =
        PdfText::textInBoxes(path, PdfText::fieldBoxes(PaymentSummaryTemplates::bytes(368)));
    QCOMPARE(shown.value("Date1"), "05/07/2022");
    QCOMPARE(shown.value("Name1"), "Jo Citizen");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"chosen.pdf"});
}

void TestPaymentSummaries::singlePayeeFailures()
{
    QTemporaryDir dir;
    Report report = makeReport();
    report.storePayee(makePayee("ETP", 1));
    Payee broken = makePayee("ETP", 2);
    broken.OriginalAmended = "";
    report.storePayee(broken);
    const auto date = [] { return std::optional<QDate>(QDate(2022, 7, 5)); };

    {
        ScriptedDialogs dialogs;
        PaymentSummaries run(report, {}, dialogs);
        QCOMPARE(run.generateOne(1, [] { return std::optional<QDate>(); }), Outcome::Cancelled);
        QCOMPARE(run.generateOne(99, date), Outcome::Refused);
        QVERIFY(dialogs.shown.isEmpty());
    }
    {
        ScriptedDialogs dialogs;
        dialogs.chooseFile(QString());
        PaymentSummaries run(report, {}, dialogs);
        QCOMPARE(run.generateOne(1, date), Outcome::Cancelled);
        QCOMPARE(dialogs.messages(), QStringList());
    }
    {
        ScriptedDialogs dialogs;
        dialogs.chooseFile(dir.filePath("missing/folder/x.pdf"));
        PaymentSummaries run(report, {}, dialogs);
        QCOMPARE(run.generateOne(1, date), Outcome::Failed);
        QCOMPARE(dialogs.messages(), QStringList{"PDF Payment Summary not Saved. \nCheck that you have write "
                                                 "permission.\n\nTry a different location."});
    }
    {
        ScriptedDialogs dialogs;
        dialogs.chooseFile(dir.filePath("broken.pdf"));
        PaymentSummaries run(report, {}, dialogs);
        QCOMPARE(run.generateOne(2, date), Outcome::Failed);
        QCOMPARE(dialogs.messages(),
                 QStringList{"An unknown error has occurred during \nthe file save process - Ref #1032c."});
        QVERIFY(!QFile::exists(dir.filePath("broken.pdf")));
    }
}

TALLYFEN_TEST_MAIN(TestPaymentSummaries)
#include "TestPaymentSummaries.moc"
