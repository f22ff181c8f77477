// Renders the main window, About, the outline of the process, Preferences and its two name
// lists, the file reference, the Payer and Supplier screens, the findings of an EMPDUPE file,
// the INB, ETP and BUS payee screens, the Payee List and Data Review with the Add, Export and
// Totals dialogs, Generate Files, the payment summary dialogs and the year dialogs to PNG files so
// that their look can be checked at any scale, and so that the guide shows them:
//   QT_QPA_PLATFORM=offscreen build/tallyfen-render-screens OUTDIR
//   QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 build/tallyfen-render-screens OUTDIR   (144 DPI)
// or tools/render-screens.sh, which renders them for three common displays.
#include "app/ApplicationIdentity.h"
#include "app/PayeeEditing.h"
#include "app/PayerMaintenance.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "checks/PayeeListSort.h"
#include "common/SilentDialogs.h"
#include "empdupe/EmpdupeSummary.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "screens/AboutDialog.h"
#include "screens/AddPayeeDialog.h"
#include "screens/AddPayerDialog.h"
#include "screens/ChangeYearDialog.h"
#include "screens/DataReviewDialog.h"
#include "screens/EditPayerDialog.h"
#include "screens/EmpdupeFindingsDialog.h"
#include "screens/EntryBinding.h"
#include "screens/EntryForm.h"
#include "screens/ExportPayeesDialog.h"
#include "screens/FileReferenceDialog.h"
#include "screens/GenerateFilesDialog.h"
#include "screens/HowToUseDialog.h"
#include "screens/MainWindow.h"
#include "screens/NameListDialog.h"
#include "screens/PayeeListDialog.h"
#include "screens/PayeeScreen.h"
#include "screens/PayeeScreens.h"
#include "screens/PayerDialog.h"
#include "screens/PayerListDialog.h"
#include "screens/PaymentSummariesDialog.h"
#include "screens/PreferencesDialog.h"
#include "screens/SinglePaymentSummaryDialog.h"
#include "screens/SupplierDialog.h"
#include "screens/TotalsDialog.h"
#include "screens/YearDialog.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace tallyfen;

static void save(QWidget &widget, const QString &folder, const QString &name)
{
    widget.show();
    QApplication::processEvents();
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

int main(int argc, char *argv[])
{
    // The screens read and make the user's folders; a scratch home keeps the real ones untouched.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    setApplicationIdentity();
    const QString folder = QApplication::arguments().value(1, QStringLiteral("."));
    QDir().mkpath(folder);
    QSettings settings(home.filePath(QStringLiteral("render.ini")), QSettings::IniFormat);
    // Long values show whether the screens make room for them.
    settings.setValue(
        Preferences::group + QStringLiteral("/Path Saved D01 Files"),
        QStringLiteral("/srv/bureau/clients/lodgement files/EMPDUPE files for the year ended 30 June"));
    settings.setValue(Preferences::group + QStringLiteral("/Organ01"),
                      QStringLiteral("Australian Manufacturing Workers' Union"));
    Preferences preferences(settings);

    Report report;
    report.Payer[PayerName] = QStringLiteral("SMITH & JONES BUILDING SERVICES PTY LTD");
    report.Payer[PayerABN] = QStringLiteral("51824753556");
    report.Supplier[SupplierName] = QStringLiteral("CITY PAYROLL BUREAU");
    report.Supplier[SupplierABN] = QStringLiteral("51824753556");
    report.ReportYear = QStringLiteral("2024");
    report.FileReference() = QStringLiteral("SJ-2024");
    report.PayeeCount() = 42;
    report.CheckedCount() = 40;
    report.PayeeCountText() = QStringLiteral("42");
    ReportDocument document(report);
    SilentDialogs dialogs;

    MainWindow frame(document, preferences, dialogs, nullptr);
    frame.fitToContent();
    save(frame, folder, QStringLiteral("main-window"));
    AboutDialog about;
    save(about, folder, QStringLiteral("about"));
    HowToUseDialog outline(dialogs, preferences.helpPage());
    save(outline, folder, QStringLiteral("outline"));
    PreferencesDialog preferencesScreen(preferences, dialogs, nullptr, {});
    // The offscreen display is 800 pixels wide, and Qt opens no window wider than two thirds of it.
    preferencesScreen.resize(preferencesScreen.sizeHint());
    save(preferencesScreen, folder, QStringLiteral("preferences"));
    NameListDialog allowances(NameListDialog::Kind::Allowances, preferences, dialogs);
    save(allowances, folder, QStringLiteral("allowances"));
    NameListDialog organisations(NameListDialog::Kind::Organisations, preferences, dialogs);
    save(organisations, folder, QStringLiteral("organisations"));
    FileReferenceDialog reference(report, dialogs);
    save(reference, folder, QStringLiteral("file-reference"));

    PayerList payers;
    auto payer = [&](const char *name, const char *trading, const char *abn, const char *branch) {
        PayerListEntry entry;
        entry.Ref = QStringLiteral("CLIENT-") + QLatin1String(branch);
        entry.LegalName = QLatin1String(name);
        entry.TradingName = QLatin1String(trading);
        entry.ABN = QLatin1String(abn);
        entry.Branch = QLatin1String(branch);
        entry.AddressLine1 = QStringLiteral("Level 12, 400 George Street Business Centre");
        entry.Suburb = QStringLiteral("SYDNEY");
        entry.State = QStringLiteral("NSW");
        entry.PCode = QStringLiteral("2000");
        entry.ContactName = QStringLiteral("Margaret Fitzgerald-Whitehouse");
        entry.ContactTelephone = QStringLiteral("02 9876 5432");
        payers.store(entry.key(), entry);
        return entry;
    };
    const PayerListEntry smith =
        payer("SMITH & JONES BUILDING SERVICES PTY LTD", "Smith & Jones", "51824753556", "001");
    payer("ACME PLUMBING PTY LTD", "Acme", "53004085616", "001");
    payer("ZENITH LABOUR HIRE AUSTRALIA PTY LIMITED", "Zenith Staffing Solutions", "33102417032", "002");
    PayerList::copyIntoReport(smith.key(), smith, report);
    PayerMaintenance maintenance(payers, preferences, report);
    PayerDialog payerScreen(maintenance, report, dialogs, preferences.helpPage());
    save(payerScreen, folder, QStringLiteral("payer"));
    PayerListDialog payerList(maintenance, report, dialogs, preferences.helpPage());
    save(payerList, folder, QStringLiteral("payer-list"));
    AddPayerDialog addPayer(maintenance, report, dialogs, preferences.helpPage());
    save(addPayer, folder, QStringLiteral("add-payer"));
    EditPayerDialog editPayer(maintenance, smith.key(), smith, dialogs, preferences.helpPage());
    save(editPayer, folder, QStringLiteral("edit-payer"));

    // Every field that has a rule fails, so that every marker shows.
    report.Supplier = {QStringLiteral("CITY PAYROLL BUREAU."),
                       QStringLiteral("123"),
                       QString(),
                       QStringLiteral("Unit 4"),
                       QString(),
                       QString(),
                       QStringLiteral("12"),
                       QStringLiteral("FRANCE"),
                       QString(),
                       QStringLiteral("PO Box 1"),
                       QString(),
                       QString(),
                       QStringLiteral("99999"),
                       QStringLiteral("NEW ZEALAND"),
                       QString(),
                       QStringLiteral("call me"),
                       QStringLiteral("fax?"),
                       QStringLiteral("@nowhere"),
                       QStringLiteral("GATEWAY-01")};
    SupplierDialog supplier(report, settings, dialogs, preferences.helpPage());
    supplier.accept();
    save(supplier, folder, QStringLiteral("supplier"));
    // A file from elsewhere, cut short and with faults in its payee record.
    QByteArray empdupe(6 * 628, ' ');
    empdupe.replace(0, 50, "628IDENTREGISTER151824753556P30062024EAPFEMPA012.0");
    empdupe.replace(5 * 628, 50, "628DINBX123456783310219801234567890123456789012345");
    empdupe.replace(5 * 628 + 231, 8, "000-1000");
    EmpdupeFindingsDialog findings(
        {QStringLiteral("/srv/bureau/clients/lodgement files/Smith & Jones/EMPDUPE.A01"),
         validateEmpdupe(empdupe)},
        dialogs, nullptr);
    save(findings, folder, QStringLiteral("empdupe-findings"));

    // The payee screens empty, then with every input failing its rules after Save.
    report.ReportYearNumber = 2024;
    const QString manual = QStringLiteral("Manually Added");
    for (const QString &type : {QStringLiteral("INB"), QStringLiteral("ETP"), QStringLiteral("BUS")}) {
        PayeeEditing editing(report, type, manual);
        const std::unique_ptr<PayeeScreen> screen = makePayeeScreen(editing, preferences, dialogs);
        const QString name = QStringLiteral("payee-") + type.toLower();
        save(*screen, folder, name);
        EntryTexts failing;
        for (const Payee::Field &field : Payee::fields())
            failing.insert(QLatin1String(field.name),
                           field.isText() ? QStringLiteral("x.") : QStringLiteral("999999999"));
        failing.insert(QStringLiteral("RESC"), QStringLiteral("999999"));
        EntryBinding(screen->form()).load(failing);
        screen->save();
        save(*screen, folder, name + QStringLiteral("-failing"));
    }

    // The payee lists with long names and every kind of payee, one in error.
    report.Payees.clear();
    for (qint32 id = 1; id <= 40; ++id) {
        Payee payee;
        payee.PayeeID = id * 97;
        payee.PayrollNo = QStringLiteral("EMP-%1").arg(id, 6, 10, QLatin1Char('0'));
        payee.PayeeType = id % 3 == 0   ? QStringLiteral("ETP")
                          : id % 3 == 1 ? QStringLiteral("INB")
                                        : QStringLiteral("BUS");
        payee.Surname = id % 4 == 0 ? QStringLiteral("PAPADOPOULOS-WILLIAMSON") : QStringLiteral("NGUYEN");
        payee.FirstName = id % 5 == 0 ? QStringLiteral("ALEXANDRA-CHARLOTTE") : QStringLiteral("MEI");
        payee.TFN = QStringLiteral("123456782");
        payee.Gross = 1000 * id;
        payee.TaxWithheld = 200 * id;
        payee.Checked = id == 3 ? QStringLiteral("Error") : QStringLiteral("Yes");
        report.Payees.store(payee);
    }
    PayeeListSort sort;
    PayeeListDialog payeeList(document, preferences, sort, dialogs);
    save(payeeList, folder, QStringLiteral("payee-list"));
    DataReviewDialog review(document, preferences, sort, dialogs);
    save(review, folder, QStringLiteral("data-review"));
    AddPayeeDialog addPayee(dialogs, preferences.helpPage());
    save(addPayee, folder, QStringLiteral("add-payee"));
    ExportPayeesDialog exportPayees(report, preferences.folder(Preferences::EmpdupeFolder), dialogs,
                                    preferences.helpPage());
    save(exportPayees, folder, QStringLiteral("export-payees"));
    TotalsDialog totals(report);
    save(totals, folder, QStringLiteral("totals"));

    // The last steps: the year of a Report without one, and the files made at the end.
    Report untimed;
    YearDialog year(untimed, dialogs, preferences.helpPage());
    save(year, folder, QStringLiteral("year"));
    ChangeYearDialog changeYear;
    save(changeYear, folder, QStringLiteral("change-year"));
    EmpdupeSummary summary;
    GenerateFilesDialog generate(report, summary, dialogs, preferences.folder(Preferences::EmpdupeFolder), {},
                                 preferences.helpPage());
    save(generate, folder, QStringLiteral("generate-files"));
    PaymentSummariesDialog paymentSummaries;
    save(paymentSummaries, folder, QStringLiteral("payment-summaries"));
    SinglePaymentSummaryDialog singlePaymentSummary;
    save(singlePaymentSummary, folder, QStringLiteral("single-payment-summary"));
    return 0;
}
