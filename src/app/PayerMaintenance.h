#pragma once

#include "checks/PayerRules.h"
#include "common/GroupedABN.h"
#include "common/UserDialogs.h"
#include "model/PayerListEntry.h"

#include <QList>

namespace tallyfen {

class PayerList;
class Preferences;
class Report;

// What the Payer screens do with the shared Payer List and the Report's Payer: every change is
// preceded by the write-access probe and followed by saving the list. A change is made under
// the list's lock to the list as it is on disk at that moment, so that an entry another program
// or person saved meanwhile is never lost.
class PayerMaintenance
{
public:
    PayerMaintenance(PayerList &list, Preferences &preferences, Report &report);

    QString listPath() const;

    // Proves that the Payer List folder can be written before the list is changed.
    bool probe(UserDialogs &dialogs) const;
    // Writes the whole list to its file and records that a Payer List file exists.
    bool save(UserDialogs &dialogs);
    // Reloads the list from its file when the Payer List screen opens; the list then ticks the
    // Report's Payer until an entry is added or edited on the screen.
    void loadForScreen(UserDialogs &dialogs);

    Outcome exportList(UserDialogs &dialogs);
    Outcome importList(UserDialogs &dialogs);

    // The list screen's rows (sorted by Legal Name) and the row ticked when it is filled.
    struct Row
    {
        QString key;
        PayerListEntry payer;
    };
    QList<Row> rows() const;
    int rowToTick(const QList<Row> &rows) const;

    enum class Action { Remove, Edit, Select };
    // The message that refuses an action for the rows ticked, or an empty text.
    static QString selectionProblem(Action action, int rowCount, int tickedCount);

    Outcome remove(const QString &key, UserDialogs &dialogs);
    void selectForReport(const QString &key);

    // Save of the Add and Edit screens. On refusal the findings name the failing fields (empty
    // when the key is taken) and texts holds the tidied values for the screen to show.
    struct EntryResult
    {
        Outcome outcome = Outcome::Refused;
        Findings findings;
    };
    EntryResult add(PayerTexts &texts, UserDialogs &dialogs);
    EntryResult edit(const QString &key, PayerTexts &texts, UserDialogs &dialogs);

    // The Add and Edit screens' fields for an entry, and for the payer of a loaded EMPDUPE file.
    static PayerTexts textsOf(const PayerListEntry &payer);
    PayerTexts textsFromOriginalEmpdupe() const;

    // The Payer screen: what it shows, its Update, and whether Close must ask first.
    PayerTexts reportPayerTexts() const;
    void updateReportPayer(const PayerTexts &shown);
    bool differsFromSnapshot(const PayerTexts &shown) const;
    void takeSnapshot(const PayerTexts &shown);

private:
    static void setFields(PayerListEntry &payer, const PayerTexts &texts);
    // Called with the lock held: reads the list's file again. A damaged file is saved over only
    // when the user agrees, and then a copy of it is kept.
    bool reloadForChange(UserDialogs &dialogs);

    PayerList &list;
    Preferences &preferences;
    Report &report;
};

} // namespace tallyfen
