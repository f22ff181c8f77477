#include "PayeeListPanel.h"

#include "PayeeListDecoration.h"
#include "checks/PayeeListSort.h"
#include "empdupe/LoadEmpdupeFile.h"
#include "model/Report.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTableView>

namespace tallyfen {

PayeeListPanel::PayeeListPanel(Report &report, PayeeListSort &sort, PayeeListModel::Headings headings,
                               UserDialogs &dialogs, QWidget *parent)
    : QWidget(parent), report(report), sort(sort), dialogs(dialogs), rows(report, sort, headings)
{
    view = new QTableView(this);
    view->setObjectName(QStringLiteral("payees"));
    view->setAccessibleName(QStringLiteral("Payees"));
    auto *decorated = new PayeeListDecoration(this);
    decorated->setSourceModel(&rows);
    view->setModel(decorated);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // Fixed row heights and column widths: nothing is measured row by row, whatever the count.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    QHeaderView *header = view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    // Wide enough for the longest usual value of each column; the tick box needs room too.
    const QFontMetrics metrics = view->fontMetrics();
    const char *const samples[] = {"999999999",           "EMP-000000",     "INB",    "PAPADOPOULOS-WILLIAMS",
                                   "ALEXANDRA-CHARLOTTE", "51 824 753 556", "Checked"};
    // The tick box and the icon of "Error" need room of their own.
    for (int column = 0; column < int(std::size(samples)); ++column)
        header->resizeSection(column, metrics.horizontalAdvance(QLatin1String(samples[column])) +
                                          metrics.height() * (column == 0                              ? 3
                                                              : column == PayeeListSort::CheckedColumn ? 2
                                                                                                       : 1));
    header->setStretchLastSection(true);
    view->installEventFilter(this);
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { rows.clickHeading(column, &this->dialogs); });
    connect(&rows, &QAbstractItemModel::modelReset, this, &PayeeListPanel::showCountsAndOrder);
    connect(view, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { Q_EMIT rowOpened(index.row()); });

    auto box = [this](const QString &name, const QString &tip) {
        auto *line = new QLineEdit(this);
        line->setObjectName(name.toLower());
        line->setReadOnly(true);
        line->setAccessibleName(name);
        line->setToolTip(tip);
        line->setMaximumWidth(line->fontMetrics().averageCharWidth() * 12);
        return line;
    };
    countBox = box(QStringLiteral("Count"), QStringLiteral("Displays total number of Payees"));
    checkedBox =
        box(QStringLiteral("Checked"), QStringLiteral("Displays number of Payees where Checked = Yes"));

    errorsOnly = new QCheckBox(QStringLiteral("Show only payees with errors"), this);
    errorsOnly->setObjectName(QStringLiteral("errorsOnly"));
    errorsOnly->setToolTip(
        QStringLiteral("Tick to list only the Payees where Checked = Error. F8 selects the "
                       "next Payee with an error, Shift+F8 the previous one."));
    connect(errorsOnly, &QCheckBox::toggled, this, [this](bool ticked) {
        rows.setErrorsOnly(ticked, &this->dialogs);
        selectFirstError();
    });
    view->setAccessibleDescription(
        QStringLiteral("F8 selects the next Payee with an error, Shift+F8 the previous one"));
    auto *next = new QShortcut(QKeySequence(Qt::Key_F8), this);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, [this] { goToError(true); });
    auto *previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8), this);
    previous->setContext(Qt::WindowShortcut);
    connect(previous, &QShortcut::activated, this, [this] { goToError(false); });

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view, 0, 0, 1, 5);
    layout->addWidget(new QLabel(QStringLiteral("Count:"), this), 1, 0);
    layout->addWidget(countBox, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Checked:"), this), 1, 2);
    layout->addWidget(checkedBox, 1, 3);
    layout->addWidget(errorsOnly, 1, 4, Qt::AlignRight);
    layout->setColumnStretch(4, 1);
    setTabOrder(view, errorsOnly);
}

int PayeeListPanel::highlightedRow() const
{
    const QModelIndexList selected = view->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void PayeeListPanel::goToError(bool forward)
{
    const int from = highlightedRow() >= 0 ? highlightedRow() : view->currentIndex().row();
    showRow(rows.errorRowFrom(from, forward));
}

void PayeeListPanel::selectFirstError()
{
    showRow(rows.errorRowFrom(-1, true));
}

void PayeeListPanel::showRow(int row)
{
    if (row < 0)
        return;
    view->selectRow(row);
    view->scrollTo(view->model()->index(row, 0));
}

void PayeeListPanel::refill()
{
    rows.refill(&dialogs);
}

void PayeeListPanel::showLoadingNotice()
{
    const QString notice = takeEmpdupeLoadingNotice(report);
    if (!notice.isEmpty())
        dialogs.showMessage(notice);
}

void PayeeListPanel::showCountsAndOrder()
{
    countBox->setText(report.PayeeCountText());
    checkedBox->setText(QString::number(report.CheckedCount()));
    view->horizontalHeader()->setSortIndicator(sort.column(),
                                               sort.ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

bool PayeeListPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex current = view->currentIndex();
        if (key == Qt::Key_Space && current.isValid()) {
            rows.setTicked(current.row(), !rows.isTicked(current.row()));
            return true;
        }
        // Enter opens the row instead of pressing the dialog's default button.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            Q_EMIT rowOpened(current.row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tallyfen
