#include "PayerMaintenance.h"

#include "Preferences.h"
#include "common/WriteAccess.h"
#include "model/PayerItems.h"
#include "model/PayerList.h"
#include "model/Report.h"

#include <QCollator>
#include <QFileInfo>

#include <algorithm>

namespace tallyfen {

// Where each Payer screen field sits among the Report's payer items (the Ref is kept apart).
static constexpr std::array<std::pair<PayerEntryField, PayerItem>, PayerItemCount> reportItems = {{
    {PayerEntryName, PayerName},
    {PayerEntryABN, PayerABN},
    {PayerEntryTradingName, PayerTradingName},
    {PayerEntryBranch, PayerBranch},
    {PayerEntryAddressLine1, PayerAddressLine1},
    {PayerEntryAddressLine2, PayerAddressLine2},
    {PayerEntrySuburb, PayerSuburb},
    {PayerEntryState, PayerState},
    {PayerEntryPostcode, PayerPostcode},
    {PayerEntryCountry, PayerCountry},
    {PayerEntryContact, PayerContact},
    {PayerEntryPhone, PayerPhone},
    {PayerEntryFax, PayerFax},
}};

static const QString payerListFilter = QStringLiteral("MPL Files (*.mpl)|*.mpl|All Files (*.*)|*.*||");

PayerMaintenance::PayerMaintenance(PayerList &list, Preferences &preferences, Report &report)
    : list(list), preferences(preferences), report(report)
{
}

QString PayerMaintenance::listPath() const
{
    return preferences.folder(Preferences::PayerListFolder) + u'/' + PayerList::fileName;
}

bool PayerMaintenance::probe(UserDialogs &dialogs) const
{
    if (probeWriteAccess(preferences.folder(Preferences::PayerListFolder)) == WriteAccess::Granted)
        return true;
    dialogs.showMessage(QStringLiteral("You do not currently have WRITE access to this location, so Tallyfen "
                                       "cannot make any changes to the Payer "
                                       "List.\n\r\n\rYou must have WRITE access to the location where the "
                                       "Payer List is stored. Please select a new "
                                       "location under File > Preferences > Browse 3.\n\r\n\rOtherwise you "
                                       "may need restart this program and run "
                                       "it as Administrator, or see your Network Administrator to obtain "
                                       "WRITE permission to this location."));
    return false;
}

bool PayerMaintenance::save(UserDialogs &dialogs)
{
    if (list.write(listPath())) {
        preferences.markPayerListSaved();
        return true;
    }
    const bool denied =
        probeWriteAccess(preferences.folder(Preferences::PayerListFolder)) == WriteAccess::Denied;
    dialogs.showMessage(
        QStringLiteral("%1 - you do not seem to have write access to the PayerList Folder as set "
                       "under File > Preferences. Open File > Preferences and select a different "
                       "location.")
            .arg(denied ? QLatin1String("Sorry1") : QLatin1String("Sorry3")));
    return false;
}

void PayerMaintenance::loadForScreen(UserDialogs &dialogs)
{
    report.PayerListEdited() = 0;
    if (list.load(listPath()) == PayerList::ReadResult::ReadFailure)
        dialogs.showMessage(QStringLiteral(
            "An error has occurred while trying to \nload Payer List data from file  - Ref #1015."));
}

Outcome PayerMaintenance::exportList(UserDialogs &dialogs)
{
    FileBox box;
    box.title = QStringLiteral("Save Payer List Export File");
    box.proposedName = QStringLiteral("PayerListExport");
    box.defaultExtension = QStringLiteral("mpl");
    box.filter = payerListFilter;
    box.startFolder = preferences.folder(Preferences::PayerListFolder);
    box.overwritePrompt = true;
    QString path = dialogs.saveFileName(box);
    if (path.isEmpty())
        return Outcome::Cancelled;
    path.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    if (list.write(path)) {
        dialogs.showMessage(QStringLiteral("Export complete."), UserDialogs::Icon::Information);
        return Outcome::Done;
    }
    const bool denied = probeWriteAccess(QFileInfo(path).absolutePath()) == WriteAccess::Denied;
    dialogs.showMessage(
        QStringLiteral("%1 - you do not seem to have write access to this \nfolder, please try a "
                       "different location.")
            .arg(denied ? QLatin1String("Sorry1") : QLatin1String("Sorry3")));
    return Outcome::Failed;
}

Outcome PayerMaintenance::importList(UserDialogs &dialogs)
{
    FileBox box;
    box.title = QStringLiteral("Payer List Exported File");
    box.proposedName = QStringLiteral("PayerList");
    box.defaultExtension = QStringLiteral("mpl");
    box.filter = payerListFilter;
    box.startFolder = preferences.folder(Preferences::PayerListFolder);
    box.mustExist = true;
    QString path = dialogs.openFileName(box);
    if (path.isEmpty())
        return Outcome::Cancelled;
    path.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    const auto result = PayerList::readEntries(path, [&](const QString &key, const PayerListEntry &payer) {
        if (list.contains(key) &&
            dialogs.askQuestion(
                key + u' ' + payer.LegalName +
                    QStringLiteral("\n\nThis Payer with this ABN/Branch combination already exists "
                                   "in the Payer List.\r\n\r\nDo you want to replace with the "
                                   "imported Payer."),
                UserDialogs::Buttons::YesNoCancel) != UserDialogs::Answer::Yes)
            return;
        list.store(key, payer);
    });
    switch (result) {
    case PayerList::ReadResult::CannotOpen:
        dialogs.showMessage(QStringLiteral(
            "An error has occurred while trying to load \nPayer List data from file - Ref #1016b."));
        return Outcome::Failed;
    case PayerList::ReadResult::ReadFailure:
        // An empty file says nothing about write access: it is simply not an export file.
        if (QFileInfo(path).size() == 0) {
            dialogs.showMessage(
                QStringLiteral("This file is empty, so it holds no Payers to import.\n\nChoose "
                               "a Payer List export file made with Export."));
            return Outcome::Refused;
        }
        dialogs.showMessage(QStringLiteral("An error has occurred while trying to import Payer List data. "
                                           "\n\nYou may not have permission to Write "
                                           "here. \n\nOpen File > Preferences and select a location for the "
                                           "Payer List file where you have Write "
                                           "permission - Ref #1016."));
        return Outcome::Failed;
    case PayerList::ReadResult::Read:
        break;
    }
    return save(dialogs) ? Outcome::Done : Outcome::Failed;
}

QList<PayerMaintenance::Row> PayerMaintenance::rows() const
{
    QList<Row> rows;
    for (const auto &[key, payer] : list)
        rows.append({key, payer});
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        return collator.compare(a.payer.LegalName, b.payer.LegalName) < 0;
    });
    return rows;
}

int PayerMaintenance::rowToTick(const QList<Row> &rows) const
{
    if (rows.size() == 1)
        return 0;
    const QString wanted = report.PayerListEdited() ? report.LastEditedPayerKey() : report.PayerKey();
    for (int i = 0; i < rows.size(); ++i)
        if (rows.at(i).key == wanted)
            return i;
    return -1;
}

QString PayerMaintenance::selectionProblem(Action action, int rowCount, int tickedCount)
{
    if (rowCount == 0 && action == Action::Remove)
        return QStringLiteral("There are no Payers to Remove.");
    if (rowCount == 0 && action == Action::Edit)
        return QStringLiteral("There are no Payers to Edit.");
    if (tickedCount == 0) {
        switch (action) {
        case Action::Remove:
            return QStringLiteral("Please place a tick next to the \nPayer you want to Remove.");
        case Action::Edit:
            return QStringLiteral("Please place a tick next to the \nPayer you want to edit.");
        case Action::Select:
            return QStringLiteral("Please place a tick next to the \nPayer you want to use for this Report.");
        }
    }
    if (tickedCount > 1)
        return QStringLiteral("Please select one Payer only.");
    return QString();
}

Outcome PayerMaintenance::remove(const QString &key, UserDialogs &dialogs)
{
    if (!probe(dialogs))
        return Outcome::Refused;
    if (dialogs.askQuestion(QStringLiteral("Are you sure you want to remove this Payer?")) !=
        UserDialogs::Answer::Yes)
        return Outcome::Cancelled;
    list.remove(key);
    return save(dialogs) ? Outcome::Done : Outcome::Failed;
}

void PayerMaintenance::selectForReport(const QString &key)
{
    if (const PayerListEntry *payer = list.find(key)) {
        PayerList::copyIntoReport(key, *payer, report);
        report.PayerNotInList() = 0;
    }
}

void PayerMaintenance::setFields(PayerListEntry &payer, const PayerTexts &texts)
{
    payer.Ref = texts[PayerEntryRef];
    for (const auto &[field, item] : reportItems)
        payer.*payerField(item) = texts[field];
}

PayerMaintenance::EntryResult PayerMaintenance::add(PayerTexts &texts, UserDialogs &dialogs)
{
    const PayerValidation validation = validatePayer(texts, &dialogs);
    texts = validation.tidied;
    if (!validation.passed()) {
        dialogs.showMessage(payerSaveMessage);
        return {Outcome::Refused, validation.findings};
    }
    PayerListEntry payer;
    setFields(payer, texts);
    const QString key = payer.key();
    if (list.contains(key)) {
        dialogs.showMessage(
            QStringLiteral("A Payer with this ABN/Branch combination already exists in the Payer "
                           "List.\r\n\r\nYou should use or edit the existing Payer."));
        return {Outcome::Refused, {}};
    }
    list.store(key, payer);
    report.LastEditedPayerKey() = key;
    report.PayerListEdited() = 1;
    return {save(dialogs) ? Outcome::Done : Outcome::Failed, {}};
}

PayerMaintenance::EntryResult PayerMaintenance::edit(const QString &key, PayerTexts &texts,
                                                     UserDialogs &dialogs)
{
    const PayerValidation validation = validatePayer(texts, &dialogs);
    texts = validation.tidied;
    if (!validation.passed()) {
        dialogs.showMessage(payerSaveMessage);
        return {Outcome::Refused, validation.findings};
    }
    const PayerListEntry *existing = list.find(key);
    if (!existing) {
        dialogs.showMessage(QStringLiteral("An unknown error has occurred  - Ref #1011."));
        return {Outcome::Failed, {}};
    }
    // The entry keeps its key even when its ABN or branch was edited.
    PayerListEntry payer = *existing;
    setFields(payer, texts);
    list.store(key, payer);
    report.LastEditedPayerKey() = key;
    report.PayerListEdited() = 1;
    return {save(dialogs) ? Outcome::Done : Outcome::Failed, {}};
}

PayerTexts PayerMaintenance::textsOf(const PayerListEntry &payer)
{
    PayerTexts texts;
    texts[PayerEntryRef] = payer.Ref;
    for (const auto &[field, item] : reportItems)
        texts[field] = payer.*payerField(item);
    texts[PayerEntryABN] = groupedABN(payer.ABN);
    return texts;
}

PayerTexts PayerMaintenance::textsFromOriginalEmpdupe() const
{
    PayerTexts texts;
    for (const auto &[field, item] : reportItems)
        texts[field] = report.EmpdupeSlots[EmpdupePayerSlot + item];
    texts[PayerEntryABN] = groupedABN(texts[PayerEntryABN]);
    return texts;
}

PayerTexts PayerMaintenance::reportPayerTexts() const
{
    PayerTexts texts;
    for (const auto &[field, item] : reportItems)
        texts[field] = report.Payer[item];
    texts[PayerEntryABN] = groupedABN(report.Payer[PayerABN]);
    texts[PayerEntryRef] = report.PayerRef;
    return texts;
}

void PayerMaintenance::updateReportPayer(const PayerTexts &shown)
{
    for (const auto &[field, item] : reportItems)
        report.Payer[item] = shown[field];
    report.Payer[PayerABN].remove(u' ');
    report.PayerRef = shown[PayerEntryRef];
    takeSnapshot(shown);
}

// The snapshot holds the 13 payer items in the Report's order, then the Ref.
bool PayerMaintenance::differsFromSnapshot(const PayerTexts &shown) const
{
    for (const auto &[field, item] : reportItems) {
        QString value = shown[field];
        if (item == PayerABN)
            value.remove(u' ');
        if (report.PayerSnapshot[item] != value)
            return true;
    }
    return report.PayerSnapshot[PayerItemCount] != shown[PayerEntryRef];
}

void PayerMaintenance::takeSnapshot(const PayerTexts &shown)
{
    for (const auto &[field, item] : reportItems)
        report.PayerSnapshot[item] = shown[field];
    report.PayerSnapshot[PayerABN].remove(u' ');
    report.PayerSnapshot[PayerItemCount] = shown[PayerEntryRef];
    report.PayerSnapshot[Report::SnapshotCheckedIndex] = QStringLiteral("checked");
}

} // namespace tallyfen
