#include "InbPayeeScreen.h"

#include "EntryForm.h"
#include "PayeeFieldTables.h"
#include "app/PayeeEditing.h"
#include "app/Preferences.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tallyfen {

namespace {

// The preferences' lists offer only the names that are filled in.
QStringList filled(const std::array<QString, Preferences::ListSize> &names)
{
    QStringList list;
    for (const QString &name : names) {
        if (!name.isEmpty())
            list.append(name);
    }
    return list;
}

const QStringList nilFields = {QStringLiteral("RFBT"), QStringLiteral("RESC"),
                               QStringLiteral("ExemptForeignIncome"), QStringLiteral("WorkplaceGiving"),
                               QStringLiteral("AnnuityDeductible")};

} // namespace

InbPayeeScreen::InbPayeeScreen(PayeeEditing &editing, const Preferences &preferences, UserDialogs &dialogs,
                               QWidget *parent)
    : PayeeScreen(editing,
                  inbFieldTable(editing.reportYear(), filled(preferences.allowances()),
                                filled(preferences.organisations())),
                  {QStringLiteral("Tallyfen - Individual Non Business (INB)"), defaultIgnoreWarningsHelp},
                  preferences.helpPage(), dialogs, parent)
{
    QWidget *other = form().group(otherNilGroupTitle);
    auto *allZero = new QPushButton(QStringLiteral("All Zero"), other);
    allZero->setToolTip(QStringLiteral("Click to populate all fields to the left with 0"));
    auto *grid = qobject_cast<QGridLayout *>(other->layout());
    grid->addWidget(allZero, grid->rowCount(), 1, Qt::AlignLeft);
    setTabOrder(form().input(nilFields.last()), allZero);
    connect(allZero, &QPushButton::clicked, this, [this] {
        for (const QString &name : nilFields)
            qobject_cast<QLineEdit *>(form().input(name))->setText(QStringLiteral("0"));
    });
}

} // namespace tallyfen
