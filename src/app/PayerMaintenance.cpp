#include "PayerMaintenance.h"

#include "Preferences.h"
#include "common/DamagedOriginal.h"
#include "common/FileLock.h"
#include "common/WriteAccess.h"
#include "model/PayerItems.h"
#include "model/PayerList.h"
#include "model/Report.h"

#include <QCollator>
#include <QDir>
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
    QString reason;
    if (list.write(listPath(), &reason)) {
        preferences.markPayerListSaved();
        return true;
    }
    if (probeWriteAccess(preferences.folder(Preferences::PayerListFolder)) == WriteAccess::Denied)
        dialogs.showMessage(
            QStringLiteral("Sorry1 - you do not seem to have write access to the PayerList Folder as set "
                           "under File > Preferences. Open File > Preferences and select a different "
                           "location."));
    else
        dialogs.showMessage(QStringLiteral("The Payer List could not be saved to %1: %2.")
                                .arg(QDir::toNativeSeparators(listPath()), reason));
    return false;
}

bool PayerMaintenance::reloadForChange(UserDialogs &dialogs)
{
    QString problem;
    const PayerList::ReadResult result = list.load(listPath(), &problem);
    if (result == PayerList::ReadResult::Refused) {
        dialogs.showMessage(problem);
        return false;
    }
    if (!PayerList::isDamaged(result))
        return true;
    if (dialogs.askQuestion(PayerList::damageText(listPath(), result, list.count()) +
                            QStringLiteral("\n\nSaving the Payer List would lose whatever could not be read; "
                                           "a copy of the damaged file is kept beside it.\nDo you want to "
                                           "save it anyway?")) != UserDialogs::Answer::Yes) {
        dialogs.showMessage(QStringLiteral("The Payer List was not changed."));
        return false;
    }
    const QString copy = keepDamagedOriginal(listPath());
    if (copy.isEmpty()) {
        dialogs.showMessage(QStringLiteral("The Payer List was not changed: a copy of the damaged file could "
                                           "not be made beside it."));
        return false;
    }
    dialogs.showMessage(
        QStringLiteral("The damaged Payer List file was kept as %1.").arg(QDir::toNativeSeparators(copy)),
        UserDialogs::Icon::Information);
    return true;
}

void PayerMaintenance::loadForScreen(UserDialogs &dialogs)
{
    report.PayerListEdited() = 0;
    QString problem;
    const PayerList::ReadResult result = list.load(listPath(), &problem);
    if (result == PayerList::ReadResult::Refused)
        dialogs.showMessage(problem);
    else if (result == PayerList::ReadResult::ReadFailure)
        dialogs.showMessage(QStringLiteral(
            "An error has occurred while trying to \nload Payer List data from file  - Ref #1015."));
    else if (result == PayerList::ReadResult::TrailingBytes)
        dialogs.showMessage(PayerList::damageText(listPath(), result, list.count()));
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

static QString notAnExportFile(const QString &path)
{
    return QStringLiteral("%1 is not a Payer List export file, so nothing was imported.\n\nChoose a Payer "
                          "List export file made with Export.")
        .arg(QDir::toNativeSeparators(path));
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
    // The whole file is read before anything changes: only a file whose structure is an export
    // file's (counts that fit the file, texts that decode, keys that are ABN plus branch) is taken.
    QList<std::pair<QString, PayerListEntry>> imported;
    QString problem;
    const auto result = PayerList::readEntries(
        path,
        [&](const QString &key, const PayerListEntry &payer) {
            imported.append({key, payer});
        },
        &problem);
    switch (result) {
    case PayerList::ReadResult::CannotOpen:
        dialogs.showMessage(QStringLiteral(
            "An error has occurred while trying to load \nPayer List data from file - Ref #1016b."));
        return Outcome::Failed;
    case PayerList::ReadResult::Refused:
        dialogs.showMessage(problem);
        return Outcome::Refused;
    case PayerList::ReadResult::ReadFailure:
    case PayerList::ReadResult::TrailingBytes:
        // An empty file says nothing about write access: it is simply not an export file.
        if (QFileInfo(path).size() == 0) {
            dialogs.showMessage(
                QStringLiteral("This file is empty, so it holds no Payers to import.\n\nChoose "
                               "a Payer List export file made with Export."));
            return Outcome::Refused;
        }
        dialogs.showMessage(notAnExportFile(path));
        return Outcome::Refused;
    case PayerList::ReadResult::Read:
        break;
    }
    if (std::any_of(imported.begin(), imported.end(), [](const auto &entry) {
            return entry.first.isEmpty() || entry.first != entry.second.key();
        })) {
        dialogs.showMessage(notAnExportFile(path));
        return Outcome::Refused;
    }
    // The same length limits as the Add and Edit screens, so that no entry carries more than the
    // lodgement file can.
    for (const auto &[key, payer] : imported) {
        const PayerTexts texts = textsOf(payer);
        for (int i = 0; i < PayerEntryFieldCount; ++i) {
            const auto field = PayerEntryField(i);
            if (texts[i].size() > payerEntryMaxLength(field)) {
                dialogs.showMessage(
                    QStringLiteral("%1 holds the Payer %2, whose %3 is longer than %4 characters, so "
                                   "nothing was imported.")
                        .arg(QDir::toNativeSeparators(path), key, QLatin1String(payerEntryFieldName(field)))
                        .arg(payerEntryMaxLength(field)));
                return Outcome::Refused;
            }
        }
    }

    FileLock lock(listPath());
    if (!lock.acquire(dialogs) || !reloadForChange(dialogs))
        return Outcome::Refused;
    for (const auto &[key, payer] : imported) {
        if (list.contains(key) &&
            dialogs.askQuestion(
                key + u' ' + payer.LegalName +
                    QStringLiteral("\n\nThis Payer with this ABN/Branch combination already exists "
                                   "in the Payer List.\r\n\r\nDo you want to replace with the "
                                   "imported Payer."),
                UserDialogs::Buttons::YesNoCancel) != UserDialogs::Answer::Yes)
            continue;
        list.store(key, payer);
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
    FileLock lock(listPath());
    if (!lock.acquire(dialogs) || !reloadForChange(dialogs))
        return Outcome::Refused;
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
    FileLock lock(listPath());
    if (!lock.acquire(dialogs) || !reloadForChange(dialogs))
        return {Outcome::Refused, {}};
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
    FileLock lock(listPath());
    if (!lock.acquire(dialogs) || !reloadForChange(dialogs))
        return {Outcome::Refused, {}};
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
