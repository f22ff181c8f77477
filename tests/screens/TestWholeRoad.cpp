#include "DialogSteps.h"
#include "PayeeScreenDriver.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "empdupe/ValidateEmpdupe.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "pdf/PdfText.h"
#include "screens/MainView.h"
#include "screens/MainWindow.h"
#include "screens/PayeeListDialog.h"
#include "screens/PayeeListPanel.h"
#include "screens/PayeeScreen.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace tallyfen;

namespace {

const QString dataFolder = QStringLiteral(TALLYFEN_TEST_DATA "/road/");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAbstractButton *buttonNamed(QWidget *window, const QString &text)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void click(QWidget *window, const QString &text)
{
    QAbstractButton *button = buttonNamed(window, text);
    QVERIFY2(button, qPrintable(text));
    QTest::mouseClick(button, Qt::LeftButton);
}

void clickNamed(QWidget *window, const char *name)
{
    auto *button = window->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types into a text box or an editable list; picks the entry of a fixed list by its first keys.
void typeInto(QWidget *window, const char *name, const QString &text)
{
    QWidget *input = window->findChild<QWidget *>(QLatin1String(name));
    QVERIFY2(input, name);
    auto *list = qobject_cast<QComboBox *>(input);
    if (list && !list->isEditable()) {
        list->setFocus();
        QTest::keyClicks(list, text);
        QCOMPARE(list->currentText(), text);
        return;
    }
    QLineEdit *box = list ? list->lineEdit() : qobject_cast<QLineEdit *>(input);
    QVERIFY2(box, name);
    box->clear();
    QTest::keyClicks(box, text);
}

// The summary names the file where it was saved and the minute it was made: the fixture has
// the file's name alone and a fixed minute.
QByteArray comparableSummary(QByteArray summary, const QString &lodgementPath)
{
    summary.replace(lodgementPath.toUtf8(), "EMPDUPE.A01");
    const qsizetype at = summary.indexOf("File Generated =") + 16;
    return summary.replace(at, 16, "01/07/2024 09:00");
}

// The text of every payment summary in the folder, file by file in name order.
QString paymentSummaryTexts(const QString &folder)
{
    QString texts;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        texts += QStringLiteral("== ") + name + u'\n' + PdfText::plainText(dir.filePath(name));
    return texts;
}

// The office: the preferences, the Payer List, the Report and the main window over them.
struct Office
{
    explicit Office(const QString &payerListFolder) : settings(payerListSettings(payerListFolder))
    {
        frame.show();
    }

    // The Payer List is kept in the day's folder; the preferences read the setting when they are made.
    static std::unique_ptr<QSettings> payerListSettings(const QString &folder)
    {
        auto settings = std::make_unique<QSettings>();
        settings->setValue(QStringLiteral("User Preferences/Path PayerList File"), folder);
        return settings;
    }

    std::unique_ptr<QSettings> settings;
    Preferences preferences{*settings};
    PayerList payerList;
    Report report;
    ReportDocument document{report, nullptr, &preferences, &payerList};
    ScriptedDialogs dialogs;
    MainWindow frame{document, preferences, dialogs, nullptr, &payerList};
    MainView &view = *frame.view();
};

} // namespace

// A payroll officer's day on the desktop: from a new Report, or from last year's lodgement
// file, to the lodgement file, its summary and the payment summaries.
class TestWholeRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { environment = std::make_unique<TestEnvironment>(); }
    void fromANewReport();
    void fromAnExistingEmpdupeFile();

private:
    void addAndSelectThePayer(Office &office);
    void checkAllAndMendTheSuburb(Office &office);
    void generateEverything(Office &office, const QString &folder);

    std::unique_ptr<TestEnvironment> environment;
};

// Step 1: the Payer goes into the Payer List and is selected for the Report.
void TestWholeRoad::addAndSelectThePayer(Office &office)
{
    whenDialogShows([](QDialog *payer) {
        QCOMPARE(payer->windowTitle(), QStringLiteral("Payer Details for this Report"));
        whenDialogShows([](QDialog *list) {
            whenDialogShows([](QDialog *add) {
                typeInto(add, "PayerName", QStringLiteral("ACME PTY LTD"));
                typeInto(add, "PayerABN", QStringLiteral("51 824 753 556"));
                typeInto(add, "PayerBranch", QStringLiteral("001"));
                typeInto(add, "PayerAddressLine1", QStringLiteral("1 MAIN ST"));
                typeInto(add, "PayerSuburb", QStringLiteral("SYDNEY"));
                typeInto(add, "PayerPostcode", QStringLiteral("2000"));
                typeInto(add, "PayerState", QStringLiteral("NSW"));
                typeInto(add, "PayerContact", QStringLiteral("JO BLOGGS"));
                typeInto(add, "PayerPhone", QStringLiteral("02 9999 9999"));
                QTest::keyClick(add, Qt::Key_Return);
                QVERIFY(!add->isVisible());
            });
            click(list, QStringLiteral("Add"));
            click(list, QStringLiteral("Select for Report"));
            QVERIFY(!list->isVisible());
        });
        click(payer, QStringLiteral("Select from Payer List"));
        QTest::keyClick(payer, Qt::Key_Return);
        QVERIFY(!payer->isVisible());
    });
    QTest::mouseClick(office.view.payerButton, Qt::LeftButton);
    QCOMPARE(office.report.Payer[PayerName], QStringLiteral("ACME PTY LTD"));
}

// Step 3: Check All puts the payee that fails at the top; the officer opens it, types the
// missing suburb and saves it.
void TestWholeRoad::checkAllAndMendTheSuburb(Office &office)
{
    whenDialogShows([&office](QDialog *dialog) {
        auto *list = qobject_cast<PayeeListDialog *>(dialog);
        QVERIFY(list);
        QTest::mouseClick(list->checkAllButton, Qt::LeftButton);
        QVERIFY(
            office.dialogs.messages().last().startsWith(QStringLiteral("Completed - Errors were detected.")));
        const QAbstractItemModel *rows = list->panel()->table()->model();
        QCOMPARE(rows->index(0, 6).data().toString(), QStringLiteral("Error"));
        QCOMPARE(rows->index(0, 3).data().toString(), QStringLiteral("WILLIAMS"));
        QCOMPARE(rows->index(1, 6).data().toString(), QStringLiteral("Yes"));

        list->panel()->table()->selectRow(0);
        whenDialogShows([](QDialog *screen) {
            auto *payeeScreen = qobject_cast<PayeeScreen *>(screen);
            QVERIFY(payeeScreen);
            PayeeScreenDriver driver(*payeeScreen);
            driver.type(QStringLiteral("Suburb"), QStringLiteral("SYDNEY"));
            driver.click(QStringLiteral("Save"));
            QVERIFY(!screen->isVisible());
        });
        QTest::mouseClick(list->editButton, Qt::LeftButton);
        QCOMPARE(rows->index(0, 6).data().toString(), QStringLiteral("Yes"));
        QCOMPARE(list->findChild<QLineEdit *>(QStringLiteral("checked"))->text(), QStringLiteral("7"));
        QTest::mouseClick(list->closeButton, Qt::LeftButton);
    });
    QTest::mouseClick(office.view.payeesButton, Qt::LeftButton);
    QCOMPARE(office.view.toBeCheckedBox->text(), QStringLiteral("0"));
}

// Step 7: the lodgement file, its summary and the payment summaries, each into the folder.
void TestWholeRoad::generateEverything(Office &office, const QString &folder)
{
    QVERIFY(office.view.generateButton->isEnabled());
    office.dialogs.chooseFile(folder + QStringLiteral("/EMPDUPE.A01"))
        .chooseFile(folder + QStringLiteral("/EMPDUPESummary.txt"))
        .chooseFolder(folder);
    whenDialogShows([](QDialog *generate) {
        clickNamed(generate, "empdupeFile");
        clickNamed(generate, "summary");
        whenDialogShows([](QDialog *advice) {
            advice->findChild<QDateEdit *>(QStringLiteral("date"))->setDate(QDate(2024, 7, 5));
            clickNamed(advice, "selectFolder");
        });
        clickNamed(generate, "paymentSummaries");
        QTest::keyClick(generate, Qt::Key_Escape);
        QVERIFY(!generate->isVisible());
    });
    QTest::mouseClick(office.view.generateButton, Qt::LeftButton);
    QVERIFY(office.dialogs.scriptUsed());
    QCOMPARE(office.dialogs.messages().mid(office.dialogs.messages().size() - 3),
             (QStringList{"EMPDUPE file saved.", "Summary file saved.", "7 Payment Summaries Generated"}));

    const QByteArray lodgement = readFile(folder + QStringLiteral("/EMPDUPE.A01"));
    QCOMPARE(lodgement, readFile(dataFolder + QStringLiteral("EMPDUPE.A01")));
    const EmpdupeValidation validation = validateEmpdupe(lodgement);
    QVERIFY2(validation.clean(), qPrintable(findingsText(validation.findings)));
    QCOMPARE(comparableSummary(readFile(folder + QStringLiteral("/EMPDUPESummary.txt")),
                               folder + QStringLiteral("/EMPDUPE.A01")),
             readFile(dataFolder + QStringLiteral("EMPDUPESummary.txt")));
    QCOMPARE(paymentSummaryTexts(folder),
             QString::fromUtf8(readFile(dataFolder + QStringLiteral("payment-summaries.txt"))));
}

void TestWholeRoad::fromANewReport()
{
    QTemporaryDir folder;
    Office office(folder.path());
    QTRY_VERIFY(office.frame.isActiveWindow());
    for (QAction *action : office.frame.findChildren<QAction *>()) {
        if (action->text().remove(u'&').startsWith(QStringLiteral("New")))
            action->trigger();
    }
    QCOMPARE(office.view.status().completedSteps, 0);

    addAndSelectThePayer(office);

    whenDialogShows([](QDialog *year) {
        auto *years = year->findChild<QComboBox *>();
        QVERIFY(years);
        years->setFocus();
        QTest::keyClicks(years, QStringLiteral("2024"));
        QTest::keyClick(year, Qt::Key_Return);
    });
    QTest::mouseClick(office.view.yearButton, Qt::LeftButton);
    QCOMPARE(office.report.ReportYear, QStringLiteral("2024"));

    // The payroll program hands over one tab-delimited file per payee type.
    for (const char *type : {"INB", "ETP", "BUS"})
        office.dialogs.chooseFile(dataFolder + QString::fromLatin1(type).toLower() + QStringLiteral(".txt"));
    whenDialogShows([](QDialog *list) {
        for (const char *type : {"INB", "ETP", "BUS"}) {
            whenDialogShows([type](QDialog *chooser) {
                auto *choice = chooser->findChild<QRadioButton *>(QLatin1String(type));
                QVERIFY(choice);
                // On its circle: a choice stretched across the dialog takes no click beyond its text.
                QTest::mouseClick(choice, Qt::LeftButton, {},
                                  QPoint(choice->height() / 2, choice->height() / 2));
                clickNamed(chooser, "import");
            });
            QTest::mouseClick(qobject_cast<PayeeListDialog *>(list)->addButton, Qt::LeftButton);
        }
        QCOMPARE(list->findChild<QLineEdit *>(QStringLiteral("count"))->text(), QStringLiteral("7"));
        QTest::keyClick(list, Qt::Key_Escape);
    });
    QTest::mouseClick(office.view.payeesButton, Qt::LeftButton);
    QCOMPARE(office.report.Payees.count(), 7);
    QCOMPARE(office.report.AddOrigin(), QStringLiteral("Tab Delimited Import"));

    checkAllAndMendTheSuburb(office);

    whenDialogShows([](QDialog *supplier) {
        click(supplier, QStringLiteral("Same as Payer"));
        typeInto(supplier, "SupplierStreetLine1", QStringLiteral("2 HIGH ST"));
        typeInto(supplier, "SupplierStreetSuburb", QStringLiteral("SYDNEY"));
        typeInto(supplier, "SupplierStreetState", QStringLiteral("NSW"));
        typeInto(supplier, "SupplierStreetPostcode", QStringLiteral("2000"));
        click(supplier, QStringLiteral("Update for this Report"));
        QVERIFY(!supplier->isVisible());
    });
    QTest::mouseClick(office.view.supplierButton, Qt::LeftButton);
    QCOMPARE(office.report.Supplier[SupplierName], QStringLiteral("ACME PTY LTD"));

    whenDialogShows([](QDialog *ref) {
        typeInto(ref, "FileReference", QStringLiteral("ACME 2024"));
        QTest::keyClick(ref, Qt::Key_Return);
    });
    QTest::mouseClick(office.view.refButton, Qt::LeftButton);
    QCOMPARE(office.report.FileReference(), QStringLiteral("ACME 2024"));

    generateEverything(office, folder.path());
}

void TestWholeRoad::fromAnExistingEmpdupeFile()
{
    QTemporaryDir folder;
    Office office(folder.path());
    office.dialogs.chooseFile(dataFolder + QStringLiteral("EMPDUPE.A01"));
    QTest::mouseClick(office.view.loadEmpdupeButton, Qt::LeftButton);
    QVERIFY(office.dialogs.messages().first().startsWith(
        QStringLiteral("All available data has been extracted from this EMPDUPE file.")));
    QCOMPARE(office.report.ReportYear, QStringLiteral("2024"));
    QCOMPARE(office.report.Payees.count(), 7);

    addAndSelectThePayer(office);
    // The loaded payees are checked again before they are written again.
    whenDialogShows([&office](QDialog *dialog) {
        auto *list = qobject_cast<PayeeListDialog *>(dialog);
        QVERIFY(list);
        QTest::mouseClick(list->checkAllButton, Qt::LeftButton);
        QCOMPARE(list->findChild<QLineEdit *>(QStringLiteral("checked"))->text(), QStringLiteral("7"));
        QTest::mouseClick(list->closeButton, Qt::LeftButton);
    });
    QTest::mouseClick(office.view.payeesButton, Qt::LeftButton);

    whenDialogShows([](QDialog *supplier) {
        click(supplier, QStringLiteral("Load from original EMPDUPE"));
        click(supplier, QStringLiteral("Update for this Report"));
        QVERIFY(!supplier->isVisible());
    });
    QTest::mouseClick(office.view.supplierButton, Qt::LeftButton);
    QCOMPARE(office.report.Supplier[SupplierStreetLine1], QStringLiteral("2 HIGH ST"));
    QCOMPARE(office.report.FileReference(), QStringLiteral("ACME 2024"));
    generateEverything(office, folder.path());
}

TALLYFEN_TEST_MAIN(TestWholeRoad)

#include "TestWholeRoad.moc"
