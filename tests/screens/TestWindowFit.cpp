#include "app/PayeeEditing.h"
#include "app/PayerMaintenance.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "checks/PayeeListSort.h"
#include "common/SilentDialogs.h"
#include "empdupe/EmpdupeSummary.h"
#include "empdupe/ValidateEmpdupe.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "screens/AboutDialog.h"
#include "screens/AddPayeeDialog.h"
#include "screens/AddPayerDialog.h"
#include "screens/ChangeYearDialog.h"
#include "screens/DataReviewDialog.h"
#include "screens/EditPayerDialog.h"
#include "screens/EmpdupeFindingsDialog.h"
#include "screens/ExportPayeesDialog.h"
#include "screens/FileReferenceDialog.h"
#include "screens/GenerateFilesDialog.h"
#include "screens/HowToUseDialog.h"
#include "screens/MainWindow.h"
#include "screens/NameListDialog.h"
#include "screens/OriginalEmpdupeDialog.h"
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
#include "screens/WindowSize.h"
#include "screens/YearDialog.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QSettings>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

using namespace tallyfen;

namespace {

// What a window may take of a display, in the logical pixels the layouts work in: the display
// divided by its scale, less a title bar and a panel.
QSize roomOn(QSize display, qreal scale)
{
    const QSize logical = (QSizeF(display) / scale).toSize();
    return logical - QSize(20, 80);
}

const QSize laptop = roomOn({1366, 768}, 1.0);
const QSize fullHdAt150 = roomOn({1920, 1080}, 1.5);
const QSize laptopAt150 = roomOn({1366, 768}, 1.5);

// The data every window shows, long enough to make them grow as a user's would.
struct Setting
{
    QSettings settings;
    std::unique_ptr<Preferences> preferences;
    Report report;
    ReportDocument document{report};
    SilentDialogs dialogs;
    PayerList payers;
    std::unique_ptr<PayerMaintenance> maintenance;
    PayeeListSort sort;
    EmpdupeSummary summary;
    PayerListEntry payer;
    std::unique_ptr<PayeeEditing> editing;

    Setting()
    {
        preferences = std::make_unique<Preferences>(settings);
        maintenance = std::make_unique<PayerMaintenance>(payers, *preferences, report);
        payer.LegalName = QStringLiteral("ZENITH LABOUR HIRE AUSTRALIA PTY LIMITED");
        payer.TradingName = QStringLiteral("Zenith Staffing Solutions");
        payer.ABN = QStringLiteral("51824753556");
        payer.Branch = QStringLiteral("001");
        payers.store(payer.key(), payer);
        PayerList::copyIntoReport(payer.key(), payer, report);
        report.ReportYear = QStringLiteral("2024");
        report.ReportYearNumber = 2024;
        for (qint32 id = 1; id <= 30; ++id) {
            Payee payee;
            payee.PayeeID = id;
            payee.PayeeType = QStringLiteral("INB");
            payee.Surname = QStringLiteral("PAPADOPOULOS-WILLIAMSON");
            payee.FirstName = QStringLiteral("ALEXANDRA-CHARLOTTE");
            payee.Gross = 123456 * id;
            report.Payees.store(payee);
        }
    }
};

using Factory = std::function<std::unique_ptr<QWidget>(Setting &)>;

const std::map<QString, Factory> &windows()
{
    static const std::map<QString, Factory> all = {
        {"main window",
         [](Setting &s) {
             return std::make_unique<MainWindow>(s.document, *s.preferences, s.dialogs, nullptr);
         }},
        {"About", [](Setting &) { return std::make_unique<AboutDialog>(); }},
        {"Outline of Process",
         [](Setting &s) { return std::make_unique<HowToUseDialog>(s.dialogs, QString()); }},
        {"Preferences",
         [](Setting &s) {
             return std::make_unique<PreferencesDialog>(*s.preferences, s.dialogs, nullptr,
                                                        std::function<void()>());
         }},
        {"Allowances",
         [](Setting &s) {
             return std::make_unique<NameListDialog>(NameListDialog::Kind::Allowances, *s.preferences,
                                                     s.dialogs);
         }},
        {"Year", [](Setting &s) { return std::make_unique<YearDialog>(s.report, s.dialogs, QString()); }},
        {"Change Year", [](Setting &) { return std::make_unique<ChangeYearDialog>(); }},
        {"File Reference",
         [](Setting &s) { return std::make_unique<FileReferenceDialog>(s.report, s.dialogs); }},
        {"Original EMPDUPE", [](Setting &s) { return std::make_unique<OriginalEmpdupeDialog>(s.report); }},
        {"Payer",
         [](Setting &s) {
             return std::make_unique<PayerDialog>(*s.maintenance, s.report, s.dialogs, QString());
         }},
        {"Payer List",
         [](Setting &s) {
             return std::make_unique<PayerListDialog>(*s.maintenance, s.report, s.dialogs, QString());
         }},
        {"Add Payer",
         [](Setting &s) {
             return std::make_unique<AddPayerDialog>(*s.maintenance, s.report, s.dialogs, QString());
         }},
        {"Edit Payer",
         [](Setting &s) {
             return std::make_unique<EditPayerDialog>(*s.maintenance, s.payer.key(), s.payer, s.dialogs,
                                                      QString());
         }},
        {"Supplier",
         [](Setting &s) {
             return std::make_unique<SupplierDialog>(s.report, s.settings, s.dialogs, QString());
         }},
        {"INB payee",
         [](Setting &s) {
             s.editing =
                 std::make_unique<PayeeEditing>(s.report, QStringLiteral("INB"), QStringLiteral("Manual"));
             return std::unique_ptr<QWidget>(makePayeeScreen(*s.editing, *s.preferences, s.dialogs));
         }},
        {"ETP payee",
         [](Setting &s) {
             s.editing =
                 std::make_unique<PayeeEditing>(s.report, QStringLiteral("ETP"), QStringLiteral("Manual"));
             return std::unique_ptr<QWidget>(makePayeeScreen(*s.editing, *s.preferences, s.dialogs));
         }},
        {"BUS payee",
         [](Setting &s) {
             s.editing =
                 std::make_unique<PayeeEditing>(s.report, QStringLiteral("BUS"), QStringLiteral("Manual"));
             return std::unique_ptr<QWidget>(makePayeeScreen(*s.editing, *s.preferences, s.dialogs));
         }},
        {"Payee List",
         [](Setting &s) {
             return std::make_unique<PayeeListDialog>(s.document, *s.preferences, s.sort, s.dialogs);
         }},
        {"Data Review",
         [](Setting &s) {
             return std::make_unique<DataReviewDialog>(s.document, *s.preferences, s.sort, s.dialogs);
         }},
        {"Add Payee", [](Setting &s) { return std::make_unique<AddPayeeDialog>(s.dialogs, QString()); }},
        {"Export Payees",
         [](Setting &s) {
             return std::make_unique<ExportPayeesDialog>(s.report, QString(), s.dialogs, QString());
         }},
        {"Totals", [](Setting &s) { return std::make_unique<TotalsDialog>(s.report); }},
        {"Generate Files",
         [](Setting &s) {
             return std::make_unique<GenerateFilesDialog>(s.report, s.summary, s.dialogs, QString());
         }},
        {"Payment Summaries", [](Setting &) { return std::make_unique<PaymentSummariesDialog>(); }},
        {"Single Payment Summary", [](Setting &) { return std::make_unique<SinglePaymentSummaryDialog>(); }},
        {"EMPDUPE findings",
         [](Setting &s) {
             QByteArray file(3 * 628, ' ');
             file.replace(0, 50, "628IDENTREGISTER151824753556P30062024EAPFEMPA012.0");
             return std::make_unique<EmpdupeFindingsDialog>(
                 ValidatedFile{QStringLiteral("/srv/bureau/clients/EMPDUPE.A01"), validateEmpdupe(file)},
                 s.dialogs, nullptr);
         }},
    };
    return all;
}

QString text(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

bool fits(QSize size, QSize room)
{
    return size.width() <= room.width() && size.height() <= room.height();
}

} // namespace

// Every window opens whole on a laptop at 100% and a full HD display at 150%, and can still be
// shrunk onto a laptop at 150%, where a field area scrolls and the buttons stay in view.
class TestWindowFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { environment = std::make_unique<TestEnvironment>(); }

    void fitsCommonDisplays_data()
    {
        QTest::addColumn<QString>("window");
        for (const auto &[name, factory] : windows())
            QTest::newRow(qPrintable(name)) << name;
    }

    void fitsCommonDisplays()
    {
        QFETCH(QString, window);
        Setting setting;
        const std::unique_ptr<QWidget> widget = windows().at(window)(setting);
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
        widget->layout()->activate();
        const QSize wanted = widget->sizeHint().expandedTo(widget->minimumSize());
        const QSize smallest = widget->minimumSize().expandedTo(widget->minimumSizeHint());
        qInfo("%s: size hint %s, minimum %s", qPrintable(window), qPrintable(text(wanted)),
              qPrintable(text(smallest)));
        QVERIFY2(fits(wanted, laptop), qPrintable(text(wanted)));
        QVERIFY2(fits(wanted, fullHdAt150), qPrintable(text(wanted)));
        QVERIFY2(fits(smallest, laptopAt150), qPrintable(text(smallest)));
        // The whole title shows beside the title bar's buttons.
        QVERIFY2(widget->width() >= titleRoom(*widget), qPrintable(widget->windowTitle()));

        // Shrunk to its smallest, every button is still on the window.
        widget->resize(smallest);
        QApplication::processEvents();
        widget->layout()->activate();
        for (QAbstractButton *button : widget->findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(widget.get()) || qobject_cast<QScrollArea *>(button->parentWidget()))
                continue;
            bool scrolled = false;
            for (QWidget *up = button->parentWidget(); up && up != widget.get(); up = up->parentWidget())
                scrolled = scrolled || qobject_cast<QScrollArea *>(up);
            if (scrolled)
                continue;
            const QRect place(button->mapTo(widget.get(), QPoint(0, 0)), button->size());
            QVERIFY2(
                widget->rect().contains(place),
                qPrintable(QStringLiteral("%1 at %2,%3").arg(button->text()).arg(place.x()).arg(place.y())));
        }
    }

private:
    std::unique_ptr<TestEnvironment> environment;
};

TALLYFEN_TEST_MAIN(TestWindowFit)
#include "TestWindowFit.moc"
