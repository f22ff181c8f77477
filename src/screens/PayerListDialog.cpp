#include "PayerListDialog.h"

#include "AddPayerDialog.h"
#include "DialogButtonRow.h"
#include "EditPayerDialog.h"
#include "WindowSize.h"
#include "common/GroupedABN.h"
#include "model/PayerList.h"

#include <QHeaderView>

#include <algorithm>

#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tallyfen {

PayerListDialog::PayerListDialog(PayerMaintenance &maintenance, const Report &report, UserDialogs &dialogs,
                                 const QString &helpPage, QWidget *parent)
    : QDialog(parent), maintenance(maintenance), report(report), dialogs(dialogs), helpPage(helpPage),
      rows(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Payer List - Select a Payer for this Report"));
    rows->setAccessibleName(QStringLiteral("Payer List"));
    rows->setHeaderLabels({QStringLiteral("Key"), QStringLiteral("Ref"), QStringLiteral("Legal Name"),
                           QStringLiteral("Trading Name"), QStringLiteral("ABN")});
    rows->setRootIsDecorated(false);
    rows->setAllColumnsShowFocus(true);
    rows->setUniformRowHeights(true);
    rows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    rows->setMinimumSize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 14);

    auto *buttons = new DialogButtonRow(*this);
    QPushButton *add = buttons->addButton(QStringLiteral("Add"),
                                          QStringLiteral("Click here to Add a new Payer to the PayerList"));
    QPushButton *remove =
        buttons->addButton(QStringLiteral("Remove"),
                           QStringLiteral("Click here to Remove the selected Payer from the PayerList"));
    QPushButton *edit = buttons->addButton(
        QStringLiteral("Edit"), QStringLiteral("Click here to Edit the details of the selected Payer"));
    QPushButton *exportButton = buttons->addButton(
        QStringLiteral("Export"), QStringLiteral("Click here to Export the PayerList to a file"));
    QPushButton *importButton = buttons->addButton(
        QStringLiteral("Import"), QStringLiteral("Click here to Import a new PayerList from a file"));
    buttons->addHelp(helpPage, dialogs);
    QPushButton *close =
        buttons->addDismissive(QStringLiteral("Close"), QStringLiteral("Click to close this dialog"));
    QPushButton *select = buttons->addAffirmative(
        QStringLiteral("Select for Report"),
        QStringLiteral("Click to close this dialog and set the selected Payer as Payer for this Report"));
    buttons->setMainButton(select);

    connect(add, &QPushButton::clicked, this, &PayerListDialog::onAdd);
    connect(remove, &QPushButton::clicked, this, &PayerListDialog::onRemove);
    connect(edit, &QPushButton::clicked, this, &PayerListDialog::onEdit);
    connect(exportButton, &QPushButton::clicked, this,
            [this] { this->maintenance.exportList(this->dialogs); });
    connect(importButton, &QPushButton::clicked, this, [this] {
        this->maintenance.importList(this->dialogs);
        fill();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(select, &QPushButton::clicked, this, &PayerListDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rows);
    layout->addWidget(buttons);

    maintenance.loadForScreen(dialogs);
    fill();
}

void PayerListDialog::fill()
{
    rows->clear();
    entries = maintenance.rows();
    const int ticked = maintenance.rowToTick(entries);
    for (int i = 0; i < entries.size(); ++i) {
        const PayerListEntry &payer = entries.at(i).payer;
        auto *row = new QTreeWidgetItem(
            rows, {entries.at(i).key, payer.Ref, payer.LegalName, payer.TradingName, groupedABN(payer.ABN)});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, i == ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Every column whole where the display has room for it, the list scrolling sideways where it
    // has not. The widths come from the texts, never from the sections as shown: the last one
    // stretches to the window, which would grow by its own margin at every refill.
    if (!isVisible()) {
        int wanted = rows->frameWidth() * 2 + rows->verticalScrollBar()->sizeHint().width();
        const QAbstractItemView *view = rows;
        for (int column = 0; column < rows->columnCount(); ++column)
            wanted += std::max(view->sizeHintForColumn(column), rows->header()->sectionSizeHint(column));
        const QMargins margins = layout()->contentsMargins();
        resizeWithinScreen(*this, sizeHint().expandedTo({wanted + margins.left() + margins.right(), 0}));
    }
    if (rows->topLevelItemCount() > 0)
        rows->setCurrentItem(rows->topLevelItem(std::max(ticked, 0)));
}

QStringList PayerListDialog::tickedKeys() const
{
    QStringList keys;
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        if (rows->topLevelItem(i)->checkState(0) == Qt::Checked)
            keys.append(rows->topLevelItem(i)->text(0));
    return keys;
}

QString PayerListDialog::tickedFor(PayerMaintenance::Action action)
{
    const QStringList keys = tickedKeys();
    const QString problem =
        PayerMaintenance::selectionProblem(action, rows->topLevelItemCount(), int(keys.size()));
    if (!problem.isEmpty()) {
        dialogs.showMessage(problem);
        return QString();
    }
    return keys.first();
}

void PayerListDialog::onAdd()
{
    if (!maintenance.probe(dialogs))
        return;
    AddPayerDialog add(maintenance, report, dialogs, helpPage, this);
    add.exec();
    fill();
}

void PayerListDialog::onEdit()
{
    const QString key = tickedFor(PayerMaintenance::Action::Edit);
    if (key.isEmpty() || !maintenance.probe(dialogs))
        return;
    const auto shown =
        std::find_if(entries.cbegin(), entries.cend(), [&](const auto &row) { return row.key == key; });
    EditPayerDialog edit(maintenance, key, shown->payer, dialogs, helpPage, this);
    edit.exec();
    fill();
}

void PayerListDialog::onRemove()
{
    const QString key = tickedFor(PayerMaintenance::Action::Remove);
    if (key.isEmpty())
        return;
    maintenance.remove(key, dialogs);
    fill();
}

void PayerListDialog::accept()
{
    const QString key = tickedFor(PayerMaintenance::Action::Select);
    if (key.isEmpty())
        return;
    maintenance.selectForReport(key);
    QDialog::accept();
}

} // namespace tallyfen
