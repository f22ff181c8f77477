#include "common/UserDialogs.h"
#include "model/Report.h"
#include "screens/DialogButtonRow.h"
#include "screens/EntryBinding.h"
#include "screens/EntryForm.h"
#include "screens/EntryMarker.h"
#include "screens/FileReferenceDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace tallyfen;

namespace {

using Kind = EntryField::Kind;

// A little of every kind, in two columns, as a payee screen has them.
const QList<EntryGroup> sampleTable = {
    {QStringLiteral("Payee"),
     {{QStringLiteral("Surname"),
       QStringLiteral("Surname:"),
       QStringLiteral("Enter the Surname of the Payee"),
       Kind::Text,
       0,
       {}},
      {QStringLiteral("DataSource"),
       QStringLiteral("Data Source:"),
       QStringLiteral("Where the payee came from"),
       Kind::ReadOnly,
       10,
       {}},
      {QStringLiteral("Dob"),
       QStringLiteral("Date of Birth:"),
       QStringLiteral("For Date of Birth, choose Day number from dropdown list"),
       Kind::DateParts,
       0,
       {QStringLiteral("0000"), QStringLiteral("2019"), QStringLiteral("2018")}},
      {QStringLiteral("Start"),
       QStringLiteral("Payment Start Date:"),
       QStringLiteral("For Payment Start Date, choose Day number from dropdown list"),
       Kind::DateParts,
       0,
       {QStringLiteral("2023"), QStringLiteral("2024")}}}},
    {QStringLiteral("Address"),
     {{QStringLiteral("Contact"),
       QStringLiteral("Contact Name:\n(Authorised Signatory)"),
       QStringLiteral("Enter the name of a contact person"),
       Kind::Text,
       20,
       {}},
      {QStringLiteral("State"),
       QStringLiteral("State:"),
       QStringLiteral("Choose the state"),
       Kind::Choice,
       4,
       {QStringLiteral("NSW"), QStringLiteral("VIC"), QStringLiteral("OTH")}}},
     0},
    {QStringLiteral("Amounts"),
     {{QStringLiteral("Gross"),
       QStringLiteral("Gross Payments:"),
       QStringLiteral("Enter Payee's Gross (whole dollars only)"),
       Kind::Amount,
       9,
       {}},
      {QStringLiteral("Allowance1Name"),
       QStringLiteral("Allowance 1:"),
       QStringLiteral("Select or enter Allowance Name"),
       Kind::EditableChoice,
       0,
       {QStringLiteral("Car"), QStringLiteral("Tools")}},
      {QStringLiteral("IgnoreWarnings"),
       QStringLiteral("Ignore Warnings"),
       QStringLiteral("Accept the warnings"),
       Kind::Tick,
       0,
       {}}},
     1}};

const QStringList inputOrder = {"Surname",  "DataSource",     "DobDay",        "DobMonth", "DobYear",
                                "StartDay", "StartMonth",     "StartYear",     "Contact",  "State",
                                "Gross",    "Allowance1Name", "IgnoreWarnings"};

// The input that has the focus: an editable list rather than the text box inside it.
QWidget *focusedInput()
{
    QWidget *focused = QApplication::focusWidget();
    if (qobject_cast<QComboBox *>(focused->parentWidget()))
        return focused->parentWidget();
    return focused;
}

QComboBox *combo(EntryForm &form, const char *name)
{
    return qobject_cast<QComboBox *>(form.input(QString::fromLatin1(name)));
}

} // namespace

class TestEntryForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inputsAreNamedAndExplained_data();
    void inputsAreNamedAndExplained();
    void tabOrderFollowsTheTable();
    void groupsStandInColumns();
    void datePartsOfferTheirLists();
    void bindingKeepsWhatWasTyped();
    void markersShowWhatFailed();
    void groupMarker();
    void buttonRowKeys();
    void buttonRowFollowsTheDesktop();
    void fileReferenceDialog();
};

void TestEntryForm::inputsAreNamedAndExplained_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("className");
    QTest::newRow("text") << "Surname"
                          << "Surname"
                          << "Enter the Surname of the Payee"
                          << "QLineEdit";
    QTest::newRow("read-only") << "DataSource"
                               << "Data Source"
                               << "Where the payee came from"
                               << "QLineEdit";
    QTest::newRow("day") << "DobDay"
                         << "Date of Birth day"
                         << "For Date of Birth, choose Day number from dropdown list"
                         << "QComboBox";
    QTest::newRow("month") << "DobMonth"
                           << "Date of Birth month"
                           << "For Date of Birth, choose Month number from dropdown list"
                           << "QComboBox";
    QTest::newRow("year") << "StartYear"
                          << "Payment Start Date year"
                          << "For Payment Start Date, choose Year number from dropdown list"
                          << "QComboBox";
    QTest::newRow("label of two lines") << "Contact"
                                        << "Contact Name (Authorised Signatory)"
                                        << "Enter the name of a contact person"
                                        << "QLineEdit";
    QTest::newRow("choice") << "State"
                            << "State"
                            << "Choose the state"
                            << "QComboBox";
    QTest::newRow("amount") << "Gross"
                            << "Gross Payments"
                            << "Enter Payee's Gross (whole dollars only)"
                            << "QLineEdit";
    QTest::newRow("editable choice") << "Allowance1Name"
                                     << "Allowance 1"
                                     << "Select or enter Allowance Name"
                                     << "QComboBox";
    QTest::newRow("tick") << "IgnoreWarnings"
                          << "Ignore Warnings"
                          << "Accept the warnings"
                          << "QCheckBox";
}

void TestEntryForm::inputsAreNamedAndExplained()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, toolTip);
    QFETCH(QString, className);
    EntryForm form(sampleTable);
    QWidget *input = form.findChild<QWidget *>(name);
    QVERIFY(input);
    QCOMPARE(form.input(name), input);
    QCOMPARE(input->accessibleName(), accessibleName);
    QCOMPARE(input->toolTip(), toolTip);
    QCOMPARE(input->metaObject()->className(), className);
    QVERIFY(form.marker(name));
    QVERIFY(!form.marker(name)->isVisible());
    // A label leads to its input, so that its mnemonic and a screen reader find it.
    if (className != QLatin1String("QCheckBox") && !name.endsWith(QLatin1String("Month")) &&
        !name.endsWith(QLatin1String("Year"))) {
        bool labelled = false;
        for (QLabel *label : form.findChildren<QLabel *>())
            labelled = labelled || label->buddy() == input;
        QVERIFY(labelled);
    }
}

void TestEntryForm::tabOrderFollowsTheTable()
{
    EntryForm form(sampleTable);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.input(inputOrder.first())->setFocus();
    for (const QString &next : inputOrder.mid(1)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedInput()->objectName(), next);
    }
}

void TestEntryForm::groupsStandInColumns()
{
    EntryForm form(sampleTable);
    form.show();
    QGroupBox *payee = nullptr, *address = nullptr, *amounts = nullptr;
    for (QGroupBox *box : form.findChildren<QGroupBox *>()) {
        if (box->title() == QLatin1String("Payee"))
            payee = box;
        else if (box->title() == QLatin1String("Address"))
            address = box;
        else if (box->title() == QLatin1String("Amounts"))
            amounts = box;
    }
    QVERIFY(payee && address && amounts);
    QCOMPARE(address->x(), payee->x());
    QVERIFY(address->y() >= payee->geometry().bottom());
    QVERIFY(amounts->x() >= payee->geometry().right());
}

void TestEntryForm::datePartsOfferTheirLists()
{
    EntryForm form(sampleTable);
    // A date of birth may have unknown parts; a period date may not.
    QCOMPARE(combo(form, "DobDay")->itemText(0), QStringLiteral("00"));
    QCOMPARE(combo(form, "DobDay")->count(), 32);
    QCOMPARE(combo(form, "DobMonth")->itemText(0), QStringLiteral("00"));
    QCOMPARE(combo(form, "DobMonth")->count(), 13);
    QCOMPARE(combo(form, "DobYear")->itemText(0), QStringLiteral("0000"));
    QCOMPARE(combo(form, "StartDay")->itemText(0), QStringLiteral("01"));
    QCOMPARE(combo(form, "StartDay")->itemText(30), QStringLiteral("31"));
    QCOMPARE(combo(form, "StartMonth")->count(), 12);
    QCOMPARE(combo(form, "StartYear")->count(), 2);
    QVERIFY(combo(form, "StartDay")->isEditable());
    QVERIFY(!combo(form, "State")->isEditable());
    // The three parts of a date share one marker.
    QCOMPARE(form.marker(QStringLiteral("DobDay")), form.marker(QStringLiteral("DobYear")));
    QCOMPARE(form.marker(QStringLiteral("DobDay"))->subject(), QStringLiteral("Date of Birth"));
}

void TestEntryForm::bindingKeepsWhatWasTyped()
{
    EntryForm form(sampleTable);
    const EntryBinding binding(form);
    const EntryTexts record = {
        {"Surname", "O'Brien"},   {"DataSource", "Import"}, {"DobDay", "7"},      {"DobMonth", "00"},
        {"DobYear", "1899"},      {"StartDay", "01"},       {"StartMonth", "07"}, {"StartYear", "2023"},
        {"Contact", "Ann Lee"},   {"State", "VIC"},         {"Gross", "$1,200"},  {"Allowance1Name", "Meals"},
        {"IgnoreWarnings", "Yes"}};
    binding.load(record);
    QCOMPARE(binding.gather(), record);

    // What a user types comes back as typed, spaces and all.
    auto *gross = qobject_cast<QLineEdit *>(form.input(QStringLiteral("Gross")));
    gross->clear();
    QTest::keyClicks(gross, QStringLiteral(" 12 000 "));
    QTest::keyClicks(combo(form, "DobYear")->lineEdit(), QStringLiteral("x"));
    QCOMPARE(binding.gather().value(QStringLiteral("Gross")), QStringLiteral(" 12 000 "));
    QCOMPARE(binding.gather().value(QStringLiteral("DobYear")), QStringLiteral("1899x"));
    // Typing never adds to a list of choices.
    QTest::keyClick(combo(form, "DobYear")->lineEdit(), Qt::Key_Return);
    QCOMPARE(combo(form, "DobYear")->count(), 3);

    // Fields a record lacks are emptied; a fixed choice outside its list shows none chosen.
    binding.load({{"State", "XX"}});
    const EntryTexts empty = binding.gather();
    QCOMPARE(empty.value(QStringLiteral("State")), QString());
    QCOMPARE(empty.value(QStringLiteral("Surname")), QString());
    QCOMPARE(empty.value(QStringLiteral("IgnoreWarnings")), QString());
    QCOMPARE(empty.size(), inputOrder.size());
}

void TestEntryForm::markersShowWhatFailed()
{
    EntryForm form(sampleTable);
    form.show();
    form.showFindings({{"Surname", Finding::Severity::Error, QString()},
                       {"DobYear", Finding::Severity::Warning, QStringLiteral("Born before 1900")},
                       {"DobDay", Finding::Severity::Error, QString()},
                       {"Gross", Finding::Severity::InvalidAmount, QString()},
                       {"NoSuchField", Finding::Severity::Error, QString()}});
    EntryMarker *surname = form.marker(QStringLiteral("Surname"));
    QVERIFY(surname->isVisible());
    QCOMPARE(surname->text(), QStringLiteral("E"));
    QCOMPARE(surname->accessibleName(), QStringLiteral("Error: Surname"));
    // An error and a warning on one date show the error.
    EntryMarker *dob = form.marker(QStringLiteral("DobMonth"));
    QCOMPARE(dob->state(), EntryMarker::State::Error);
    QCOMPARE(dob->accessibleName(), QStringLiteral("Error: Date of Birth"));
    EntryMarker *gross = form.marker(QStringLiteral("Gross"));
    QCOMPARE(gross->text(), QStringLiteral("W"));
    QCOMPARE(gross->accessibleName(), QStringLiteral("Warning: Gross Payments"));
    QVERIFY(!form.marker(QStringLiteral("State"))->isVisible());
    // The marker stands beside its own field.
    QWidget *input = form.input(QStringLiteral("Surname"));
    const QPoint inputCentre = input->mapTo(&form, input->rect().center());
    const QPoint markerCentre = surname->mapTo(&form, surname->rect().center());
    QVERIFY(qAbs(inputCentre.y() - markerCentre.y()) < input->height() / 2);
    QVERIFY(markerCentre.x() > inputCentre.x());
    // Every marker stands at the same distance from its field, whatever the field's width, and
    // the fields of a group share one left edge.
    QSet<int> gaps;
    QMap<QWidget *, QSet<int>> leftEdges;
    for (const EntryField &field : form.fields()) {
        if (field.kind == EntryField::Kind::Tick)
            continue;
        const QStringList names = field.inputNames();
        QWidget *last = form.input(names.last());
        EntryMarker *marker = form.marker(names.first());
        gaps.insert(marker->mapTo(&form, QPoint(0, 0)).x() -
                    last->mapTo(&form, QPoint(last->width(), 0)).x());
        QWidget *first = form.input(names.first());
        QWidget *group = first->parentWidget();
        while (!qobject_cast<QGroupBox *>(group) && group->parentWidget() != &form)
            group = group->parentWidget();
        if (!field.besidePrevious)
            leftEdges[group].insert(first->mapTo(&form, QPoint(0, 0)).x());
    }
    QCOMPARE(gaps.size(), 1);
    for (const QSet<int> &edges : leftEdges)
        QCOMPARE(edges.size(), 1);

    // The next round starts clean.
    form.showFindings({{"DobYear", Finding::Severity::Warning, QStringLiteral("Born before 1900")}});
    QVERIFY(!surname->isVisible());
    QCOMPARE(dob->state(), EntryMarker::State::Warning);
    QCOMPARE(dob->toolTip(), QStringLiteral("Date of Birth: Born before 1900"));
    QCOMPARE(dob->accessibleDescription(), QStringLiteral("Date of Birth: Born before 1900"));
    form.clearMarkers();
    QVERIFY(!dob->isVisible());
}

void TestEntryForm::groupMarker()
{
    QWidget screen;
    auto *form = new EntryForm(sampleTable, &screen);
    EntryMarker *check =
        form->addMarker(QStringLiteral("AmountValidation"), QStringLiteral("Amount Validation"), &screen);
    const QString help =
        QStringLiteral("Indicates one of the amount fields is 999999, which may indicate an error "
                       "on import. Fix amount or choose Ignore Warnings.");
    check->setHelp(help);
    form->showFindings({{Finding::AmountValidation, Finding::Severity::Warning, QString()}});
    QCOMPARE(check->state(), EntryMarker::State::Warning);
    QCOMPARE(check->accessibleName(), QStringLiteral("Warning: Amount Validation"));
    QCOMPARE(check->toolTip(), help);
    form->clearMarkers();
    QCOMPARE(check->state(), EntryMarker::State::Clear);
}

void TestEntryForm::buttonRowKeys()
{
    ScriptedDialogs dialogs;
    QDialog dialog;
    auto *form = new EntryForm(sampleTable, &dialog);
    auto *buttons = new DialogButtonRow(dialog);
    QPushButton *help = buttons->addHelp(QStringLiteral("https://example.invalid/help"), dialogs);
    QPushButton *ok = buttons->addOk();
    QPushButton *cancel = buttons->addCancel();
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(form);
    layout->addWidget(buttons);
    QCOMPARE(help->toolTip(), QStringLiteral("Click to open online help in browser window"));
    QCOMPARE(ok->toolTip(), QStringLiteral("Click to close this dialog and save any changes"));
    QCOMPARE(cancel->toolTip(), QStringLiteral("Click to close this dialog without saving any changes"));
    QVERIFY(ok->isDefault());

    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    // Enter from a text box, an amount and an editable list presses OK; Esc is Cancel.
    for (const char *name : {"Surname", "Gross", "Allowance1Name"}) {
        dialog.show();
        QWidget *input = form->input(QString::fromLatin1(name));
        input->setFocus();
        QWidget *target =
            qobject_cast<QComboBox *>(input) ? qobject_cast<QComboBox *>(input)->lineEdit() : input;
        QTest::keyClick(target, Qt::Key_Return);
    }
    QCOMPARE(accepted.count(), 3);
    dialog.show();
    QTest::keyClick(form->input(QStringLiteral("Surname")), Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    // The buttons come after the last input.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    form->input(QStringLiteral("IgnoreWarnings"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedInput(), help);
}

// Help and the dialog's own commands on the left; the main and the leaving button on the right,
// in the order the desktop gives OK and Cancel; Tab walks the row as it is seen.
void TestEntryForm::buttonRowFollowsTheDesktop()
{
    ScriptedDialogs dialogs;
    QDialog dialog;
    auto *buttons = new DialogButtonRow(dialog);
    QPushButton *close = buttons->addDismissive(QStringLiteral("Close"), QString());
    QPushButton *save = buttons->addAffirmative(QStringLiteral("Save"), QString());
    QPushButton *load = buttons->addButton(QStringLiteral("Load Default"), QString());
    QPushButton *help = buttons->addHelp(QStringLiteral("https://example.invalid/help"), dialogs);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(buttons);
    dialog.resize(600, 80);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QDialog reference;
    auto *standard = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &reference);
    (new QVBoxLayout(&reference))->addWidget(standard);
    reference.resize(600, 80);
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    const bool okFirst =
        standard->button(QDialogButtonBox::Ok)->x() < standard->button(QDialogButtonBox::Cancel)->x();

    auto x = [&](QWidget *button) { return button->mapTo(&dialog, QPoint(0, 0)).x(); };
    QVERIFY(x(help) < x(load));
    QVERIFY(x(load) < std::min(x(save), x(close)));
    QCOMPARE(x(save) < x(close), okFirst);

    QList<QPushButton *> seen = {help, load, save, close};
    std::sort(seen.begin(), seen.end(), [&](QPushButton *a, QPushButton *b) { return x(a) < x(b); });
    QApplication::setActiveWindow(&dialog);
    seen.first()->setFocus();
    for (QPushButton *next : seen.mid(1)) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestEntryForm::fileReferenceDialog()
{
    Report report;
    report.FileReference() = QStringLiteral("OLD");
    ScriptedDialogs dialogs;
    FileReferenceDialog dialog(report, dialogs);
    dialog.show();
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("FileReference"));
    QVERIFY(edit);
    QCOMPARE(edit->accessibleName(), QStringLiteral("File Reference"));
    QCOMPARE(edit->text(), QStringLiteral("OLD"));
    EntryMarker *marker = dialog.findChild<EntryMarker *>();
    QVERIFY(!marker->isVisible());

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("REF.1"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(dialogs.messages(),
             QStringList{QStringLiteral(
                 "The File Ref contains invalid characters, please use alpha numerics only.")});
    QVERIFY(dialog.isVisible());
    QCOMPARE(marker->accessibleName(), QStringLiteral("Error: File Reference"));
    QVERIFY(marker->isVisible());
    QCOMPARE(report.FileReference(), QStringLiteral("OLD"));

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral(" REF  1 "));
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(report.FileReference(), QStringLiteral("REF 1"));
}

TALLYFEN_TEST_MAIN(TestEntryForm)

#include "TestEntryForm.moc"
