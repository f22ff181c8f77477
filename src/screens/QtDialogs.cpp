#include "QtDialogs.h"

#include "ScreenHelp.h"
#include "app/ApplicationIdentity.h"
#include "app/Guide.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace tallyfen {

static QMessageBox::Icon boxIcon(UserDialogs::Icon icon)
{
    return icon == UserDialogs::Icon::Information ? QMessageBox::Information : QMessageBox::Warning;
}

// Messages quote names and lines read from files; "<b>x</b>" in a payee's name is text, not markup.
// Their line ends are the Windows pair, of which a screen reader would read the carriage return.
static void showAsPlainText(QMessageBox &box)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(box.text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// A message that sends the user to Help offers it on the box itself, when the guide is there.
static bool pointsToHelp(const QString &text)
{
    return (text.contains(QLatin1String("See Help")) || text.contains(QLatin1String("Consult Help"))) &&
           !Guide::installedFolder().isEmpty();
}

void QtDialogs::showMessage(const QString &text, Icon icon)
{
    const bool help = pointsToHelp(text);
    QMessageBox box(boxIcon(icon), programName(), text, QMessageBox::Ok, parent);
    if (help)
        box.addButton(QMessageBox::Help);
    showAsPlainText(box);
    if (box.exec() != QMessageBox::Help)
        return;
    QWidget *screen = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : parent;
    if (screen)
        openGuide(screen, seeHelpSection, QString(), *this);
}

UserDialogs::Answer QtDialogs::askQuestion(const QString &text, Buttons buttons, Icon icon)
{
    QMessageBox::StandardButtons choice = QMessageBox::Yes | QMessageBox::No;
    if (buttons == Buttons::YesNoCancel)
        choice |= QMessageBox::Cancel;
    else if (buttons == Buttons::SaveDiscardCancel)
        choice = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    QMessageBox box(boxIcon(icon), programName(), text, choice, parent);
    showAsPlainText(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
    case QMessageBox::Save:
        return Answer::Yes;
    case QMessageBox::No:
    case QMessageBox::Discard:
        return Answer::No;
    default:
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

QStringList QtDialogs::nameFilters(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString name = parts.at(i).trimmed();
        if (name.isEmpty())
            break;
        const QString patterns = QString(parts.at(i + 1)).replace(u';', u' ');
        filters.append(name.contains(u'(') ? name : QStringLiteral("%1 (%2)").arg(name, patterns));
    }
    return filters;
}

QString QtDialogs::runFileDialog(const FileBox &box, bool saving)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving || !box.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!box.title.isEmpty())
        dialog.setWindowTitle(box.title);
    dialog.setNameFilters(nameFilters(box.filter));
    QString suffix = box.defaultExtension;
    dialog.setDefaultSuffix(suffix.remove(QStringLiteral("*.")).remove(u'.'));
    if (!box.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!box.startFolder.isEmpty())
        dialog.setDirectory(box.startFolder);
    if (!box.proposedName.isEmpty())
        dialog.selectFile(box.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString QtDialogs::openFileName(const FileBox &box)
{
    return runFileDialog(box, false);
}

QString QtDialogs::saveFileName(const FileBox &box)
{
    return runFileDialog(box, true);
}

QString QtDialogs::folderName(const QString &caption, const QString &startFolder)
{
    return QFileDialog::getExistingDirectory(parent, caption, startFolder);
}

} // namespace tallyfen
