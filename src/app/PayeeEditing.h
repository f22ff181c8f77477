#pragma once

#include "checks/PayeeRules.h"
#include "common/HeldMessages.h"
#include "common/UserDialogs.h"
#include "model/Payee.h"

#include <QHash>
#include <QString>

namespace tallyfen {

class Report;

// One opening of an INB, ETP or BUS payee screen: the record it starts from, DialogIgnoreState,
// and the Save sequence, which checks the typed payee with the rule set of its type and stores
// it in the Report when everything passes.
class PayeeEditing
{
public:
    // A new payee of the type ("INB", "ETP" or "BUS") from the given origin, offered the next
    // Payee ID and preset as an original payment summary; an INB or BUS payee paid for the
    // Report's whole year, an INB payee for salary or wages.
    PayeeEditing(Report &report, const QString &payeeType, const QString &dataSource);
    // A payee the Report holds, edited under its own Payee ID.
    PayeeEditing(Report &report, const Payee &stored);

    bool isNew() const { return newPayee; }
    const QString &payeeType() const { return type; }
    int reportYear() const;
    // What the screen shows first: the record, and the Payee ID as text (the offered ID of a new
    // payee can lie beyond a stored number at the top of the range).
    const Payee &record() const { return start; }
    QString payeeIDText() const;
    // The texts the screen shows, by field name: numbers in decimal (a new payee's amounts
    // empty, for the user to fill), a postcode below 1000 in four digits, the blank FBT
    // exemption as "-".
    QHash<QString, QString> shownTexts() const;
    // The typed texts over the record the screen started from: text fields as typed, number
    // fields as texts for the rules to read. Fields without a text keep their values.
    PayeeEntry typedEntry(const QHash<QString, QString> &texts) const;
    // The INB Lump Sum E accrual boxes are labelled with the two years before the Report year.
    QString accrualYearLabel1() const;
    QString accrualYearLabel2() const;

    // "Yes" while the payee's warnings are accepted on this opening; the "Ignore Warnings" box
    // shows ticked from the start when it begins as "Yes".
    const QString &DialogIgnoreState() const { return ignoreState; }
    bool warningsAccepted() const { return ignoreState == u"Yes"; }
    // A click on "Ignore Warnings".
    void toggleIgnoreWarnings();

    struct Verdict
    {
        PayeeCheck check;
        int errors = 0;
        int warnings = 0; // 0 when the warnings are accepted
        // The "Ignore Warnings" box and its marker become visible.
        bool showIgnoreWarnings = false;
        // The ABN message and the plausibility messages the rules met, for store() to show once
        // the screen has marked the fields.
        QList<HeldMessages::Message> notices;
        bool passes() const { return errors + warnings == 0; }
    };
    // Save, first half: runs the rule set in its screen form. The ABN message and, unless the
    // warnings are accepted, the plausibility messages are kept in the verdict's notices.
    Verdict check(const PayeeEntry &typed, bool ignoreWarningsTicked, UserDialogs &dialogs);
    // Save, second half, once the screen shows the markers: shows the notices, then asks for
    // corrections, or refuses a new payee's Payee ID, or stores the payee. True when the payee
    // was stored.
    bool store(const Verdict &verdict, UserDialogs &dialogs);

    static const QString correctionsMessage;
    // Asked with Save, Discard and Cancel when a screen with typed changes is closed.
    static const QString unsavedChangesQuestion;

private:
    Report &report;
    QString type;
    Payee start;
    bool newPayee;
    QString ignoreState;
};

// The record a payee screen stores for a payee that passed: the fields of its own type from the
// tidied record, every field of the other types cleared.
Payee storedPayeeRecord(const Payee &tidied, int reportYear);

} // namespace tallyfen
