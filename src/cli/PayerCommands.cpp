#include "PayerCommands.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "app/PayerMaintenance.h"
#include "app/SupplierDetails.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace tallyfen {

static const char *const payerFieldNames[CPayers::TextCount] = {
    "Ref",         "LegalName",        "TradingName",  "ABN",    "Reserved1", "Reserved2", "Reserved3",
    "Branch",      "AddressLine1",     "AddressLine2", "Suburb", "State",     "PCode",     "Country",
    "ContactName", "ContactTelephone", "FaxNo"};

static int listPayers(CliContext &c, CliWorkspace &workspace)
{
    if (c.parser.isSet(QStringLiteral("json"))) {
        QJsonArray entries;
        for (const auto &[key, payer] : workspace.payerList) {
            QJsonObject entry{{QStringLiteral("Key"), key}};
            for (int i = 0; i < CPayers::TextCount; ++i)
                entry.insert(QLatin1String(payerFieldNames[i]), payer.*CPayers::texts()[i]);
            entry.insert(QStringLiteral("Date"), payer.Date);
            entries.append(entry);
        }
        c.out << QJsonDocument(entries).toJson(QJsonDocument::Indented);
    } else {
        for (const auto &[key, payer] : workspace.payerList)
            c.out << key << '\t' << payer.LegalName << '\t' << payer.TradingName << '\t'
                  << groupedABN(payer.ABN) << '\n';
    }
    c.out.flush();
    return ExitDone;
}

static int payers(CliContext &c)
{
    const QStringList args = c.parser.positionalArguments();
    const QString action = args.value(0);
    const bool takesFile = action == QLatin1String("export") || action == QLatin1String("import");
    if (!(action == QLatin1String("list") && args.size() == 1) && !(takesFile && args.size() == 2)) {
        c.err << "Usage: tallyfen-cli payers list [--json] | export FILE | import FILE [--yes]\n";
        return ExitUsage;
    }
    CliWorkspace workspace(c.err, c.parser.isSet(yesOption()));
    if (const int loaded = workspace.loadPayerList(); loaded != ExitDone)
        return loaded;
    if (action == QLatin1String("list"))
        return listPayers(c, workspace);
    PayerMaintenance maintenance(workspace.payerList, workspace.preferences, workspace.report);
    workspace.dialogs.queuePath(args.at(1));
    // The import writes the Payer List, which on a fresh system lives in the default folder.
    if (action == QLatin1String("import"))
        workspace.preferences.makeDefaultDataFolder();
    const Outcome outcome = action == QLatin1String("export") ? maintenance.exportList(workspace.dialogs)
                                                              : maintenance.importList(workspace.dialogs);
    return outcome == Outcome::Done ? ExitDone : ExitRefused;
}

static int setPayer(CliContext &c)
{
    const QStringList args = c.parser.positionalArguments();
    CliWorkspace workspace(c.err, false);
    const int opened = workspace.open(args.at(0));
    if (opened == ExitRefused)
        return opened;
    if (const int loaded = workspace.loadPayerList(); loaded != ExitDone)
        return loaded;
    if (!workspace.payerList.contains(args.at(1))) {
        c.err << "There is no Payer with the key " << args.at(1) << " in the Payer List.\n";
        return ExitRefused;
    }
    PayerMaintenance(workspace.payerList, workspace.preferences, workspace.report)
        .selectForReport(args.at(1));
    const int saved = workspace.save();
    return saved == ExitDone ? opened : saved;
}

static int setSupplier(CliContext &c)
{
    if (!c.parser.isSet(QStringLiteral("default"))) {
        c.err << "Usage: tallyfen-cli set-supplier REPORT --default\n";
        return ExitUsage;
    }
    CliWorkspace workspace(c.err, false);
    const int opened = workspace.open(c.parser.positionalArguments().at(0));
    if (opened == ExitRefused)
        return opened;
    const SupplierValidation validation =
        SupplierDetails::updateReport(workspace.report, SupplierDetails::readDefault(workspace.settings));
    if (!validation.passed()) {
        QStringList fields;
        for (const Finding &finding : validation.findings)
            if (!fields.contains(QLatin1String(finding.field)))
                fields.append(QLatin1String(finding.field));
        c.err << "The default Supplier cannot be used; these fields fail: "
              << fields.join(QStringLiteral(", ")) << '\n';
        return ExitRefused;
    }
    const int saved = workspace.save();
    return saved == ExitDone ? opened : saved;
}

CliCommand payersCommand()
{
    return {"payers",
            "list|export|import [FILE]",
            "List the Payer List, export it to a file, or import entries from an exported file.",
            {QCommandLineOption(QStringLiteral("json"), QStringLiteral("List as JSON.")), yesOption()},
            -1,
            payers};
}

CliCommand setPayerCommand()
{
    return {"set-payer",
            "REPORT KEY",
            "Make the Payer List entry with this key (ABN and branch) the Report's Payer.",
            {},
            2,
            setPayer};
}

CliCommand setSupplierCommand()
{
    return {"set-supplier",
            "REPORT",
            "Validate the default Supplier of the preferences and make it the Report's Supplier.",
            {QCommandLineOption(QStringLiteral("default"), QStringLiteral("Use the default Supplier."))},
            1,
            setSupplier};
}

} // namespace tallyfen
