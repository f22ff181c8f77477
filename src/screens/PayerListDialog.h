#pragma once

#include "app/PayerMaintenance.h"

#include <QDialog>

class QTreeWidget;

namespace tallyfen {

class Report;

// The shared Payer List: add, edit, remove, export and import entries, and tick the one that
// becomes the Report's Payer. Space ticks the current row; Enter is "Select for Report".
class PayerListDialog : public QDialog
{
    Q_OBJECT

public:
    PayerListDialog(PayerMaintenance &maintenance, const Report &report, UserDialogs &dialogs,
                    const QString &helpPage, QWidget *parent = nullptr);

    QTreeWidget *list() const { return rows; }

    // Select for Report.
    void accept() override;

private:
    void fill();
    QStringList tickedKeys() const;
    // The one ticked key for an action, or an empty text after the message that refuses it.
    QString tickedFor(PayerMaintenance::Action action);
    void onAdd();
    void onEdit();
    void onRemove();

    PayerMaintenance &maintenance;
    const Report &report;
    UserDialogs &dialogs;
    QString helpPage;
    QTreeWidget *rows;
    QList<PayerMaintenance::Row> entries; // as the rows show them
};

} // namespace tallyfen
