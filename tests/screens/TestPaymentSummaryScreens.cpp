#include "model/Report.h"
#include "pdf/PaymentSummaries.h"
#include "screens/PaymentSummariesDialog.h"
#include "screens/QtProgress.h"
#include "screens/SinglePaymentSummaryDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace tallyfen;

namespace {

// Acts on the modal dialog as soon as it is shown.
void whenShown(const std::function<void(QWidget *)> &act)
{
    QTimer::singleShot(0, [act] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        act(dialog);
    });
}

void click(QWidget *dialog, const char *button)
{
    auto *b = dialog->findChild<QPushButton *>(QLatin1String(button));
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

QStringList labels(QWidget *dialog)
{
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace

class TestPaymentSummaryScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void adviceNameShowsItsDefaults();
    void adviceNameReturnsWhatWasChosen();
    void adviceNameCancel();
    void batchCancelledHalfway();
    void progressDialogCancel();
    void progressClosesBeforeTheMessage();
    void inputsAreNamedByWhatTheyAreFor();
    void batchRunFromTheDialog();
    void genSinglePay();

private:
    TestEnvironment environment;
};

void TestPaymentSummaryScreens::adviceNameShowsItsDefaults()
{
    PaymentSummariesDialog dialog;
    QCOMPARE(dialog.windowTitle(), "Tallyfen - Payment Summaries");
    const QStringList texts = labels(&dialog);
    for (const char *text :
         {"Payment Summaries",
          "Date to be shown on Payment Summaries:", "Filename to use for Payment Summaries:", ".pdf",
          "There will be an underscore between each field. Fields can be left blank. Duplicate "
          "filenames will have 00 to 05 appended to file name."})
        QVERIFY2(texts.contains(text), text);
    const QStringList initial{"Payee_Name", " ", " ", "Year"};
    for (int i = 0; i < 4; ++i) {
        auto *box = dialog.findChild<QComboBox *>(QStringLiteral("field%1").arg(i + 1));
        QVERIFY(box);
        QStringList items;
        for (int j = 0; j < box->count(); ++j)
            items << box->itemText(j);
        QCOMPARE(items, (QStringList{" ", "Payee_Type", "TFN", "Payee_Name", "Employee_No", "Year"}));
        QCOMPARE(box->currentText(), initial[i]);
    }
    QCOMPARE(dialog.findChild<QLineEdit *>("prefix")->text(), "");
    QCOMPARE(dialog.findChild<QLineEdit *>("suffix")->text(), "Payment_Summary");
    QCOMPARE(dialog.findChild<QDateEdit *>("date")->date(), QDate::currentDate());
    for (const char *button : {"help", "selectFolder", "cancel"})
        QVERIFY(!dialog.findChild<QPushButton *>(button)->toolTip().isEmpty());

    QSignalSpy help(&dialog, &PaymentSummariesDialog::helpRequested);
    click(&dialog, "help");
    QCOMPARE(help.count(), 1);
}

void TestPaymentSummaryScreens::adviceNameReturnsWhatWasChosen()
{
    whenShown([](QWidget *dialog) {
        dialog->findChild<QDateEdit *>("date")->setDate(QDate(2022, 7, 5));
        QTest::keyClicks(dialog->findChild<QLineEdit *>("prefix"), "Acme");
        dialog->findChild<QComboBox *>("field1")->setCurrentText("Employee_No");
        dialog->findChild<QComboBox *>("field4")->setCurrentText(" ");
        QLineEdit *suffix = dialog->findChild<QLineEdit *>("suffix");
        suffix->clear();
        QTest::keyClicks(suffix, "PS");
        click(dialog, "help");
        click(dialog, "selectFolder");
    });
    int helpShown = 0;
    const std::optional<BatchSettings> chosen = PaymentSummariesDialog::ask(nullptr, [&] { ++helpShown; });
    QCOMPARE(helpShown, 1);
    QVERIFY(chosen);
    QCOMPARE(chosen->signingDate, QDate(2022, 7, 5));
    QCOMPARE(chosen->pattern.prefix, "Acme");
    QCOMPARE(chosen->pattern.choices, (std::array<QString, 4>{"Employee_No", " ", " ", " "}));
    QCOMPARE(chosen->pattern.suffix, "PS");
}

void TestPaymentSummaryScreens::adviceNameCancel()
{
    whenShown([](QWidget *dialog) { click(dialog, "cancel"); });
    QVERIFY(!PaymentSummariesDialog::ask(nullptr, {}));
}

void TestPaymentSummaryScreens::batchRunFromTheDialog()
{
    QTemporaryDir dir;
    Report report;
    report.ReportYear = "2022";
    report.ReportYearNumber = 2022;
    Payee payee;
    payee.PayeeID = 1;
    payee.PayeeType = "BUS";
    payee.OriginalAmended = "O";
    payee.FirstName = "Jo";
    payee.Surname = "Citizen";
    report.storePayee(payee);

    ScriptedDialogs dialogs;
    dialogs.chooseFolder(dir.path());
    whenShown([](QWidget *dialog) {
        dialog->findChild<QComboBox *>("field2")->setCurrentText("Payee_Type");
        click(dialog, "selectFolder");
    });
    PaymentSummaries run(report, {}, dialogs);
    QCOMPARE(run.generateAll([] { return PaymentSummariesDialog::ask(nullptr, {}); }), Outcome::Done);
    QCOMPARE(dialogs.messages(), QStringList{"1 Payment Summaries Generated"});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Jo Citizen_BUS_2022_Payment_Summary.pdf"});
}

void TestPaymentSummaryScreens::batchCancelledHalfway()
{
    // Says stop when asked about the third payee.
    struct StopAtThirdPayee : Progress
    {
        bool advance(qint64 done, qint64 total) override
        {
            Q_ASSERT(total == 4);
            return done < 2;
        }
    };
    QTemporaryDir dir;
    Report report;
    report.ReportYear = "2022";
    report.ReportYearNumber = 2022;
    for (qint32 id = 1; id <= 4; ++id) {
        Payee payee;
        payee.PayeeID = id;
        payee.PayeeType = "BUS";
        payee.OriginalAmended = "O";
        payee.FirstName = "Jo";
        payee.Surname = QStringLiteral("Citizen%1").arg(id);
        report.storePayee(payee);
    }
    ScriptedDialogs dialogs;
    dialogs.chooseFolder(dir.path());
    whenShown([](QWidget *dialog) { click(dialog, "selectFolder"); });
    PaymentSummaries run(report, {}, dialogs);
    StopAtThirdPayee progress;
    QCOMPARE(run.generateAll([] { return PaymentSummariesDialog::ask(nullptr, {}); }, &progress),
             Outcome::Cancelled);
    QCOMPARE(dialogs.messages(), QStringList{"2 Payment Summaries Generated"});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{"Jo Citizen1_2022_Payment_Summary.pdf", "Jo Citizen2_2022_Payment_Summary.pdf"}));
}

void TestPaymentSummaryScreens::progressDialogCancel()
{
    QWidget window;
    window.show();
    ScriptedDialogs dialogs;
    QtProgress progress(QStringLiteral("Working..."), dialogs, &window);
    QVERIFY(!progress.dialog());
    QVERIFY(progress.advance(0, 10));
    QVERIFY(progress.dialog());
    QCOMPARE(progress.dialog()->findChild<QProgressBar *>()->accessibleName(), QStringLiteral("Working..."));
    QTest::qWait(60);
    QVERIFY(progress.advance(5, 10));
    QCOMPARE(progress.dialog()->value(), 500);
    QTest::mouseClick(progress.dialog()->findChild<QPushButton *>(), Qt::LeftButton);
    QTest::qWait(60);
    QVERIFY(!progress.advance(6, 10));
}

// The count at the end of a run is never hidden under the progress dialog, nor answered by its
// Cancel.
void TestPaymentSummaryScreens::progressClosesBeforeTheMessage()
{
    struct RecordingProgressShown : ScriptedDialogs
    {
        QStringList shownOverProgress;
        void showMessage(const QString &text, Icon icon) override
        {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (qobject_cast<QProgressDialog *>(window) && window->isVisible())
                    shownOverProgress.append(text);
            ScriptedDialogs::showMessage(text, icon);
        }
    };
    // Shows the dialog at once, as a long run does after a second.
    struct ShownAtOnce : Progress
    {
        QtProgress &progress;
        explicit ShownAtOnce(QtProgress &progress) : progress(progress) {}
        bool advance(qint64 done, qint64 total) override
        {
            const bool goOn = progress.advance(done, total);
            progress.dialog()->show();
            return goOn;
        }
    };
    QTemporaryDir dir;
    Report report;
    report.ReportYear = "2022";
    report.ReportYearNumber = 2022;
    for (qint32 id = 1; id <= 3; ++id) {
        Payee payee;
        payee.PayeeID = id;
        payee.PayeeType = "BUS";
        payee.OriginalAmended = "O";
        payee.FirstName = "Jo";
        payee.Surname = QStringLiteral("Citizen%1").arg(id);
        report.storePayee(payee);
    }
    QWidget window;
    window.show();
    RecordingProgressShown dialogs;
    dialogs.chooseFolder(dir.path());
    QtProgress progress(QStringLiteral("Making Payment Summaries..."), dialogs, &window);
    ShownAtOnce shown(progress);
    whenShown([](QWidget *dialog) { click(dialog, "selectFolder"); });
    PaymentSummaries run(report, {}, progress.messages());
    QCOMPARE(run.generateAll([] { return PaymentSummariesDialog::ask(nullptr, {}); }, &shown), Outcome::Done);
    QCOMPARE(dialogs.messages(), QStringList{"3 Payment Summaries Generated"});
    QCOMPARE(dialogs.shownOverProgress, QStringList());
    QVERIFY(!progress.dialog());
}

// A screen reader names each input by what it is for, never by the value it shows.
void TestPaymentSummaryScreens::inputsAreNamedByWhatTheyAreFor()
{
    PaymentSummariesDialog batch;
    SinglePaymentSummaryDialog single;
    for (QDialog *dialog : {static_cast<QDialog *>(&batch), static_cast<QDialog *>(&single)}) {
        QStringList names;
        for (QWidget *input : dialog->findChildren<QWidget *>()) {
            if (!qobject_cast<QComboBox *>(input) && !qobject_cast<QDateEdit *>(input) &&
                !(qobject_cast<QLineEdit *>(input) && !qobject_cast<QAbstractSpinBox *>(input->parentWidget()) &&
                  !qobject_cast<QComboBox *>(input->parentWidget())))
                continue;
            // Qt on Linux names a list by its value and its label through a relation; the name
            // set here is what other platforms read.
            const QString name = input->accessibleName();
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(input->objectName()));
            QVERIFY2(name != QAccessible::queryAccessibleInterface(input)->text(QAccessible::Value),
                     qPrintable(name));
            names.append(name);
        }
        QCOMPARE(QSet<QString>(names.cbegin(), names.cend()).size(), names.size());
    }
}

void TestPaymentSummaryScreens::genSinglePay()
{
    {
        SinglePaymentSummaryDialog dialog;
        QCOMPARE(dialog.windowTitle(), "Tallyfen - Generate Single Payment Summary");
        const QStringList texts = labels(&dialog);
        for (const char *text :
             {"Normally Payment Summaries for all Payees are generated at the end of the process using the "
              "Generate Files button.",
              "The Payment Summary button on the Payee List screen enables you to generate a single Payment "
              "Summary for the selected Payee - should you need to.",
              "Date to be printed on this Payment Summary:"})
            QVERIFY2(texts.contains(text), text);
        QCOMPARE(dialog.date(), QDate::currentDate());
    }
    whenShown([](QWidget *dialog) {
        dialog->findChild<QDateEdit *>("date")->setDate(QDate(2022, 7, 5));
        click(dialog, "ok");
    });
    QCOMPARE(SinglePaymentSummaryDialog::ask(nullptr), std::optional<QDate>(QDate(2022, 7, 5)));
    whenShown([](QWidget *dialog) { click(dialog, "cancel"); });
    QCOMPARE(SinglePaymentSummaryDialog::ask(nullptr), std::optional<QDate>());
}

TALLYFEN_TEST_MAIN(TestPaymentSummaryScreens)
#include "TestPaymentSummaryScreens.moc"
