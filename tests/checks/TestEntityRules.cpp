#include "FindingText.h"
#include "checks/PayerRules.h"
#include "checks/SupplierRules.h"
#include "support/ScriptedDialogs.h"

#include "support/TestMain.h"
#include <QTest>

#include <functional>

namespace tallyfen {

namespace {

SupplierTexts sampleSupplier()
{
    SupplierTexts t;
    t[SupplierName] = QStringLiteral("Bureau Pty Ltd");
    t[SupplierABN] = QStringLiteral("51 824 753 556");
    t[SupplierStreetLine1] = QStringLiteral("1 Main Street");
    t[SupplierStreetSuburb] = QStringLiteral("Darwin");
    t[SupplierStreetState] = QStringLiteral("NT");
    t[SupplierStreetPostcode] = QStringLiteral("800");
    t[SupplierPostalLine1] = QStringLiteral("PO Box 5");
    t[SupplierPostalSuburb] = QStringLiteral("Sydney");
    t[SupplierPostalState] = QStringLiteral("nsw");
    t[SupplierPostalPostcode] = QStringLiteral("2000");
    t[SupplierContact] = QStringLiteral("Ann Lee");
    t[SupplierPhone] = QStringLiteral("02 9999 9999");
    t[SupplierEmail] = QStringLiteral("a@b.com");
    return t;
}

PayerTexts samplePayer()
{
    PayerTexts t;
    t[PayerEntryName] = QStringLiteral("Employer Pty Ltd");
    t[PayerEntryABN] = QStringLiteral("51-824-753-556");
    t[PayerEntryBranch] = QStringLiteral("001");
    t[PayerEntryAddressLine1] = QStringLiteral("2 High Street");
    t[PayerEntrySuburb] = QStringLiteral("Perth");
    t[PayerEntryPostcode] = QStringLiteral("6000");
    t[PayerEntryState] = QStringLiteral("WA");
    t[PayerEntryContact] = QStringLiteral("Sam Ray");
    t[PayerEntryPhone] = QStringLiteral("08 9999 9999");
    return t;
}

using SupplierChange = std::function<void(SupplierTexts &)>;
using PayerChange = std::function<void(PayerTexts &)>;

} // namespace

} // namespace tallyfen

Q_DECLARE_METATYPE(tallyfen::SupplierChange)
Q_DECLARE_METATYPE(tallyfen::PayerChange)

namespace tallyfen {

class TestEntityRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void supplier_data()
    {
        QTest::addColumn<SupplierChange>("change");
        QTest::addColumn<QString>("fields");
        QTest::newRow("sample") << SupplierChange([](SupplierTexts &) {}) << "";
        QTest::newRow("no name") << SupplierChange([](SupplierTexts &t) { t[SupplierName] = " "; })
                                 << "SupplierName";
        QTest::newRow("name with full stop")
            << SupplierChange([](SupplierTexts &t) { t[SupplierName] = "A.B"; }) << "SupplierName";
        QTest::newRow("no ABN") << SupplierChange([](SupplierTexts &t) { t[SupplierABN] = " "; })
                                << "SupplierABN";
        QTest::newRow("ABN check digit")
            << SupplierChange([](SupplierTexts &t) { t[SupplierABN] = "51824753557"; }) << "SupplierABN";
        QTest::newRow("WPN with valid TFN")
            << SupplierChange([](SupplierTexts &t) { t[SupplierABN] = "00123456782"; }) << "";
        QTest::newRow("WPN with invalid TFN")
            << SupplierChange([](SupplierTexts &t) { t[SupplierABN] = "00123456783"; }) << "SupplierABN";
        QTest::newRow("line 2 without line 1") << SupplierChange([](SupplierTexts &t) {
            t[SupplierStreetLine1].clear();
            t[SupplierStreetLine2] = "Unit 3";
        }) << "SupplierStreetLine1 SupplierStreetLine2";
        QTest::newRow("no postal suburb")
            << SupplierChange([](SupplierTexts &t) { t[SupplierPostalSuburb].clear(); })
            << "SupplierPostalSuburb";
        QTest::newRow("800 with VIC")
            << SupplierChange([](SupplierTexts &t) { t[SupplierStreetState] = "VIC"; })
            << "SupplierStreetPostcode";
        QTest::newRow("0800 with NT")
            << SupplierChange([](SupplierTexts &t) { t[SupplierStreetPostcode] = "0800"; }) << "";
        QTest::newRow("OTH 9999 AUSTRALIA") << SupplierChange([](SupplierTexts &t) {
            t[SupplierPostalState] = "OTH";
            t[SupplierPostalPostcode] = "9999";
            t[SupplierPostalCountry] = "Australia";
        }) << "SupplierPostalCountry SupplierPostalPostcode SupplierPostalState";
        QTest::newRow("OTH 9999 abroad") << SupplierChange([](SupplierTexts &t) {
            t[SupplierPostalState] = "OTH";
            t[SupplierPostalPostcode] = "9999";
            t[SupplierPostalCountry] = "Fiji";
        }) << "";
        QTest::newRow("no contact") << SupplierChange([](SupplierTexts &t) { t[SupplierContact].clear(); })
                                    << "SupplierContact";
        QTest::newRow("no phone") << SupplierChange([](SupplierTexts &t) { t[SupplierPhone].clear(); })
                                  << "SupplierPhone";
        QTest::newRow("fax with letter")
            << SupplierChange([](SupplierTexts &t) { t[SupplierFax] = "02 x"; }) << "SupplierFax";
        QTest::newRow("email without full stop after @")
            << SupplierChange([](SupplierTexts &t) { t[SupplierEmail] = "a.b@com"; }) << "SupplierEmail";
        QTest::newRow("email starting with @")
            << SupplierChange([](SupplierTexts &t) { t[SupplierEmail] = "@b.com"; }) << "SupplierEmail";
        QTest::newRow("email ending with full stop")
            << SupplierChange([](SupplierTexts &t) { t[SupplierEmail] = "a@b.com."; }) << "SupplierEmail";
        QTest::newRow("email shortest")
            << SupplierChange([](SupplierTexts &t) { t[SupplierEmail] = "a@b.c"; }) << "";
        QTest::newRow("email empty") << SupplierChange([](SupplierTexts &t) { t[SupplierEmail].clear(); })
                                     << "";
    }
    void supplier()
    {
        QFETCH(SupplierChange, change);
        QFETCH(QString, fields);
        SupplierTexts texts = sampleSupplier();
        change(texts);
        const SupplierValidation v = validateSupplier(texts, nullptr);
        QCOMPARE(fieldSet(v.findings), fields);
        QCOMPARE(v.passed(), fields.isEmpty());
    }

    void supplierTidied()
    {
        SupplierTexts texts = sampleSupplier();
        texts[SupplierName] = QStringLiteral(" Bureau   Pty Ltd ");
        texts[SupplierEmail] = QStringLiteral(" a @ b.com");
        const SupplierValidation v = validateSupplier(texts, nullptr);
        QVERIFY(v.passed());
        QCOMPARE(v.tidied[SupplierName], QStringLiteral("Bureau Pty Ltd"));
        QCOMPARE(v.tidied[SupplierABN], QStringLiteral("51824753556"));
        QCOMPARE(v.tidied[SupplierPostalState], QStringLiteral("NSW"));
        QCOMPARE(v.tidied[SupplierEmail], QStringLiteral("a@b.com"));
    }

    void payer_data()
    {
        QTest::addColumn<PayerChange>("change");
        QTest::addColumn<QString>("fields");
        QTest::newRow("sample") << PayerChange([](PayerTexts &) {}) << "";
        QTest::newRow("no name") << PayerChange([](PayerTexts &t) { t[PayerEntryName].clear(); })
                                 << "PayerName";
        QTest::newRow("trading name invalid")
            << PayerChange([](PayerTexts &t) { t[PayerEntryTradingName] = "A.B"; }) << "PayerTradingName";
        QTest::newRow("ABN of ten") << PayerChange([](PayerTexts &t) { t[PayerEntryABN] = "5182475355"; })
                                    << "PayerABN";
        QTest::newRow("branch 000 for an ABN")
            << PayerChange([](PayerTexts &t) { t[PayerEntryBranch] = "000"; }) << "PayerBranch";
        QTest::newRow("branch 000 for a WPN") << PayerChange([](PayerTexts &t) {
            t[PayerEntryBranch] = "000";
            t[PayerEntryABN] = "00 123 456 782";
        }) << "";
        QTest::newRow("branch of two")
            << PayerChange([](PayerTexts &t) { t[PayerEntryBranch] = "01"; }) << "PayerBranch";
        QTest::newRow("branch not a number")
            << PayerChange([](PayerTexts &t) { t[PayerEntryBranch] = "0A1"; }) << "PayerBranch";
        QTest::newRow("no branch") << PayerChange([](PayerTexts &t) { t[PayerEntryBranch].clear(); })
                                   << "PayerBranch";
        QTest::newRow("no suburb") << PayerChange([](PayerTexts &t) { t[PayerEntrySuburb].clear(); })
                                   << "PayerSuburb";
        QTest::newRow("line 2 without line 1") << PayerChange([](PayerTexts &t) {
            t[PayerEntryAddressLine1].clear();
            t[PayerEntryAddressLine2] = "Level 2";
        }) << "PayerAddressLine1 PayerAddressLine2";
        QTest::newRow("state lower case")
            << PayerChange([](PayerTexts &t) { t[PayerEntryState] = "wa"; }) << "";
        QTest::newRow("foreign country")
            << PayerChange([](PayerTexts &t) { t[PayerEntryCountry] = "Peru"; }) << "PayerCountry";
        QTest::newRow("no contact") << PayerChange([](PayerTexts &t) { t[PayerEntryContact].clear(); })
                                    << "PayerContact";
        QTest::newRow("phone too long")
            << PayerChange([](PayerTexts &t) { t[PayerEntryPhone] = "0899999999999999"; }) << "PayerPhone";
        QTest::newRow("fax invalid") << PayerChange([](PayerTexts &t) { t[PayerEntryFax] = "08#"; })
                                     << "PayerFax";
    }
    void payer()
    {
        QFETCH(PayerChange, change);
        QFETCH(QString, fields);
        PayerTexts texts = samplePayer();
        change(texts);
        const PayerValidation v = validatePayer(texts, nullptr);
        QCOMPARE(fieldSet(v.findings), fields);
    }

    void payerAbnTidiedAndMessage()
    {
        PayerTexts texts = samplePayer();
        QCOMPARE(validatePayer(texts, nullptr).tidied[PayerEntryABN], QStringLiteral("51824753556"));
        texts[PayerEntryABN] = QStringLiteral("+5182475355");
        ScriptedDialogs dialogs;
        QCOMPARE(fieldSet(validatePayer(texts, &dialogs).findings), QStringLiteral("PayerABN"));
        QCOMPARE(dialogs.messages(), QStringList{QStringLiteral("ABN must be 11 digits, no spaces.")});
    }
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestEntityRules)

#include "TestEntityRules.moc"
