#include "PayerCommands.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "JsonInput.h"
#include "app/PayerMaintenance.h"
#include "checks/RuleMessages.h"

#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <optional>

namespace tallyfen {

static const char *const payerFieldNames[PayerListEntry::TextCount] = {
    "Ref",         "LegalName",        "TradingName",  "ABN",    "Reserved1", "Reserved2", "Reserved3",
    "Branch",      "AddressLine1",     "AddressLine2", "Suburb", "State",     "PCode",     "Country",
    "ContactName", "ContactTelephone", "FaxNo"};

static int listPayers(CliContext &c, CliWorkspace &workspace)
{
    if (c.parser.isSet(QStringLiteral("json"))) {
        QJsonArray entries;
        for (const auto &[key, payer] : workspace.payerList) {
            QJsonObject entry{{QStringLiteral("Key"), key}};
            for (int i = 0; i < PayerListEntry::TextCount; ++i)
                entry.insert(QLatin1String(payerFieldNames[i]), payer.*PayerListEntry::texts()[i]);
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

// The entry's texts from a JSON object keyed as payers list --json prints them; keys the list
// prints but no screen edits (Key, Date, the reserved texts) are let through unread.
static std::optional<PayerListEntry> payerFromJson(const QJsonObject &object, PayerListEntry payer,
                                                   QTextStream &err)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString key = it.key();
        if (key == QLatin1String("Key") || key == QLatin1String("Date"))
            continue;
        const auto *name = std::find_if(std::begin(payerFieldNames), std::end(payerFieldNames),
                                        [&](const char *field) { return key == QLatin1String(field); });
        if (name == std::end(payerFieldNames)) {
            err << "A Payer has no field " << key << "; the fields are "
                << QStringList(std::begin(payerFieldNames), std::end(payerFieldNames))
                       .join(QStringLiteral(", "))
                << ".\n";
            return std::nullopt;
        }
        const std::optional<QString> text = jsonText(object, key, err);
        if (!text)
            return std::nullopt;
        payer.*PayerListEntry::texts()[name - std::begin(payerFieldNames)] = *text;
    }
    return payer;
}

// The JSON key of each field of the Add and Edit screens.
static QString payerJsonKey(PayerEntryField field)
{
    static constexpr std::array<const char *, PayerEntryFieldCount> keys = {
        "Ref",    "LegalName", "TradingName", "ABN",     "Branch",      "AddressLine1",     "AddressLine2",
        "Suburb", "PCode",     "State",       "Country", "ContactName", "ContactTelephone", "FaxNo"};
    return QLatin1String(keys[field]);
}

// Add or Edit with the texts of a JSON file over the entry's own, as the screens save them.
static int saveEntry(CliContext &c, CliWorkspace &workspace, const QString &key, const QString &file)
{
    const std::optional<QJsonObject> object = readJsonObject(file, c.err);
    if (!object)
        return ExitRefused;
    const PayerListEntry *existing = key.isEmpty() ? nullptr : workspace.payerList.find(key);
    if (!key.isEmpty() && !existing) {
        c.err << "There is no Payer with the key " << key << " in the Payer List.\n";
        return ExitRefused;
    }
    const std::optional<PayerListEntry> payer =
        payerFromJson(*object, existing ? *existing : PayerListEntry(), c.err);
    if (!payer)
        return ExitRefused;
    PayerMaintenance maintenance(workspace.payerList, workspace.preferences, workspace.report);
    if (!maintenance.probe(workspace.dialogs))
        return ExitRefused;
    PayerTexts texts = PayerMaintenance::textsOf(*payer);
    const PayerMaintenance::EntryResult result = key.isEmpty()
                                                     ? maintenance.add(texts, workspace.dialogs)
                                                     : maintenance.edit(key, texts, workspace.dialogs);
    for (int i = 0; i < PayerEntryFieldCount; ++i) {
        const auto field = PayerEntryField(i);
        if (const Finding *finding = firstFindingOf(result.findings, payerEntryFieldName(field)))
            c.err << payerJsonKey(field) << ": " << finding->message << '\n';
    }
    if (result.outcome != Outcome::Done)
        return ExitRefused;
    if (key.isEmpty())
        c.out << workspace.report.LastEditedPayerKey() << '\n';
    return ExitDone;
}

static int payers(CliContext &c)
{
    const QString action = c.argument(0);
    const qsizetype count = c.argumentCount();
    const QList<std::pair<const char *, qsizetype>> actions = {{"list", 1}, {"export", 2}, {"import", 2},
                                                               {"add", 2},  {"edit", 3},   {"remove", 2}};
    if (std::none_of(actions.begin(), actions.end(), [&](const auto &known) {
            return action == QLatin1String(known.first) && count == known.second;
        })) {
        c.err << "Usage: tallyfen-cli payers list [--json] | export FILE | import FILE [--yes] | add FILE |\n"
                 "       edit KEY FILE | remove KEY [--yes]\n";
        return ExitUsage;
    }
    CliWorkspace workspace(c);
    if (const int loaded = workspace.loadPayerList(); loaded != ExitDone)
        return loaded;
    if (action == QLatin1String("list"))
        return listPayers(c, workspace);
    // The other actions but export write the Payer List, which on a fresh system lives in the
    // default data folder.
    if (action != QLatin1String("export"))
        workspace.preferences.makeDefaultDataFolder();
    if (action == QLatin1String("add"))
        return saveEntry(c, workspace, QString(), c.argument(1));
    if (action == QLatin1String("edit"))
        return saveEntry(c, workspace, c.argument(1), c.argument(2));
    PayerMaintenance maintenance(workspace.payerList, workspace.preferences, workspace.report);
    if (action == QLatin1String("remove")) {
        if (!workspace.payerList.contains(c.argument(1))) {
            c.err << "There is no Payer with the key " << c.argument(1) << " in the Payer List.\n";
            return ExitRefused;
        }
        return maintenance.remove(c.argument(1), workspace.dialogs) == Outcome::Done ? ExitDone : ExitRefused;
    }
    workspace.dialogs.queuePath(c.argument(1));
    const Outcome outcome = action == QLatin1String("export") ? maintenance.exportList(workspace.dialogs)
                                                              : maintenance.importList(workspace.dialogs);
    return outcome == Outcome::Done ? ExitDone : ExitRefused;
}

static int setPayer(CliContext &c)
{
    return changeReport(c, [&](CliWorkspace &workspace) {
        if (const int loaded = workspace.loadPayerList(); loaded != ExitDone)
            return loaded;
        const QString key = c.argument(1);
        if (!workspace.payerList.contains(key)) {
            c.err << "There is no Payer with the key " << key << " in the Payer List.\n";
            return int(ExitRefused);
        }
        PayerMaintenance(workspace.payerList, workspace.preferences, workspace.report).selectForReport(key);
        return int(ExitDone);
    });
}

CliCommand payersCommand()
{
    return {"payers",
            "list|export FILE|import FILE|add FILE|edit KEY FILE|remove KEY",
            "List the Payer List, export it, import an exported file, or add, edit or remove one Payer "
            "(FILE holds a JSON object keyed as list --json prints).",
            {QCommandLineOption(QStringLiteral("json"), QStringLiteral("List as JSON.")), yesOption()},
            -1,
            payers};
}

CliCommand setPayerCommand()
{
    return {"set-payer",
            "REPORT KEY",
            "Make the Payer List entry with this key (ABN and branch) the Report's Payer.",
            {yesOption()},
            2,
            setPayer};
}

} // namespace tallyfen
