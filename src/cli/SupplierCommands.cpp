#include "SupplierCommands.h"

#include "Cli.h"
#include "CliWorkspace.h"
#include "app/SupplierDetails.h"

#include <QTextStream>

namespace tallyfen {

namespace {

const QCommandLineOption defaultOption(QStringLiteral("default"),
                                       QStringLiteral("Use the default Supplier."));

int setSupplier(CliContext &c)
{
    if (!c.isSet(defaultOption)) {
        c.err << "Usage: tallyfen-cli set-supplier REPORT --default\n";
        return ExitUsage;
    }
    return changeReport(c, [&](CliWorkspace &workspace) {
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
        return ExitDone;
    });
}

} // namespace

CliCommand setSupplierCommand()
{
    return {"set-supplier",
            "REPORT",
            "Validate the default Supplier of the preferences and make it the Report's Supplier.",
            {defaultOption, yesOption()},
            1,
            setSupplier};
}

} // namespace tallyfen
