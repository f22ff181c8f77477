#include "PreferencesDialog.h"

#include "DialogButtonRow.h"

#include "FolderPathBox.h"
#include "NameListDialog.h"
#include "ScreenHelp.h"
#include "model/PayerList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyfen {

namespace {

struct FolderRow
{
    const char *label;
    const char *browseTip;
};

const FolderRow folderRows[Preferences::FolderCount] = {
    {QT_TRANSLATE_NOOP("tallyfen::PreferencesDialog", "Report files:"),
     QT_TRANSLATE_NOOP("tallyfen::PreferencesDialog", "Click to select a folder for storing Report files")},
    {QT_TRANSLATE_NOOP("tallyfen::PreferencesDialog", "EMPDUPE.A01 files:"),
     QT_TRANSLATE_NOOP("tallyfen::PreferencesDialog",
                       "Click to select a folder for saving EMPDUPE.A01 files")},
    {QT_TRANSLATE_NOOP("tallyfen::PreferencesDialog", "PayerList file:"),
     QT_TRANSLATE_NOOP("tallyfen::PreferencesDialog", "Click to select a folder for the PayerList file")},
    {QT_TRANSLATE_NOOP("tallyfen::PreferencesDialog", "Payment Summaries:"),
     QT_TRANSLATE_NOOP("tallyfen::PreferencesDialog",
                       "Click to select a folder for saving Payment Summaries")},
};

} // namespace

PreferencesDialog::PreferencesDialog(Preferences &preferences, UserDialogs &dialogs, PayerList *payerList,
                                     std::function<void()> openHelp, QWidget *parent)
    : QDialog(parent), preferences(preferences), dialogs(dialogs), payerList(payerList),
      openHelp(std::move(openHelp))
{
    setWindowTitle(tr("Tallyfen - Preferences"));
    auto *layout = new QVBoxLayout(this);

    auto *folders = new QGroupBox(tr("Default folders"), this);
    auto *grid = new QGridLayout(folders);
    for (int i = 0; i < Preferences::FolderCount; ++i) {
        const auto which = Preferences::Folder(i);
        auto *box = new FolderPathBox(folders);
        folderBoxes[i] = box;
        const QString labelText = tr(folderRows[i].label);
        auto *label = new QLabel(labelText, folders);
        label->setBuddy(box);
        box->setAccessibleName(labelText.chopped(1));
        auto *browseButton = new QPushButton(tr("Browse %1").arg(i + 1), folders);
        browseButton->setToolTip(tr(folderRows[i].browseTip));
        connect(browseButton, &QPushButton::clicked, this, [this, which] { browse(which); });
        grid->addWidget(label, i, 0);
        grid->addWidget(box, i, 1);
        grid->addWidget(browseButton, i, 2);
        // The paths are only shown: the first stop is the first thing that can be changed.
        if (i == 0)
            browseButton->setFocus();
        box->setPath(preferences.folder(which));
    }
    grid->setColumnStretch(1, 1);
    layout->addWidget(folders);

    auto *options = new QGroupBox(tr("Options"), this);
    auto *optionsLayout = new QVBoxLayout(options);
    checkUpdatesBox = new QCheckBox(tr("Check for updates when Tallyfen starts"), options);
    checkUpdatesBox->setToolTip(tr("Tick to look for a newer version of Tallyfen each time it starts"));
    printZeroBox = new QCheckBox(tr("Print zero amounts on Payment Summaries"), options);
    printZeroBox->setToolTip(
        tr("Tick to print amounts of 0 on Payment Summaries, untick to leave them blank"));
    optionsLayout->addWidget(checkUpdatesBox);
    optionsLayout->addWidget(printZeroBox);
    layout->addWidget(options);
    preferences.settleTickBoxes();
    showTickBoxes();
    connect(checkUpdatesBox, &QCheckBox::clicked, this, [this] {
        this->preferences.toggleCheckUpdates();
        showTickBoxes();
    });
    connect(printZeroBox, &QCheckBox::clicked, this, [this] {
        this->preferences.togglePrintZero();
        showTickBoxes();
    });

    auto *lists = new QGroupBox(tr("Frequently used names on the INB Payee screen"), this);
    auto *listsLayout = new QHBoxLayout(lists);
    auto *allowances = new QPushButton(tr("Allowances"), lists);
    allowances->setToolTip(tr("Click to edit the list of frequently used Allowance names"));
    connect(allowances, &QPushButton::clicked, this, [this] { editNames(true); });
    auto *organisations = new QPushButton(tr("Organisations"), lists);
    organisations->setToolTip(
        tr("Click to edit the list of frequently used Union or Professional Association "
           "names"));
    connect(organisations, &QPushButton::clicked, this, [this] { editNames(false); });
    listsLayout->addWidget(allowances);
    listsLayout->addWidget(organisations);
    listsLayout->addStretch();
    layout->addWidget(lists);

    auto *buttons = new DialogButtonRow(*this);
    QPushButton *help = buttons->addHelpButton();
    addHelpKey(help);
    connect(help, &QPushButton::clicked, this, [this] {
        if (this->openHelp)
            this->openHelp();
    });
    buttons->addOk();
    buttons->addCancel();
    layout->addWidget(buttons);
}

bool PreferencesDialog::offerOnFirstRun(Preferences &preferences, UserDialogs &dialogs, PayerList *payerList,
                                        std::function<void()> openHelp, QWidget *parent)
{
    if (!preferences.askFirstRun(dialogs))
        return false;
    PreferencesDialog screen(preferences, dialogs, payerList, std::move(openHelp), parent);
    screen.exec();
    return true;
}

void PreferencesDialog::accept()
{
    // A folder that cannot be written keeps the screen open, nothing written.
    if (preferences.accept(dialogs))
        QDialog::accept();
}

void PreferencesDialog::browse(Preferences::Folder which)
{
    const Preferences::BrowseResult result = preferences.browse(which, dialogs);
    if (result == Preferences::BrowseResult::Unchanged)
        return;
    folderBoxes[which]->setPath(preferences.folder(which));
    if (result == Preferences::BrowseResult::ChangedToExistingPayerList && payerList &&
        payerList->load(preferences.folder(which) + u'/' + PayerList::fileName) ==
            PayerList::ReadResult::ReadFailure)
        dialogs.showMessage(QStringLiteral(
            "An error has occurred while trying to \nload Payer List data from file  - Ref #1015."));
}

void PreferencesDialog::showTickBoxes()
{
    checkUpdatesBox->setChecked(preferences.checkForUpdates());
    printZeroBox->setChecked(preferences.printZeroes());
}

void PreferencesDialog::editNames(bool allowances)
{
    NameListDialog screen(allowances ? NameListDialog::Kind::Allowances : NameListDialog::Kind::Organisations,
                          preferences, dialogs, this);
    screen.exec();
}

} // namespace tallyfen
