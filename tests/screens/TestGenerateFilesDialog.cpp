#include "empdupe/EmpdupeSummary.h"
#include "model/Report.h"
#include "screens/GenerateFilesDialog.h"
#include "support/SamplePayees.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;

namespace {

Report readyReport()
{
    Report report;
    report.Payer[PayerName] = QStringLiteral("Acme Widgets Pty Ltd");
    report.Supplier[SupplierName] = QStringLiteral("Acme Payroll Services");
    report.ReportYear = QStringLiteral("2025");
    report.ReportYearNumber = 2025;
    Payee payee = sampleInb(2025);
    payee.PayeeID = 7;
    payee.Surname = QStringLiteral("Nguyen");
    payee.Gross = 61000;
    payee.Checked = QStringLiteral("Yes");
    report.storePayee(payee);
    return report;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestGenerateFilesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captionsAndTooltips();
    void generateThenSaveSummary();
    void summaryBeforeGeneration();
    void closes();

private:
    TestEnvironment environment;
};

void TestGenerateFilesDialog::captionsAndTooltips()
{
    const Report report = readyReport();
    EmpdupeSummary summary;
    ScriptedDialogs dialogs;
    GenerateFilesDialog dialog(report, summary, dialogs, QString());
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Tallyfen - Generate Files"));
    auto *empdupe = dialog.findChild<QPushButton *>(QStringLiteral("empdupeFile"));
    auto *summaryButton = dialog.findChild<QPushButton *>(QStringLiteral("summary"));
    QVERIFY(empdupe && summaryButton);
    QCOMPARE(empdupe->text(), QStringLiteral("EMPDUPE File"));
    QCOMPARE(empdupe->toolTip(),
             QStringLiteral("Click here to Generate the EMPDUPE.A01 file that you upload to the ATO"));
    QCOMPARE(summaryButton->text(), QStringLiteral("Summary of\nEMPDUPE File"));
    QCOMPARE(summaryButton->toolTip(),
             QStringLiteral("Click here to Generate a Summary.txt of all the data in the EMPDUPE.A01 file"));
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->text()));
}

void TestGenerateFilesDialog::generateThenSaveSummary()
{
    const Report report = readyReport();
    QTemporaryDir dir;
    const QString lodgement = dir.filePath(QStringLiteral("EMPDUPE.A01"));
    const QString summaryPath = dir.filePath(QStringLiteral("EMPDUPESummary.txt"));
    EmpdupeSummary summary;
    ScriptedDialogs dialogs;
    dialogs.chooseFile(lodgement).chooseFile(summaryPath);
    GenerateFilesDialog dialog(report, summary, dialogs, dir.path());
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("empdupeFile")), Qt::LeftButton);
    QCOMPARE(readFile(lodgement).size(), 7 * 628);
    QCOMPARE(dialogs.shown.at(1).box.startFolder, dir.path());
    QCOMPARE(dialogs.messages().last(), QStringLiteral("EMPDUPE file saved."));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("summary")), Qt::LeftButton);
    QCOMPARE(dialogs.messages().last(), QStringLiteral("Summary file saved."));
    const QByteArray text = readFile(summaryPath);
    QVERIFY(text.startsWith("Contents of EMPDUPE File.\r\n\r\nEMPDUPE File Name =" + lodgement.toUtf8()));
    QVERIFY(text.contains("\r\nPayee surname = \tNguyen"));
    QVERIFY(dialogs.scriptUsed());
    QVERIFY(dialog.isVisible());
}

void TestGenerateFilesDialog::summaryBeforeGeneration()
{
    const Report report = readyReport();
    EmpdupeSummary summary;
    ScriptedDialogs dialogs;
    GenerateFilesDialog dialog(report, summary, dialogs, QString());
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("summary")), Qt::LeftButton);
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral("No Summary to Print. \n\nPlease generate the EMPDUPE file first.")});
}

void TestGenerateFilesDialog::closes()
{
    const Report report = readyReport();
    EmpdupeSummary summary;
    ScriptedDialogs dialogs;
    GenerateFilesDialog dialog(report, summary, dialogs, QString());
    dialog.show();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QPushButton *close = nullptr;
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        if (button->text() == QLatin1String("Close"))
            close = button;
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialogs.shown.isEmpty());
}

TALLYFEN_TEST_MAIN(TestGenerateFilesDialog)
#include "TestGenerateFilesDialog.moc"
