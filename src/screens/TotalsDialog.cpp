#include "TotalsDialog.h"

#include "DialogButtonRow.h"
#include "ScreenHelp.h"
#include "ReadOnlyLook.h"
#include "empdupe/ReportTotals.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

TotalsDialog::TotalsDialog(const Report &report, QWidget *parent) : QDialog(parent)
{
    addGuideKey(this);
    setWindowTitle(QStringLiteral("Tallyfen - Totals"));
    const ReportTotals totals = ShowReportTotals(report);

    auto *title = new QLabel(QStringLiteral("Totals from All Payees in Report"), this);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPointSize(14);
    title->setFont(titleFont);
    QFont rowFont(QStringLiteral("Tahoma"));
    rowFont.setPointSize(12);

    auto *grid = new QGridLayout;
    // Room between a long heading ("Gross or Attrib") and the next one.
    grid->setHorizontalSpacing(grid->spacing() + fontMetrics().averageCharWidth() * 2);
    auto heading = [&](int row, int column, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
        grid->addWidget(label, row, column);
    };
    auto value = [&](int row, int column, const QString &rowName, const QString &columnName, qint64 number) {
        auto *box = new QLineEdit(QString::number(number), this);
        makeReadOnly(*box);
        // Figures line up by their last digit, as in a ledger.
        box->setAlignment(Qt::AlignRight);
        box->setObjectName(rowName + QLatin1Char('.') + columnName);
        box->setAccessibleName(rowName + QLatin1Char(' ') + columnName);
        box->setMinimumWidth(box->fontMetrics().averageCharWidth() * 13);
        grid->addWidget(box, row, column);
    };
    auto rowLabel = [&](int row, const QString &text) {
        auto *label = new QLabel(text, this);
        label->setFont(rowFont);
        grid->addWidget(label, row, 0);
    };

    int row = 0;
    const QStringList inbColumns = {"Count", "Gross", "Allowances", "Tax", "RFBT", "RESC"};
    for (int column = 0; column < inbColumns.size(); ++column)
        heading(row, column + 1, inbColumns.at(column));
    ++row;
    rowLabel(row, QStringLiteral("INB:"));
    const qint64 inb[] = {totals.inbCount, totals.inbGross, totals.inbAllowances,
                          totals.inbTax,   totals.inbRFBT,  totals.inbRESC};
    for (int column = 0; column < inbColumns.size(); ++column)
        value(row, column + 1, QStringLiteral("INB"), inbColumns.at(column), inb[column]);
    ++row;
    const QStringList etpColumns = {"Count", "Taxable", "Tax Free", "Tax"};
    for (int column = 0; column < etpColumns.size(); ++column)
        heading(row, column + 1, etpColumns.at(column));
    ++row;
    rowLabel(row, QStringLiteral("ETP:"));
    const qint64 etp[] = {totals.etpCount, totals.etpTaxable, totals.etpTaxFree, totals.etpTax};
    for (int column = 0; column < etpColumns.size(); ++column)
        value(row, column + 1, QStringLiteral("ETP"), etpColumns.at(column), etp[column]);
    ++row;
    const QStringList busColumns = {"Count", "Gross or Attrib", "Tax", "RESC"};
    for (int column = 0; column < busColumns.size(); ++column)
        heading(row, column + 1, busColumns.at(column));
    ++row;
    rowLabel(row, QStringLiteral("BUS:"));
    const qint64 bus[] = {totals.busCount, totals.busGross, totals.busTax, totals.busRESC};
    for (int column = 0; column < busColumns.size(); ++column)
        value(row, column + 1, QStringLiteral("BUS"), busColumns.at(column), bus[column]);
    ++row;
    rowLabel(row, QStringLiteral("Total Tax:"));
    value(row, 1, QStringLiteral("Total"), QStringLiteral("Tax"), totals.totalTax());

    auto *buttons = new DialogButtonRow(*this);
    QPushButton *close =
        buttons->addDismissive(QStringLiteral("Close"), QStringLiteral("Click to close this dialog"));
    close->setObjectName(QStringLiteral("close"));
    buttons->setMainButton(close);
    // The boxes only show figures: the window opens on its one button.
    close->setFocus();
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grid);
    if (const QString notice = totals.placeholderNotice(); !notice.isEmpty()) {
        auto *placeholders = new QLabel(notice, this);
        placeholders->setObjectName(QStringLiteral("placeholderNotice"));
        placeholders->setTextFormat(Qt::PlainText);
        placeholders->setWordWrap(true);
        placeholders->setStyleSheet(QStringLiteral("color: #c00000;"));
        layout->addWidget(placeholders);
    }
    layout->addWidget(
        new QLabel(QStringLiteral("Note: Some fields are not shown here, eg  CDEP, Lump Sums etc"), this));
    layout->addWidget(buttons);
}

} // namespace tallyfen
