#include "ScreenHelp.h"

#include "GuideWindow.h"
#include "OnlineHelp.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

namespace tallyfen {

const QMap<QString, QString> &screenHelpSections()
{
    static const QMap<QString, QString> sections = {
        {QStringLiteral("MainWindow"), QStringLiteral("the-main-window")},
        {QStringLiteral("HowToUseDialog"), QStringLiteral("the-outline-of-the-process")},
        {QStringLiteral("PreferencesDialog"), QStringLiteral("preferences")},
        {QStringLiteral("PayerDialog"), QStringLiteral("step-1-the-payer")},
        {QStringLiteral("PayerListDialog"), QStringLiteral("the-payer-list")},
        {QStringLiteral("AddPayerDialog"), QStringLiteral("adding-a-payer")},
        {QStringLiteral("EditPayerDialog"), QStringLiteral("editing-a-payer")},
        {QStringLiteral("YearDialog"), QStringLiteral("step-2-the-year")},
        {QStringLiteral("PayeeListDialog"), QStringLiteral("step-3-the-payees")},
        {QStringLiteral("AddPayeeDialog"), QStringLiteral("adding-payees")},
        {QStringLiteral("InbPayeeScreen"), QStringLiteral("the-inb-payee-screen")},
        {QStringLiteral("EtpPayeeScreen"), QStringLiteral("the-etp-payee-screen")},
        {QStringLiteral("BusPayeeScreen"), QStringLiteral("the-bus-payee-screen")},
        {QStringLiteral("ExportPayeesDialog"), QStringLiteral("exporting-payees")},
        {QStringLiteral("SupplierDialog"), QStringLiteral("step-4-the-supplier")},
        {QStringLiteral("DataReviewDialog"), QStringLiteral("step-6-the-data-review")},
        {QStringLiteral("GenerateFilesDialog"), QStringLiteral("step-7-generating-the-files")},
        {QStringLiteral("PaymentSummariesDialog"), QStringLiteral("payment-summaries")},
        // Screens that F1 alone opens the guide from.
        {QStringLiteral("NameListDialog"), QStringLiteral("allowances-and-organisations")},
        {QStringLiteral("ChangeYearDialog"), QStringLiteral("changing-the-year")},
        {QStringLiteral("FileReferenceDialog"), QStringLiteral("step-5-the-file-reference")},
        {QStringLiteral("TotalsDialog"), QStringLiteral("totals")},
        {QStringLiteral("SinglePaymentSummaryDialog"), QStringLiteral("a-single-payment-summary")},
        {QStringLiteral("OriginalEmpdupeDialog"), QStringLiteral("the-original-empdupe-file-details")},
        {QStringLiteral("EmpdupeFindingsDialog"), QStringLiteral("validating-an-empdupe-file")},
    };
    return sections;
}

namespace {

QString sectionOf(const QWidget *screen)
{
    return screenHelpSections().value(
        QString::fromLatin1(screen->metaObject()->className()).section(u':', -1));
}

// The guide over the window of from, at section; false when the guide is not installed.
bool showGuide(QWidget *from, const QString &section)
{
    QWidget *owner = from->window();
    GuideWindow *guide = owner->findChild<GuideWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!guide) {
        const QString folder = Guide::installedFolder();
        std::optional<Guide> chapters = folder.isEmpty() ? std::nullopt : Guide::load(folder);
        if (!chapters)
            return false;
        // A child of the screen's window, so that a modal screen leaves it usable.
        guide = new GuideWindow(std::move(*chapters), owner);
        guide->setAttribute(Qt::WA_DeleteOnClose);
    }
    guide->showSection(section);
    guide->show();
    guide->raise();
    guide->activateWindow();
    return true;
}

} // namespace

void openGuide(QWidget *from, const QString &section, const QString &webPage, UserDialogs &dialogs)
{
    if (!showGuide(from, section))
        openOnlineHelp(webPage, dialogs);
}

void openScreenHelp(QWidget *screen, const QString &webPage, UserDialogs &dialogs)
{
    if (screen)
        openGuide(screen, sectionOf(screen), webPage, dialogs);
}

void connectHelp(QAbstractButton *help, const QString &webPage, UserDialogs &dialogs)
{
    QObject::connect(help, &QAbstractButton::clicked, help,
                     [help, webPage, &dialogs] { openScreenHelp(help->window(), webPage, dialogs); });
    addHelpKey(help);
}

void addGuideKey(QWidget *screen)
{
    auto *key = new QShortcut(QKeySequence::HelpContents, screen);
    QObject::connect(key, &QShortcut::activated, screen, [screen] { showGuide(screen, sectionOf(screen)); });
}

void addHelpKey(QAbstractButton *help)
{
    auto *key = new QShortcut(QKeySequence::HelpContents, help->window());
    QObject::connect(key, &QShortcut::activated, help, &QAbstractButton::click);
}

} // namespace tallyfen
