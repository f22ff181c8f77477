#include "GenerateEmpdupe.h"

#include "EmpdupeFileFilter.h"
#include "EmpdupeLayouts.h"
#include "EmpdupeSummary.h"
#include "SummaryText.h"
#include "checks/PayeeRules.h"
#include "common/SaveWholeFile.h"
#include "model/Report.h"

#include <QStringList>

#include <vector>

namespace tallyfen {

namespace {

const QString inbOnly2012 =
    QStringLiteral("Note: This Version supports the 2012 year for INB type payment "
                   "summaries only. Contact Ostrel for more information. This process "
                   "has been cancelled");

// The Payee IDs of a list as one line, the first few of a long one.
QString idList(const QList<qint32> &ids)
{
    constexpr int shown = 20;
    QStringList texts;
    for (qsizetype i = 0; i < ids.size() && i < shown; ++i)
        texts.append(QString::number(ids.at(i)));
    QString line = texts.join(QStringLiteral(", "));
    if (ids.size() > shown)
        line += QStringLiteral(" and %1 more").arg(ids.size() - shown);
    return line;
}

// A stored "Yes" in Checked is not proof: a damaged or hand-edited Report can mark a payee
// checked that holds a value no lodgement file can carry. So every payee written is checked
// again, as Check All checks it.
QList<qint32> payeesFailingTheirRules(const Report &report)
{
    QList<qint32> failing;
    const bool empdupeFileOnly = report.EmpdupeFileOnly() != 0;
    for (const auto &[id, payee] : report.Payees) {
        const bool written = payee.PayeeType == QLatin1String("INB") ||
                             payee.PayeeType == QLatin1String("ETP") ||
                             payee.PayeeType == QLatin1String("BUS");
        Payee copy = payee;
        if (written && !tidyIfPassesCheckAll(copy, report.ReportYearNumber, empdupeFileOnly))
            failing.append(id);
    }
    return failing;
}

} // namespace

bool payeesPassTheirChecks(const Report &report, UserDialogs &dialogs)
{
    const QList<qint32> failing = payeesFailingTheirRules(report);
    if (failing.isEmpty())
        return true;
    dialogs.showMessage(
        QStringLiteral("Nothing was generated: these payees do not pass their checks, whatever "
                       "their Checked column says (Payee ID): %1.\n\nRun Check All from the "
                       "Payee List and correct them.")
            .arg(idList(failing)));
    return false;
}

Outcome GenerateEmpdupe(const Report &report, const QString &savedFilesFolder, EmpdupeSummary &summary,
                        UserDialogs &dialogs, const QDateTime &generatedAt)
{
    summary.clearMark();
    if (report.PayerNotInList() == 2) {
        dialogs.showMessage(
            QStringLiteral("The current Payer in this Report is not in the Payer List. \nPlease "
                           "Add this Payer to the Payer List or select a different Payer."));
        return Outcome::Refused;
    }

    const EmpdupeRecord register1 = identRegister1(report);
    const EmpdupeRecord register2 = identRegister2(report);
    const EmpdupeRecord register3 = identRegister3(report);
    const EmpdupeRecord payer = identity(report);
    const EmpdupeRecord softwareRecord = software(report);
    const QDateTime generated = generatedAt.isValid() ? generatedAt : QDateTime::currentDateTime();

    const qsizetype payeeRoom = report.Payees.count();
    QByteArray file;
    file.reserve((payeeRoom + 6) * EmpdupeRecord::Length);
    // The record writer cuts nothing: a value too long for its field stops the file, so that
    // the file never holds a value other than the Report's.
    QStringList misfits;
    const std::pair<const EmpdupeRecord *, const char *> headers[] = {{&register1, "IDENTREGISTER1"},
                                                                      {&register2, "IDENTREGISTER2"},
                                                                      {&register3, "IDENTREGISTER3"},
                                                                      {&payer, "IDENTITY"},
                                                                      {&softwareRecord, "SOFTWARE"}};
    for (const auto &[record, name] : headers) {
        if (!record->whole())
            misfits.append(QStringLiteral("the %1 record at position %2")
                               .arg(QLatin1String(name))
                               .arg(record->misfit()));
        record->appendUtf8(file);
    }
    QList<qint32> misfitPayees;
    const auto append = [&](const EmpdupeRecord &record, qint32 payeeID) {
        if (!record.whole())
            misfitPayees.append(payeeID);
        record.appendUtf8(file);
    };

    // INB payees go first, then ETP, then BUS, each in ascending Payee ID. One walk of the map
    // writes the INB payees and remembers the others for their own turn.
    FileTotals totals;
    std::vector<const Payee *> etpPayees;
    std::vector<const Payee *> busPayees;
    for (const auto &[id, payee] : report.Payees) {
        if (payee.PayeeType == QLatin1String("ETP")) {
            etpPayees.push_back(&payee);
        } else if (payee.PayeeType == QLatin1String("BUS")) {
            busPayees.push_back(&payee);
        } else if (payee.PayeeType == QLatin1String("INB")) {
            const PayeeRecord written = dinb(report, payee);
            append(written.record, id);
            ++totals.inb;
            totals.inbGross += written.amounts.gross;
            totals.inbTax += written.amounts.tax;
            ++totals.payees;
        }
    }
    if (report.Inb2012Only() == 1 && !(etpPayees.empty() && busPayees.empty())) {
        dialogs.showMessage(inbOnly2012);
        summary.clear();
        return Outcome::Refused;
    }
    for (const Payee *payee : etpPayees) {
        const PayeeRecord written = demp(*payee);
        append(written.record, payee->PayeeID);
        ++totals.etp;
        totals.etpTaxable += written.amounts.gross;
        totals.etpTax += written.amounts.tax;
        ++totals.payees;
    }
    for (const Payee *payee : busPayees) {
        const PayeeRecord written = dlvp(*payee);
        append(written.record, payee->PayeeID);
        ++totals.bus;
        totals.busGross += written.amounts.gross;
        totals.busTax += written.amounts.tax;
        ++totals.payees;
    }
    const int recordCount = totals.payees + 6;
    fileTotal(recordCount).appendUtf8(file);
    if (!misfitPayees.isEmpty())
        misfits.append(QStringLiteral("the records of the payees %1").arg(idList(misfitPayees)));
    if (!misfits.isEmpty()) {
        dialogs.showMessage(
            QStringLiteral("Nothing was generated: a value is too long for its field, or holds a "
                           "character the file cannot carry, in %1.")
                .arg(misfits.join(QStringLiteral("; "))));
        return Outcome::Refused;
    }

    // Counted in bytes: a character outside ASCII takes more than one byte and the ATO rejects a
    // file whose records are not all 628 bytes, so such a file is not offered for saving.
    if (file.size() != qsizetype(recordCount) * EmpdupeRecord::Length) {
        dialogs.showMessage(
            QStringLiteral("There is a problem with the size of this file.\nPlease send a copy to "
                           "the Vendor so the cause can be determined."));
        return Outcome::Failed;
    }
    dialogs.showMessage(
        QStringLiteral("Summary of File: \r\n\r\nTotal Payees Count =%1\r\n\r\nDerived Total Count "
                       "=%2\r\n\r\nThe Derived Total Count is the size of the \nfile divided by "
                       "628. This should be exactly \n6 more than the Total Payees Count.")
            .arg(totals.payees)
            .arg(QString::asprintf("%f", double(file.size()) / EmpdupeRecord::Length)),
        UserDialogs::Icon::Information);

    FileBox box;
    box.defaultExtension = QStringLiteral("*.A01");
    box.proposedName = QStringLiteral("EMPDUPE");
    box.filter = empdupeFileFilter();
    box.startFolder = savedFilesFolder;
    box.overwritePrompt = true;
    const QString path = dialogs.saveFileName(box);
    if (path.isEmpty())
        return Outcome::Cancelled;
    summary.replace(SummaryText::head(path, generated), file, totals);

    switch (saveWholeFile(path, [&file](QIODevice &out) { return writeAll(out, file); })) {
    case SaveResult::Saved:
        summary.setMark();
        dialogs.showMessage(QStringLiteral("EMPDUPE file saved."), UserDialogs::Icon::Information);
        return Outcome::Done;
    case SaveResult::AccessDenied:
        dialogs.showMessage(writeAccessMessage());
        break;
    case SaveResult::NotCreated:
        dialogs.showMessage(QStringLiteral("File was not saved - Ref #222."));
        break;
    case SaveResult::WriteFailed:
        dialogs.showMessage(
            QStringLiteral("An unknown error has occurred during \nthe file save process - Ref #1004."));
        break;
    }
    return Outcome::Failed;
}

} // namespace tallyfen
