#include "DialogSteps.h"

#include "app/Guide.h"
#include "app/PayeeEditing.h"
#include "app/PayerMaintenance.h"
#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "checks/PayeeListSort.h"
#include "empdupe/EmpdupeSummary.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "screens/AddPayeeDialog.h"
#include "screens/AddPayerDialog.h"
#include "screens/ChangeYearDialog.h"
#include "screens/DataReviewDialog.h"
#include "screens/EditPayerDialog.h"
#include "screens/EmpdupeFindingsDialog.h"
#include "screens/ExportPayeesDialog.h"
#include "screens/FileReferenceDialog.h"
#include "screens/GenerateFilesDialog.h"
#include "screens/GuideWindow.h"
#include "screens/HowToUseDialog.h"
#include "screens/MainView.h"
#include "screens/MainWindow.h"
#include "screens/NameListDialog.h"
#include "screens/OriginalEmpdupeDialog.h"
#include "screens/PayeeListDialog.h"
#include "screens/PayeeScreen.h"
#include "screens/PayeeScreens.h"
#include "screens/PayerDialog.h"
#include "screens/PayerListDialog.h"
#include "screens/QtDialogs.h"
#include "screens/ScreenHelp.h"
#include "screens/SinglePaymentSummaryDialog.h"
#include "screens/SupplierDialog.h"
#include "screens/TotalsDialog.h"
#include "screens/YearDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace tallyfen;

namespace {

const QString webPage = QStringLiteral("https://example.invalid/help");

// What the screens need, as the desktop program hands it to them.
struct Desk
{
    QSettings settings;
    Preferences preferences{settings};
    Report report;
    ReportDocument document{report, nullptr, &preferences};
    PayerList payers;
    PayerMaintenance maintenance{payers, preferences, report};
    PayeeListSort sort;
    ScriptedDialogs dialogs;
    EmpdupeSummary summary;
    PayerListEntry payer;
    std::unique_ptr<PayeeEditing> editing;

    Desk()
    {
        report.ReportYear = QStringLiteral("2024");
        report.ReportYearNumber = 2024;
        payer.LegalName = QStringLiteral("ACME PTY LTD");
        payer.ABN = QStringLiteral("51824753556");
        payer.Branch = QStringLiteral("001");
        payers.store(payer.key(), payer);
    }

    std::unique_ptr<QWidget> payeeScreen(const char *type)
    {
        editing =
            std::make_unique<PayeeEditing>(report, QLatin1String(type), QStringLiteral("Manually Added"));
        return makePayeeScreen(*editing, preferences, dialogs);
    }
};

using MakeScreen = std::function<std::unique_ptr<QWidget>(Desk &)>;

const QList<std::pair<const char *, MakeScreen>> &screens()
{
    static const QList<std::pair<const char *, MakeScreen>> list = {
        {"HowToUseDialog", [](Desk &d) { return std::make_unique<HowToUseDialog>(d.dialogs, webPage); }},
        {"PayerDialog",
         [](Desk &d) { return std::make_unique<PayerDialog>(d.maintenance, d.report, d.dialogs, webPage); }},
        {"PayerListDialog",
         [](Desk &d) {
             return std::make_unique<PayerListDialog>(d.maintenance, d.report, d.dialogs, webPage);
         }},
        {"AddPayerDialog",
         [](Desk &d) {
             return std::make_unique<AddPayerDialog>(d.maintenance, d.report, d.dialogs, webPage);
         }},
        {"EditPayerDialog",
         [](Desk &d) {
             return std::make_unique<EditPayerDialog>(d.maintenance, d.payer.key(), d.payer, d.dialogs,
                                                      webPage);
         }},
        {"YearDialog", [](Desk &d) { return std::make_unique<YearDialog>(d.report, d.dialogs, webPage); }},
        {"PayeeListDialog",
         [](Desk &d) {
             return std::make_unique<PayeeListDialog>(d.document, d.preferences, d.sort, d.dialogs);
         }},
        {"DataReviewDialog",
         [](Desk &d) {
             return std::make_unique<DataReviewDialog>(d.document, d.preferences, d.sort, d.dialogs);
         }},
        {"AddPayeeDialog", [](Desk &d) { return std::make_unique<AddPayeeDialog>(d.dialogs, webPage); }},
        {"InbPayeeScreen", [](Desk &d) { return d.payeeScreen("INB"); }},
        {"EtpPayeeScreen", [](Desk &d) { return d.payeeScreen("ETP"); }},
        {"BusPayeeScreen", [](Desk &d) { return d.payeeScreen("BUS"); }},
        {"ExportPayeesDialog",
         [](Desk &d) {
             return std::make_unique<ExportPayeesDialog>(d.report, QString(), d.dialogs, webPage);
         }},
        {"SupplierDialog",
         [](Desk &d) { return std::make_unique<SupplierDialog>(d.report, d.settings, d.dialogs, webPage); }},
        {"GenerateFilesDialog",
         [](Desk &d) {
             return std::make_unique<GenerateFilesDialog>(d.report, d.summary, d.dialogs, QString(),
                                                          PaymentSummaryOptions{}, webPage);
         }},
    };
    return list;
}

// Screens without a Help button, where F1 alone opens the guide.
const QList<std::pair<const char *, MakeScreen>> &helplessScreens()
{
    static const QList<std::pair<const char *, MakeScreen>> list = {
        {"NameListDialog",
         [](Desk &d) {
             return std::make_unique<NameListDialog>(NameListDialog::Kind::Allowances, d.preferences,
                                                     d.dialogs);
         }},
        {"ChangeYearDialog", [](Desk &) { return std::make_unique<ChangeYearDialog>(); }},
        {"FileReferenceDialog",
         [](Desk &d) { return std::make_unique<FileReferenceDialog>(d.report, d.dialogs); }},
        {"TotalsDialog", [](Desk &d) { return std::make_unique<TotalsDialog>(d.report); }},
        {"SinglePaymentSummaryDialog", [](Desk &) { return std::make_unique<SinglePaymentSummaryDialog>(); }},
        {"OriginalEmpdupeDialog", [](Desk &d) { return std::make_unique<OriginalEmpdupeDialog>(d.report); }},
        {"EmpdupeFindingsDialog",
         [](Desk &d) {
             return std::make_unique<EmpdupeFindingsDialog>(
                 ValidatedFile{QStringLiteral("EMPDUPE.A01"), validateEmpdupe(QByteArray(628, ' '))},
                 d.dialogs, nullptr);
         }},
    };
    return list;
}

QAbstractButton *helpButtonOf(QWidget *screen)
{
    for (QAbstractButton *button : screen->findChildren<QAbstractButton *>())
        if (button->text() == QLatin1String("Help") && button->window() == screen->window())
            return button;
    return nullptr;
}

GuideWindow *guideOver(QWidget *screen)
{
    return screen->window()->findChild<GuideWindow *>(QString(), Qt::FindDirectChildrenOnly);
}

// The page shown holds the heading of the section as an anchor, which the page scrolls to.
bool pageHoldsAnchor(GuideWindow *guide, const QString &id)
{
    const QTextDocument *document = guide->findChild<QTextBrowser *>(QStringLiteral("page"))->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorNames().contains(id))
                return true;
    return false;
}

Guide installedGuide()
{
    const std::optional<Guide> guide = Guide::load(Guide::installedFolder());
    if (!guide)
        qFatal("the build put no guide beside the tests");
    return *guide;
}

} // namespace

class TestHelpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyScreenHasItsOwnSectionInTheGuide()
    {
        const Guide guide = installedGuide();
        QStringList seen;
        for (auto [screen, section] : screenHelpSections().asKeyValueRange()) {
            QVERIFY2(guide.section(section), qPrintable(screen + QStringLiteral(": no section ") + section));
            QVERIFY2(!seen.contains(section), qPrintable(section + QStringLiteral(" serves two screens")));
            seen.append(section);
        }
        QVERIFY(guide.section(seeHelpSection));
    }

    void messagesThatSaySeeHelpOfferIt()
    {
        QWidget window;
        window.show();
        QtDialogs dialogs(&window);
        whenDialogShows([](QDialog *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            QVERIFY(message && message->button(QMessageBox::Help));
            QTest::mouseClick(message->button(QMessageBox::Help), Qt::LeftButton);
        });
        dialogs.showMessage(QStringLiteral("No Payee data imported. See Help for assistance."),
                            UserDialogs::Icon::Exclamation);
        QVERIFY(guideOver(&window));
        QCOMPARE(guideOver(&window)->currentSection(), seeHelpSection);

        // Every other message keeps its single OK.
        whenDialogShows([](QDialog *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            QVERIFY(message);
            QCOMPARE(message->buttons().size(), 1);
            QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
        });
        dialogs.showMessage(QStringLiteral("EMPDUPE file saved."), UserDialogs::Icon::Information);
    }

    void helpAndF1OpenTheSectionOfTheScreen_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < screens().size(); ++i)
            QTest::newRow(screens().at(i).first) << i;
    }

    void helpAndF1OpenTheSectionOfTheScreen()
    {
        QFETCH(int, index);
        const auto &[name, make] = screens().at(index);
        const QString wanted = screenHelpSections().value(QLatin1String(name));
        QVERIFY(!wanted.isEmpty());
        Desk desk;
        const std::unique_ptr<QWidget> screen = make(desk);
        QCOMPARE(QString::fromLatin1(screen->metaObject()->className()).section(u':', -1),
                 QLatin1String(name));
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));

        QAbstractButton *help = helpButtonOf(screen.get());
        QVERIFY(help);
        QTest::mouseClick(help, Qt::LeftButton);
        GuideWindow *guide = guideOver(screen.get());
        QVERIFY(guide);
        QVERIFY(guide->isVisible());
        QCOMPARE(guide->currentSection(), wanted);
        QVERIFY(pageHoldsAnchor(guide, wanted));

        // F1 on the screen itself, once the guide is closed again.
        guide->close();
        QTRY_VERIFY(!guideOver(screen.get()));
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QTest::keyClick(screen.get(), Qt::Key_F1);
        QVERIFY(guideOver(screen.get()));
        QCOMPARE(guideOver(screen.get())->currentSection(), wanted);
        QVERIFY(desk.dialogs.shown.isEmpty());
    }

    void f1OnScreensWithoutAHelpButton_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < helplessScreens().size(); ++i)
            QTest::newRow(helplessScreens().at(i).first) << i;
    }

    void f1OnScreensWithoutAHelpButton()
    {
        QFETCH(int, index);
        const auto &[name, make] = helplessScreens().at(index);
        const QString wanted = screenHelpSections().value(QLatin1String(name));
        QVERIFY(!wanted.isEmpty());
        Desk desk;
        const std::unique_ptr<QWidget> screen = make(desk);
        QCOMPARE(QString::fromLatin1(screen->metaObject()->className()).section(u':', -1),
                 QLatin1String(name));
        screen->show();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen.get()));
        QTest::keyClick(screen.get(), Qt::Key_F1);
        QVERIFY(guideOver(screen.get()));
        QCOMPARE(guideOver(screen.get())->currentSection(), wanted);
        QVERIFY(desk.dialogs.shown.isEmpty());
    }

    void mainWindowHelpF1AndTheWebPageItem()
    {
        Desk desk;
        MainWindow frame(desk.document, desk.preferences, desk.dialogs, nullptr);
        frame.show();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTest::mouseClick(frame.view()->helpButton, Qt::LeftButton);
        QVERIFY(guideOver(&frame));
        QCOMPARE(guideOver(&frame)->currentSection(), QStringLiteral("the-main-window"));
        guideOver(&frame)->close();
        QTRY_VERIFY(!guideOver(&frame));
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        QTest::keyClick(&frame, Qt::Key_F1);
        QVERIFY(guideOver(&frame));
        QCOMPARE(guideOver(&frame)->currentSection(), QStringLiteral("the-main-window"));

        // The maker's web page keeps an item of its own in the Help menu.
        QStringList items;
        for (QAction *menu : frame.menuBar()->actions())
            if (menu->text() == QLatin1String("&Help"))
                for (QAction *item : menu->menu()->actions())
                    items.append(item->text());
        QVERIFY2(items.contains(QStringLiteral("&Help")), qPrintable(items.join(u',')));
        QVERIFY2(items.contains(QStringLiteral("&Online Help Page")), qPrintable(items.join(u',')));
    }

    // The two screens whose Help the caller wires: opened as the program opens them, modal.
    void preferencesHelpOpensItsSection()
    {
        Desk desk;
        MainWindow frame(desk.document, desk.preferences, desk.dialogs, nullptr);
        frame.show();
        QString section;
        whenDialogShows([&](QDialog *dialog) {
            QTest::mouseClick(helpButtonOf(dialog), Qt::LeftButton);
            if (GuideWindow *guide = guideOver(dialog))
                section = guide->currentSection();
            dialog->reject();
        });
        for (QAction *menu : frame.menuBar()->actions())
            if (menu->text() == QLatin1String("&File"))
                for (QAction *item : menu->menu()->actions())
                    if (item->text() == QLatin1String("&Preferences"))
                        item->trigger();
        QCOMPARE(section, QStringLiteral("preferences"));
    }

    void paymentSummariesHelpOpensItsSection()
    {
        Desk desk;
        GenerateFilesDialog generate(desk.report, desk.summary, desk.dialogs, QString(),
                                     PaymentSummaryOptions{}, webPage);
        generate.show();
        QString section;
        whenDialogShows([&](QDialog *dialog) {
            QTest::mouseClick(helpButtonOf(dialog), Qt::LeftButton);
            if (GuideWindow *guide = guideOver(dialog))
                section = guide->currentSection();
            dialog->reject();
        });
        for (QPushButton *button : generate.findChildren<QPushButton *>())
            if (button->text() == QLatin1String("Payment Summaries"))
                QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(section, QStringLiteral("payment-summaries"));
    }

    void linksBackAndForward()
    {
        GuideWindow window(installedGuide());
        window.show();
        window.showSection(QStringLiteral("adding-payees"));
        auto *page = window.findChild<QTextBrowser *>(QStringLiteral("page"));
        // A link to another chapter, as the Markdown writes it.
        Q_EMIT page->anchorClicked(QUrl(QStringLiteral("02-import-and-export.md#inb-columns")));
        QCOMPARE(window.currentSection(), QStringLiteral("inb-columns"));
        QVERIFY(page->toPlainText().contains(QStringLiteral("Lump Sum A Type")));
        Q_EMIT page->anchorClicked(QUrl(QStringLiteral("#bus-columns")));
        QCOMPARE(window.currentSection(), QStringLiteral("bus-columns"));

        window.back();
        QCOMPARE(window.currentSection(), QStringLiteral("inb-columns"));
        window.back();
        QCOMPARE(window.currentSection(), QStringLiteral("adding-payees"));
        QVERIFY(page->toPlainText().contains(QStringLiteral("Manually Add One")));
        window.back();
        QCOMPARE(window.currentSection(), QStringLiteral("adding-payees"));
        window.forward();
        QCOMPARE(window.currentSection(), QStringLiteral("inb-columns"));
        // A new section after Back drops what lay ahead.
        window.showSection(QStringLiteral("keyboard-use"));
        window.forward();
        QCOMPARE(window.currentSection(), QStringLiteral("keyboard-use"));

        auto *contents = window.findChild<QTreeWidget *>(QStringLiteral("contents"));
        QCOMPARE(contents->currentItem()->text(0), QStringLiteral("Keyboard use"));
    }

    void searchGoesOnThroughTheChapters()
    {
        GuideWindow window(installedGuide());
        window.show();
        window.showSection(QStringLiteral("the-main-window"));
        auto *search = window.findChild<QLineEdit *>(QStringLiteral("search"));
        auto *page = window.findChild<QTextBrowser *>(QStringLiteral("page"));
        // Only in the EMPDUPE chapter.
        search->setText(QStringLiteral("FILE-TOTAL"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(page->textCursor().selectedText(), QStringLiteral("FILE-TOTAL"));
        QCOMPARE(installedGuide().section(window.currentSection())->chapter,
                 QStringLiteral("03-empdupe-files.md"));

        search->setText(QStringLiteral("no such words anywhere"));
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("searchResult"))->text(),
                 QStringLiteral("Not found"));

        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }
};

TALLYFEN_TEST_MAIN(TestHelpWindow)

#include "TestHelpWindow.moc"
