#include "EmpdupeFindingsDialog.h"

#include "DialogButtonRow.h"
#include "EmpdupeFindingsModel.h"
#include "ScreenHelp.h"
#include "WindowSize.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyfen {

namespace {

QString summaryText(const ValidatedFile &file)
{
    const QList<EmpdupeFinding> &findings = file.validation.findings;
    if (findings.isEmpty())
        return QStringLiteral("No findings in %1 records.").arg(file.validation.records);
    const auto errors = std::count_if(findings.begin(), findings.end(), [](const EmpdupeFinding &f) {
        return f.severity == EmpdupeFinding::Severity::Error;
    });
    return QStringLiteral("Errors: %1. Warnings: %2. Records: %3.")
        .arg(errors)
        .arg(findings.size() - errors)
        .arg(file.validation.records);
}

} // namespace

EmpdupeFindingsDialog::EmpdupeFindingsDialog(const ValidatedFile &file, UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), findings(file.validation.findings)
{
    addGuideKey(this);
    setWindowTitle(QStringLiteral("Validate an EMPDUPE file"));
    auto *layout = new QVBoxLayout(this);

    auto *fileLabel = new QLabel(QStringLiteral("File: ") + QDir::toNativeSeparators(file.path), this);
    fileLabel->setTextFormat(Qt::PlainText);
    fileLabel->setWordWrap(true);
    fileLabel->setToolTip(file.path);
    layout->addWidget(fileLabel);
    auto *summary = new QLabel(summaryText(file), this);
    summary->setTextFormat(Qt::PlainText);
    summary->setObjectName(QStringLiteral("summary"));
    layout->addWidget(summary);

    auto *model = new EmpdupeFindingsModel(findings, this);
    auto *sorted = new QSortFilterProxyModel(this);
    sorted->setSourceModel(model);
    sorted->setSortRole(EmpdupeFindingsModel::SortRole);
    view = new QTableView(this);
    view->setObjectName(QStringLiteral("findings"));
    view->setAccessibleName(QStringLiteral("Findings"));
    view->setModel(sorted);
    view->setSortingEnabled(true);
    view->sortByColumn(EmpdupeFindingsModel::Record, Qt::AscendingOrder);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->resizeColumnsToContents();
    layout->addWidget(view, 1);

    auto *buttons = new DialogButtonRow(*this);
    copy = buttons->addButton(QStringLiteral("Copy"), QStringLiteral("Copy the findings to the clipboard"));
    save = buttons->addButton(QStringLiteral("Save"), QStringLiteral("Save the findings in a text file"));
    close = buttons->addDismissive(QStringLiteral("Close"), QStringLiteral("Close this window"));
    buttons->setMainButton(close);
    layout->addWidget(buttons);
    copy->setEnabled(!findings.isEmpty());
    save->setEnabled(!findings.isEmpty());

    connect(copy, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(findingsText(findings)); });
    connect(save, &QPushButton::clicked, this, [this, &dialogs] { SaveEmpdupeFindings(findings, dialogs); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    resizeWithinScreen(*this, {900, 480});
}

} // namespace tallyfen
