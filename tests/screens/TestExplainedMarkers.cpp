#include "DialogSteps.h"
#include "PayeeScreenDriver.h"
#include "app/PayeeEditing.h"
#include "app/PayerMaintenance.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "checks/PayeeListSort.h"
#include "checks/PayerRules.h"
#include "checks/RuleMessages.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "screens/AddPayerDialog.h"
#include "screens/DataReviewDialog.h"
#include "screens/EntryForm.h"
#include "screens/EntryMarker.h"
#include "screens/PayeeFieldTables.h"
#include "screens/PayeeListDialog.h"
#include "screens/PayeeListPanel.h"
#include "screens/PayeeScreens.h"
#include "screens/SupplierDialog.h"
#include "support/ListPayees.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tallyfen {

namespace {

// Notes which markers stood when each message appeared.
class MarkerWitness : public ScriptedDialogs
{
public:
    std::function<QStringList()> markers;
    QList<QStringList> seen;

    void showMessage(const QString &text, Icon icon) override
    {
        seen.append(markers());
        ScriptedDialogs::showMessage(text, icon);
    }
};

// A stored ETP payee that passes, under Payee ID 7 of a 2024 Report.
Payee storedEtp(Report &report)
{
    report.ReportYearNumber = 2024;
    Payee payee = listpayees::payee(7, QStringLiteral("ETP"), QStringLiteral("Brown"), QStringLiteral("Yes"));
    payee.EtpPaymentType = QStringLiteral("R");
    payee.DobDay = QStringLiteral("15");
    payee.DobMonth = QStringLiteral("06");
    payee.DobYear = QStringLiteral("1960");
    payee.AddressLine1 = QStringLiteral("1 Main Street");
    payee.Suburb = QStringLiteral("Sydney");
    payee.State = QStringLiteral("NSW");
    payee.Postcode = 2000;
    payee.PaymentDay = QStringLiteral("15");
    payee.PaymentMonth = QStringLiteral("03");
    payee.PaymentYear = QStringLiteral("2024");
    payee.EtpTaxableComponent = 5000;
    payee.TaxWithheld = 1000;
    report.storePayee(payee);
    return payee;
}

} // namespace

class TestExplainedMarkers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        environment = std::make_unique<TestEnvironment>();
        store = std::make_unique<QSettings>();
        preferences = std::make_unique<Preferences>(*store);
    }

    // Enter on a row that Check All marked "Error": the screen shows every marker before any
    // Save, with no message, and the cursor waits in the first field in error.
    void errorPayeeOpensMarkedFromTheList_data()
    {
        QTest::addColumn<bool>("dataReview");
        QTest::newRow("Payee List") << false;
        QTest::newRow("Payee Data Review") << true;
    }
    void errorPayeeOpensMarkedFromTheList()
    {
        QFETCH(bool, dataReview);
        Report report;
        Payee payee = storedEtp(report);
        payee.Suburb.clear();
        payee.TFN = QStringLiteral("123456789");
        payee.Checked = QStringLiteral("Error");
        report.storePayee(payee);
        ReportDocument document{report, nullptr, preferences.get()};
        PayeeListSort sort;
        ScriptedDialogs dialogs;
        std::unique_ptr<QDialog> list;
        PayeeListPanel *panel;
        if (dataReview) {
            auto review = std::make_unique<DataReviewDialog>(document, *preferences, sort, dialogs);
            panel = review->panel();
            list = std::move(review);
        } else {
            auto payees = std::make_unique<PayeeListDialog>(document, *preferences, sort, dialogs);
            panel = payees->panel();
            list = std::move(payees);
        }
        list->show();
        QTableView *table = panel->table();
        table->setFocus();
        table->selectRow(0);
        bool checked = false;
        whenDialogShows([&](QDialog *dialog) {
            auto *screen = qobject_cast<PayeeScreen *>(dialog);
            QVERIFY(screen);
            const PayeeScreenDriver driver(*screen);
            QCOMPARE(driver.markers(), (QStringList{"IgnoreWarnings:W", "Suburb:E", "TFN:W"}));
            QWidget *suburb = screen->form().input(QStringLiteral("Suburb"));
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QCOMPARE(QApplication::focusWidget(), suburb);
            QVERIFY(dialogs.shown.isEmpty());
            // The field explains itself after its help, and is tinted as well as marked.
            QCOMPARE(suburb->toolTip(), QStringLiteral("Enter suburb, town or city of Payee's address\n\n"
                                                       "Error: is empty; it is required"));
            QCOMPARE(suburb->accessibleDescription(), QStringLiteral("Error: is empty; it is required"));
            QCOMPARE(suburb->palette().color(QPalette::Base), EntryForm::errorTint);
            QWidget *tfn = screen->form().input(QStringLiteral("TFN"));
            QCOMPARE(tfn->palette().color(QPalette::Base), EntryForm::warningTint);
            EntryMarker *marker = screen->form().marker(QStringLiteral("TFN"));
            QCOMPARE(marker->accessibleName(), QStringLiteral("Warning: TFN"));
            QVERIFY2(
                marker->toolTip().startsWith(QStringLiteral("TFN: holds \"123456789\", which does not pass")),
                qPrintable(marker->toolTip()));
            QCOMPARE(marker->accessibleDescription(), marker->toolTip());
            checked = true;
            dialog->reject();
        });
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(checked);
    }

    // A refused Save draws the markers before the message about them, takes the cursor to the
    // first field in error (past the read-only and disabled boxes) and leaves a mended field
    // as it was before.
    void refusedSaveMarksFirstAndFocusesTheField()
    {
        Report report;
        const Payee payee = storedEtp(report);
        PayeeEditing editing(report, payee);
        MarkerWitness dialogs;
        const auto screen = makePayeeScreen(editing, *preferences, dialogs);
        screen->show();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        const PayeeScreenDriver driver(*screen);
        dialogs.markers = [&driver] { return driver.markers(); };
        QVERIFY(driver.markers().isEmpty());

        driver.type(QStringLiteral("Country"), QStringLiteral("NEW ZEALAND"));
        driver.type(QStringLiteral("TaxWithheld"), QStringLiteral("9000"));
        driver.click(QStringLiteral("Save"));
        const QStringList expected{"AmountValidation:W", "Country:E", "IgnoreWarnings:W"};
        QCOMPARE(dialogs.seen, (QList<QStringList>{expected, expected}));
        QCOMPARE(dialogs.messages().constLast(), PayeeEditing::correctionsMessage);
        QCOMPARE(QApplication::focusWidget(), screen->form().input(QStringLiteral("Country")));
        EntryMarker *amounts = screen->form().marker(QLatin1String(Finding::AmountValidation));
        QVERIFY2(
            amounts->toolTip().contains(QStringLiteral("Tax Withheld should not be greater than Taxable")),
            qPrintable(amounts->toolTip()));

        driver.type(QStringLiteral("Country"), QString());
        driver.type(QStringLiteral("TaxWithheld"), QStringLiteral("1000"));
        QWidget *country = screen->form().input(QStringLiteral("Country"));
        driver.type(QStringLiteral("Surname"), QString());
        driver.click(QStringLiteral("Save"));
        QCOMPARE(driver.markers(), QStringList{"Surname:E"});
        QCOMPARE(country->toolTip(), QStringLiteral("Enter Payee's Country - leave blank if Australia"));
        QVERIFY(country->accessibleDescription().isEmpty());
        QVERIFY(country->palette().color(QPalette::Base) != EntryForm::errorTint);
        QCOMPARE(QApplication::focusWidget(), screen->form().input(QStringLiteral("Surname")));
    }

    // A value typed as markup is shown as typed in the tooltips.
    void tooltipsShowTypedTextAsIs()
    {
        Report report;
        const Payee payee = storedEtp(report);
        PayeeEditing editing(report, payee);
        ScriptedDialogs dialogs;
        const auto screen = makePayeeScreen(editing, *preferences, dialogs);
        screen->show();
        const PayeeScreenDriver driver(*screen);
        driver.type(QStringLiteral("Suburb"), QStringLiteral("<b>Bold</b>."));
        driver.click(QStringLiteral("Save"));
        const QString tip = screen->form().marker(QStringLiteral("Suburb"))->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("&lt;b&gt;Bold&lt;/b&gt;")), qPrintable(tip));
    }

    // The labels the messages are read under are those of the payee screens.
    void labelsAgreeWithTheScreens()
    {
        const std::pair<QString, QList<EntryGroup>> tables[] = {
            {"INB", inbFieldTable(2024, {}, {})}, {"ETP", etpFieldTable()}, {"BUS", busFieldTable()}};
        for (const auto &[type, groups] : tables) {
            for (const EntryGroup &group : groups) {
                for (const EntryField &field : group.fields) {
                    for (const QString &name : field.inputNames())
                        QCOMPARE(payeeFieldLabel(name, type, 2024), accessibleLabel(field.label));
                }
            }
        }
    }

    void supplierMarksBeforeItsMessage()
    {
        QTemporaryDir folder;
        QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
        Report report;
        MarkerWitness dialogs;
        SupplierDialog screen(report, settings, dialogs, QStringLiteral("https://example.invalid/help"));
        screen.show();
        QVERIFY(QTest::qWaitForWindowActive(&screen));
        const QString name = QString::fromLatin1(supplierItemName(SupplierName));
        dialogs.markers = [&screen, &name] {
            return QStringList{screen.form().marker(name)->isVisible() ? name : QString()};
        };
        screen.accept();
        QCOMPARE(dialogs.seen, QList<QStringList>{QStringList{name}});
        QCOMPARE(dialogs.messages(), QStringList{supplierUpdateMessage});
        QWidget *nameBox = screen.form().input(name);
        QCOMPARE(QApplication::focusWidget(), nameBox);
        QVERIFY(nameBox->toolTip().endsWith(QStringLiteral("\n\nError: is empty; it is required")));
        QCOMPARE(screen.form().marker(name)->toolTip(), QStringLiteral("Name: is empty; it is required"));
    }

    void payerMarksBeforeItsMessage()
    {
        QTemporaryDir folder;
        QSettings settings;
        settings.setValue(QStringLiteral("User Preferences/Path PayerList File"), folder.path());
        Preferences payerPreferences(settings);
        PayerList list;
        Report report;
        PayerMaintenance maintenance(list, payerPreferences, report);
        MarkerWitness dialogs;
        AddPayerDialog add(maintenance, report, dialogs, QStringLiteral("https://example.invalid/help"));
        add.show();
        QVERIFY(QTest::qWaitForWindowActive(&add));
        dialogs.markers = [&add] {
            QStringList shown;
            for (const char *name : {"PayerName", "PayerABN", "PayerPhone"}) {
                if (add.form().marker(QLatin1String(name))->isVisible())
                    shown.append(QLatin1String(name));
            }
            return shown;
        };
        auto *phone = qobject_cast<QLineEdit *>(add.form().input(QStringLiteral("PayerPhone")));
        phone->setText(QStringLiteral("02 9999 999x"));
        add.accept();
        QCOMPARE(dialogs.seen, (QList<QStringList>{{"PayerName", "PayerABN", "PayerPhone"}}));
        QCOMPARE(dialogs.messages(), QStringList{payerSaveMessage});
        QCOMPARE(QApplication::focusWidget(), add.form().input(QStringLiteral("PayerName")));
        QCOMPARE(phone->accessibleDescription(),
                 QStringLiteral("Error: holds \"02 9999 999x\", whose character \"x\" at position 12 is not "
                                "allowed; only digits, spaces and + ( ) - are allowed"));
        QCOMPARE(phone->palette().color(QPalette::Base), EntryForm::errorTint);
    }

private:
    std::unique_ptr<TestEnvironment> environment;
    std::unique_ptr<QSettings> store;
    std::unique_ptr<Preferences> preferences;
};

} // namespace tallyfen

TALLYFEN_TEST_MAIN(tallyfen::TestExplainedMarkers)
#include "TestExplainedMarkers.moc"
