#include "SupplierCommands.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "JsonInput.h"
#include "app/SupplierDetails.h"
#include "checks/RuleMessages.h"

#include <QTextStream>

#include <algorithm>

namespace tallyfen {

namespace {

const QCommandLineOption
    fileOption(QStringLiteral("file"),
               QStringLiteral("A JSON object keyed by the Supplier items, as show --json "
                              "prints them; over the Payer with --from-payer, over the loaded file's "
                              "Supplier with --from-loaded-file."),
               QStringLiteral("FILE"));
const QCommandLineOption fromPayerOption(QStringLiteral("from-payer"),
                                         QStringLiteral("Same as Payer: the Report's Payer as Supplier."));
const QCommandLineOption defaultOption(QStringLiteral("default"),
                                       QStringLiteral("Use the default Supplier."));
const QCommandLineOption fromLoadedFileOption(
    QStringLiteral("from-loaded-file"),
    QStringLiteral(
        "The Supplier of the EMPDUPE file the Report was loaded from, as Load from original EMPDUPE "
        "gives it."));

// The Supplier items of a JSON object over texts. Other keys of show --json are let through, but
// a key that starts like a Supplier item and is none is refused, as a misspelt item would be lost.
bool applySupplierJson(const QString &path, SupplierTexts &texts, QTextStream &err)
{
    const std::optional<QJsonObject> object = readJsonObject(path, err);
    if (!object)
        return false;
    for (auto it = object->begin(); it != object->end(); ++it) {
        const QString key = it.key();
        int item = 0;
        while (item < SupplierItemCount && key != QLatin1String(supplierItemName(SupplierItem(item))))
            ++item;
        if (item == SupplierItemCount) {
            if (key.startsWith(QLatin1String("Supplier")) && key != QLatin1String("SupplierSnapshot")) {
                err << "The Supplier has no item " << key << ".\n";
                return false;
            }
            continue;
        }
        const std::optional<QString> text = jsonText(*object, key, err);
        if (!text)
            return false;
        texts[item] = *text;
    }
    return true;
}

void writeFailingItems(const Findings &findings, QTextStream &err)
{
    for (int i = 0; i < SupplierItemCount; ++i) {
        const auto item = SupplierItem(i);
        if (const Finding *finding = firstFindingOf(findings, supplierItemName(item)))
            err << supplierItemName(item) << ": " << finding->message << '\n';
    }
}

int setSupplier(CliContext &c)
{
    const bool fromPayer = c.isSet(fromPayerOption);
    const bool fromDefault = c.isSet(defaultOption);
    const bool fromLoadedFile = c.isSet(fromLoadedFileOption);
    if (int(fromPayer) + int(fromDefault) + int(fromLoadedFile) > 1 ||
        (!fromPayer && !fromDefault && !fromLoadedFile && !c.isSet(fileOption))) {
        c.err << "Usage: tallyfen-cli set-supplier REPORT --file FILE | --from-payer [--file FILE] | "
                 "--from-loaded-file [--file FILE] | --default\n";
        return ExitUsage;
    }
    return changeReport(c, [&](CliWorkspace &workspace) {
        SupplierTexts texts;
        if (fromDefault)
            texts = SupplierDetails::readDefault(workspace.settings);
        if (fromPayer &&
            !SupplierDetails(workspace.report, workspace.settings).sameAsPayer(texts, workspace.dialogs))
            return ExitRefused;
        if (fromLoadedFile) {
            if (workspace.report.LoadedFromEmpdupe() != QLatin1String("Yes")) {
                c.err << "The Report was not loaded from an EMPDUPE file.\n";
                return ExitRefused;
            }
            SupplierDetails(workspace.report, workspace.settings).fromOriginalEmpdupe(texts);
        }
        if (c.isSet(fileOption) && !applySupplierJson(c.value(fileOption), texts, c.err))
            return ExitRefused;
        const SupplierValidation validation = SupplierDetails::updateReport(workspace.report, texts);
        if (!validation.passed()) {
            c.err << (fromDefault ? "The default Supplier cannot be used; these fields fail:\n"
                                  : "The Supplier was not set; these fields fail:\n");
            writeFailingItems(validation.findings, c.err);
            return ExitRefused;
        }
        return ExitDone;
    });
}

int supplier(CliContext &c)
{
    if (c.argument(0) != QLatin1String("set-default") || c.argumentCount() != 2) {
        c.err << "Usage: tallyfen-cli supplier set-default FILE [--yes]\n";
        return ExitUsage;
    }
    CliWorkspace workspace(c);
    SupplierTexts texts;
    if (!applySupplierJson(c.argument(1), texts, c.err))
        return ExitRefused;
    // The question is about replacing a default Supplier; with none stored there is nothing to
    // lose, so it is answered Yes.
    const SupplierTexts stored = SupplierDetails::readDefault(workspace.settings);
    const bool noneStored =
        std::all_of(stored.begin(), stored.end(), [](const QString &t) { return t.isEmpty(); });
    CliDialogs dialogs(c.err, c.yes() || noneStored);
    const SupplierDetails::Result result =
        SupplierDetails(workspace.report, workspace.settings).setAsDefault(texts, dialogs);
    writeFailingItems(result.findings, c.err);
    return result.outcome == Outcome::Done ? ExitDone : ExitRefused;
}

} // namespace

CliCommand setSupplierCommand()
{
    return {"set-supplier",
            "REPORT",
            "Validate a Supplier (from a JSON file, the Payer, the loaded EMPDUPE file or the default "
            "Supplier) and "
            "make it the Report's "
            "Supplier.",
            {fileOption, fromPayerOption, fromLoadedFileOption, defaultOption, yesOption()},
            1,
            setSupplier};
}

CliCommand supplierCommand()
{
    return {"supplier",
            "set-default FILE",
            "Validate the Supplier of a JSON file and store it as the default Supplier of the preferences.",
            {yesOption()},
            -1,
            supplier};
}

} // namespace tallyfen
