#pragma once

#include "common/UserDialogs.h"

#include <QList>
#include <QString>

#include <optional>

namespace tallyfen {

class PayeeListModel;
class PayeeListSort;
class ReportDocument;

// The commands of the Payee List and the Payee Data Review that need no screen. Each checks for
// an empty list and for the ticks it needs first, with the system's messages, and refills the
// list when it changed the payees.
class PayeeListActions
{
public:
    PayeeListActions(ReportDocument &document, PayeeListModel &model, PayeeListSort &sort,
                     UserDialogs &dialogs);

    // Edit: the ticked payees in list order, else the highlighted row's payee (-1 for none).
    // Empty after the message when there is nothing to edit.
    QList<qint32> payeesToEdit(int highlightedRow) const;
    // Removes the ticked payees after the question; Done only when they were removed.
    Outcome deleteTicked();
    Outcome checkAll();
    void unCheckAll();
    // A click on the "EMPDUPE file only" box: the box's state afterwards.
    bool toggleEmpdupeFileOnly();
    // The clipboard text of the list in its order, or nothing after the message.
    std::optional<QString> copyText() const;
    // The one ticked payee of Single Payment Summary or Check Payee, or nothing after the message.
    std::optional<qint32> payeeForPaymentSummary() const;
    std::optional<qint32> payeeToCheck() const;

private:
    std::optional<qint32> singleTicked(const QString &noPayees, const QString &noTick,
                                       const QString &manyTicks) const;

    ReportDocument &document;
    PayeeListModel &model;
    PayeeListSort &sort;
    UserDialogs &dialogs;
};

} // namespace tallyfen
