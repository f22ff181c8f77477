#include "FileReferenceDialog.h"

#include "WindowSize.h"

#include "DialogButtonRow.h"
#include "EntryBinding.h"
#include "EntryForm.h"
#include "EntryMarker.h"
#include "ScreenHelp.h"
#include "checks/FieldRules.h"
#include "common/UserDialogs.h"
#include "model/Report.h"

#include <QVBoxLayout>

namespace tallyfen {

namespace {

const QString fieldName = QStringLiteral("FileReference");

// The EMPDUPE file keeps 16 characters of the reference; a little more shows what was typed.
const QList<EntryGroup> fields = {{QString(),
                                   {{fieldName,
                                     QStringLiteral("File Reference:"),
                                     QStringLiteral("Enter an optional File Reference for this Report"),
                                     EntryField::Kind::Text,
                                     24,
                                     {}}}}};

} // namespace

FileReferenceDialog::FileReferenceDialog(Report &report, UserDialogs &dialogs, QWidget *parent)
    : QDialog(parent), report(report), dialogs(dialogs), form(new EntryForm(fields, this))
{
    addGuideKey(this);
    setWindowTitle(QStringLiteral("Tallyfen - File Reference"));
    makeRoomForTitle(*this);
    EntryBinding(*form).load({{fieldName, report.FileReference()}});
    auto *buttons = new DialogButtonRow(*this);
    buttons->addOk();
    buttons->addCancel();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(form);
    layout->addSpacing(layout->spacing());
    layout->addWidget(buttons);
}

void FileReferenceDialog::accept()
{
    QString tidied;
    if (!fileReferenceRule(EntryBinding(*form).gather().value(fieldName), &tidied)) {
        form->marker(fieldName)->showError(fileReferenceMessage);
        dialogs.showMessage(fileReferenceMessage);
        return;
    }
    form->clearMarkers();
    report.FileReference() = tidied;
    QDialog::accept();
}

} // namespace tallyfen
