#include "PayeeListActions.h"

#include "PayeeListModel.h"
#include "ReportDocument.h"
#include "checks/CheckAll.h"
#include "checks/PayeeListText.h"
#include "model/Report.h"

namespace tallyfen {

PayeeListActions::PayeeListActions(ReportDocument &document, PayeeListModel &model, PayeeListSort &sort,
                                   UserDialogs &dialogs)
    : document(document), model(model), sort(sort), dialogs(dialogs)
{
}

QList<qint32> PayeeListActions::payeesToEdit(int highlightedRow) const
{
    if (model.rowCount() == 0) {
        dialogs.showMessage(QStringLiteral("There are no Payees to Edit."));
        return {};
    }
    if (model.tickedCount() > 0)
        return model.tickedPayeeIDs();
    if (highlightedRow >= 0 && highlightedRow < model.rowCount())
        return {model.payeeIDAt(highlightedRow)};
    dialogs.showMessage(QStringLiteral("Please select or highlight Payee(s) you want to edit. "));
    return {};
}

Outcome PayeeListActions::deleteTicked()
{
    if (model.rowCount() == 0) {
        dialogs.showMessage(QStringLiteral("There are no Payees to Delete."));
        return Outcome::Refused;
    }
    if (model.tickedCount() == 0) {
        dialogs.showMessage(QStringLiteral("Please place a tick next to the\nPayee you want to Delete."));
        return Outcome::Refused;
    }
    const auto answer =
        dialogs.askQuestion(QStringLiteral("Are you sure you want to permanently delete the selected "
                                           "Payee(s) from this Report?"),
                            UserDialogs::Buttons::YesNoCancel);
    if (answer != UserDialogs::Answer::Yes)
        return Outcome::Cancelled;
    Report &report = document.report();
    for (qint32 payeeID : model.tickedPayeeIDs())
        report.Payees.remove(payeeID);
    document.setModified();
    model.refillKeepingFindings(&dialogs);
    return Outcome::Done;
}

Outcome PayeeListActions::checkAll()
{
    CheckAllResult result = CheckAll(document.report(), dialogs, sort);
    if (result.modified)
        document.setModified();
    model.refillAfterCheckAll(&dialogs, std::move(result.findings));
    return result.checkedCount > 0 ? Outcome::Done : Outcome::Refused;
}

void PayeeListActions::unCheckAll()
{
    bool changed = false;
    for (auto &[payeeID, record] : document.report().Payees) {
        if (record.Checked != u"No") {
            record.Checked = QStringLiteral("No");
            changed = true;
        }
    }
    // Checked is kept in the Report file, so a reset must not be lost on closing.
    if (changed)
        document.setModified();
    model.refillKeepingFindings(&dialogs);
}

bool PayeeListActions::toggleEmpdupeFileOnly()
{
    Report &report = document.report();
    const auto answer = dialogs.askQuestion(
        QStringLiteral("Use this box when loading data from an existing EMPDUPE file.\n\nTicking this "
                       "box will skip Allowance, Union/Prof Fees and Lump Sum E edit checks.\n\n"
                       "Unticking this box will reset the Checked indicator to No. You will need to "
                       "click Check All. \n\nAre you sure you want to proceed?"),
        UserDialogs::Buttons::YesNoCancel);
    if (answer != UserDialogs::Answer::Yes)
        return report.EmpdupeFileOnly() != 0;
    const bool ticked = report.EmpdupeFileOnly() == 0;
    report.EmpdupeFileOnly() = ticked ? 1 : 0;
    document.setModified();
    if (!ticked)
        unCheckAll();
    return ticked;
}

std::optional<QString> PayeeListActions::copyText() const
{
    if (model.rowCount() == 0) {
        dialogs.showMessage(QStringLiteral("There are no Payees to Copy."));
        return std::nullopt;
    }
    return payeeListCopyText(model.rowTexts());
}

std::optional<qint32> PayeeListActions::singleTicked(const QString &noPayees, const QString &noTick,
                                                     const QString &manyTicks) const
{
    const QString *problem = model.rowCount() == 0      ? &noPayees
                             : model.tickedCount() == 0 ? &noTick
                             : model.tickedCount() > 1  ? &manyTicks
                                                        : nullptr;
    if (problem) {
        dialogs.showMessage(*problem);
        return std::nullopt;
    }
    return model.tickedPayeeIDs().constFirst();
}

std::optional<qint32> PayeeListActions::payeeForPaymentSummary() const
{
    return singleTicked(QStringLiteral("There are no Payees in the List."),
                        QStringLiteral("Please place a tick next to the Payee for\nwhom you want to "
                                       "generate a Payment Summary."),
                        QStringLiteral("From this screen, you can generate a Payment Summary\nfor one "
                                       "Payee at a time only. Please remove multiple ticks."));
}

std::optional<qint32> PayeeListActions::payeeToCheck() const
{
    return singleTicked(noPayeesToCheckMessage,
                        QStringLiteral("Please place a tick next to the Payee you want to Check."),
                        QStringLiteral("You can only Check one Payee at a time. Please remove multiple "
                                       "ticks."));
}

} // namespace tallyfen
