#include "PaymentSummaryCommands.h"

#include "Cli.h"
#include "CliDialogs.h"
#include "CliWorkspace.h"
#include "model/Report.h"
#include "pdf/PaymentSummaries.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace tallyfen {

namespace {

const QString folderName = QStringLiteral("folder");
const QString dateName = QStringLiteral("date");
const QString prefixName = QStringLiteral("prefix");
const QString fieldsName = QStringLiteral("fields");
const QString suffixName = QStringLiteral("suffix");
const QString payeeName = QStringLiteral("payee");
const QString outputName = QStringLiteral("output");

// The signing date of --date, today when it is not given. Leading zeros are optional.
std::optional<QDate> signingDate(const CliContext &c)
{
    if (!c.parser.isSet(dateName))
        return QDate::currentDate();
    const QString text = c.parser.value(dateName);
    for (const char *format : {"d/M/yyyy", "dd/MM/yyyy"}) {
        const QDate date = QDate::fromString(text, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

// Opens the Report and refuses it when its Payer is not in the Payer List. Returns ExitDone or
// ExitProblems when the Report can be used, ExitRefused otherwise.
int openUsableReport(CliWorkspace &workspace, const QString &path, QTextStream &err)
{
    const int opened = workspace.open(path);
    if (opened == ExitRefused)
        return opened;
    if (workspace.report.PayerNotInList() == 2) {
        err << PaymentSummaries::payerNotInListMessage << '\n';
        return ExitRefused;
    }
    return opened;
}

PaymentSummaryOptions optionsOf(const Preferences &preferences)
{
    return {preferences.PrintZero(), preferences.folder(Preferences::PdfFolder)};
}

QList<QCommandLineOption> paymentSummariesOptions()
{
    return {
        QCommandLineOption(folderName, QStringLiteral("Folder that receives the PDF files (required)."),
                           QStringLiteral("DIR")),
        QCommandLineOption(dateName,
                           QStringLiteral("Date printed on the payment summaries; today when left out."),
                           QStringLiteral("D/M/YYYY")),
        QCommandLineOption(prefixName, QStringLiteral("Text at the start of every file name."),
                           QStringLiteral("P")),
        QCommandLineOption(fieldsName,
                           QStringLiteral("Four comma-separated parts of the file name, each blank or one of "
                                          "Payee_Type, TFN, Payee_Name, Employee_No, Year; "
                                          "\"Payee_Name, , ,Year\" when left out."),
                           QStringLiteral("F1,F2,F3,F4")),
        QCommandLineOption(suffixName,
                           QStringLiteral("Text at the end of every file name; Payment_Summary when "
                                          "left out."),
                           QStringLiteral("S")),
    };
}

int paymentSummaries(CliContext &c)
{
    BatchSettings settings;
    if (!c.parser.isSet(folderName) || c.parser.value(folderName).isEmpty()) {
        c.err << "The folder for the payment summaries is missing: give it with --folder DIR.\n";
        return ExitUsage;
    }
    const std::optional<QDate> date = signingDate(c);
    if (!date) {
        c.err << "The date must be a real date written D/M/YYYY.\n";
        return ExitUsage;
    }
    settings.signingDate = *date;
    if (c.parser.isSet(prefixName))
        settings.pattern.prefix = c.parser.value(prefixName);
    if (c.parser.isSet(suffixName))
        settings.pattern.suffix = c.parser.value(suffixName);
    if (c.parser.isSet(fieldsName)) {
        const QStringList fields = c.parser.value(fieldsName).split(u',');
        const QStringList choices = PaymentSummaryName::choices();
        bool valid = fields.size() == int(settings.pattern.choices.size());
        for (int i = 0; valid && i < fields.size(); ++i) {
            const QString field =
                fields.at(i).trimmed().isEmpty() ? QStringLiteral(" ") : fields.at(i).trimmed();
            valid = choices.contains(field);
            settings.pattern.choices[i] = field;
        }
        if (!valid) {
            c.err << "--fields takes four parts separated by commas, each blank or one of "
                  << choices.mid(1).join(QStringLiteral(", ")) << ".\n";
            return ExitUsage;
        }
    }

    CliWorkspace workspace(c);
    const int opened = openUsableReport(workspace, c.argument(0), c.err);
    if (opened == ExitRefused)
        return opened;
    workspace.dialogs.queuePath(c.parser.value(folderName));
    PaymentSummaries run(workspace.report, optionsOf(workspace.preferences), workspace.dialogs);
    if (run.generateAll([&] { return settings; }) != Outcome::Done)
        return ExitRefused;
    return run.failedCount() > 0 ? ExitProblems : opened;
}

QList<QCommandLineOption> paymentSummaryOptions()
{
    return {
        QCommandLineOption(payeeName, QStringLiteral("Payee ID of the payee (required)."),
                           QStringLiteral("ID")),
        QCommandLineOption(outputName, QStringLiteral("PDF file to write (required)."),
                           QStringLiteral("FILE")),
        QCommandLineOption(dateName,
                           QStringLiteral("Date printed on the payment summary; today when left out."),
                           QStringLiteral("DD/MM/YYYY")),
        yesOption(),
    };
}

int paymentSummary(CliContext &c)
{
    bool numeric = false;
    const qint32 payeeID = c.parser.value(payeeName).toInt(&numeric);
    if (!numeric) {
        c.err << "The payee must be given as a Payee ID with --payee ID.\n";
        return ExitUsage;
    }
    if (c.parser.value(outputName).isEmpty()) {
        c.err << "The output file is missing: give it with --output FILE.\n";
        return ExitUsage;
    }
    const std::optional<QDate> date = signingDate(c);
    if (!date) {
        c.err << "The date must be a real date written DD/MM/YYYY.\n";
        return ExitUsage;
    }

    CliWorkspace workspace(c);
    const int opened = openUsableReport(workspace, c.argument(0), c.err);
    if (opened == ExitRefused)
        return opened;
    if (!workspace.report.Payees.contains(payeeID)) {
        c.err << "The Report has no payee with Payee ID " << payeeID << ".\n";
        return ExitRefused;
    }
    workspace.dialogs.queuePath(c.parser.value(outputName));
    PaymentSummaries run(workspace.report, optionsOf(workspace.preferences), workspace.dialogs);
    if (run.generateOne(payeeID, [&] { return date; }) != Outcome::Done)
        return ExitRefused;
    return opened;
}

} // namespace

CliCommand paymentSummariesCommand()
{
    return {"payment-summaries",       "REPORT", "Make the PDF payment summary of every payee in a folder.",
            paymentSummariesOptions(), 1,        paymentSummaries};
}

CliCommand paymentSummaryCommand()
{
    return {"payment-summary",       "REPORT", "Make the PDF payment summary of one payee.",
            paymentSummaryOptions(), 1,        paymentSummary};
}

} // namespace tallyfen
