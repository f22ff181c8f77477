#include "DialogSteps.h"
#include "app/PayerMaintenance.h"
#include "app/Preferences.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "screens/AddPayerDialog.h"
#include "screens/EditPayerDialog.h"
#include "screens/EntryField.h"
#include "screens/EntryForm.h"
#include "screens/EntryMarker.h"
#include "screens/PayerDialog.h"
#include "screens/PayerListDialog.h"
#include "screens/SupplierDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"
#include "support/Unprivileged.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace tallyfen;
using Answer = UserDialogs::Answer;

namespace {

const QString helpPage = QStringLiteral("https://example.invalid/help");

// A Payer List in a folder of its own, the preferences that point at it and a Report.
struct Fixture
{
    QTemporaryDir folder;
    QSettings settings;
    std::unique_ptr<Preferences> preferences;
    PayerList list;
    Report report;
    ScriptedDialogs dialogs;
    std::unique_ptr<PayerMaintenance> maintenance;

    explicit Fixture(const QString &listFolder = QString())
    {
        settings.setValue(QStringLiteral("User Preferences/Path PayerList File"),
                          listFolder.isEmpty() ? folder.path() : listFolder);
        preferences = std::make_unique<Preferences>(settings);
        maintenance = std::make_unique<PayerMaintenance>(list, *preferences, report);
    }

    void addEntry(const QString &name, const QString &abn, const QString &branch)
    {
        PayerListEntry payer;
        payer.LegalName = name;
        payer.ABN = abn;
        payer.Branch = branch;
        payer.AddressLine1 = QStringLiteral("1 MAIN ST");
        payer.Suburb = QStringLiteral("SYDNEY");
        payer.State = QStringLiteral("NSW");
        payer.PCode = QStringLiteral("2000");
        payer.ContactName = QStringLiteral("JO BLOGGS");
        payer.ContactTelephone = QStringLiteral("02 9999 9999");
        list.store(payer.key(), payer);
        QVERIFY(list.write(maintenance->listPath()));
    }
};

QPushButton *button(QWidget &screen, const QString &text)
{
    for (QPushButton *candidate : screen.findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

void type(EntryForm &form, const char *name, const QString &text)
{
    QWidget *input = form.input(QString::fromLatin1(name));
    if (auto *combo = qobject_cast<QComboBox *>(input)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
        return;
    }
    auto *edit = qobject_cast<QLineEdit *>(input);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Every input a valid Payer needs, typed.
void typeValidPayer(EntryForm &form, const QString &abn, const QString &branch)
{
    type(form, "PayerName", QStringLiteral("ACME PTY LTD"));
    type(form, "PayerABN", abn);
    type(form, "PayerBranch", branch);
    type(form, "PayerAddressLine1", QStringLiteral("1 MAIN ST"));
    type(form, "PayerSuburb", QStringLiteral("SYDNEY"));
    type(form, "PayerPostcode", QStringLiteral("2000"));
    type(form, "PayerState", QStringLiteral("NSW"));
    type(form, "PayerContact", QStringLiteral("JO BLOGGS"));
    type(form, "PayerPhone", QStringLiteral("02 9999 9999"));
}

QStringList markedFields(EntryForm &form)
{
    QStringList marked;
    for (const EntryField &field : form.fields())
        if (form.marker(field.inputNames().first())->isVisible())
            marked.append(field.name);
    return marked;
}

void pressEnterIn(EntryForm &form)
{
    QWidget *first = form.input(form.fields().first().name);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Return);
}

// The text box of an editable list, a list's header or popup: named through the control they
// belong to.
bool partOfAnotherControl(QWidget *widget, QWidget *screen)
{
    for (QWidget *up = widget->parentWidget(); up && up != screen; up = up->parentWidget())
        if (qobject_cast<QComboBox *>(up) || qobject_cast<QAbstractItemView *>(up))
            return true;
    return false;
}

void tick(QTreeWidget *rows, int row)
{
    rows->topLevelItem(row)->setCheckState(0, Qt::Checked);
}

int tickedRow(QTreeWidget *rows)
{
    for (int i = 0; i < rows->topLevelItemCount(); ++i)
        if (rows->topLevelItem(i)->checkState(0) == Qt::Checked)
            return i;
    return -1;
}

} // namespace

class TestPayerScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyInputIsNamedByItsLabel_data();
    void everyInputIsNamedByItsLabel();
    void addMarksExactlyTheFailingFields();
    void addKeys_data();
    void addKeys();
    void editKeepsTheKey();
    void changesNeedWriteAccess();
    void oneEntryIsTickedAndSelectedWithEnter();
    void listKeepsItsWidthWhenRefilled();
    void spaceTicksTheCurrentRow();
    void oneTickOnly_data();
    void oneTickOnly();
    void payerScreenClose();
    void loadFromOriginalEmpdupeOnlyWhenLoaded();
};

void TestPayerScreens::everyInputIsNamedByItsLabel_data()
{
    QTest::addColumn<QString>("screen");
    for (const char *screen : {"Payer", "Payer List", "Add Payer", "Edit Payer", "Supplier"})
        QTest::newRow(screen) << screen;
}

void TestPayerScreens::everyInputIsNamedByItsLabel()
{
    QFETCH(QString, screen);
    Fixture f;
    f.addEntry(QStringLiteral("ACME PTY LTD"), QStringLiteral("51824753556"), QStringLiteral("001"));
    std::unique_ptr<QDialog> dialog;
    if (screen == u"Payer")
        dialog = std::make_unique<PayerDialog>(*f.maintenance, f.report, f.dialogs, helpPage);
    else if (screen == u"Payer List")
        dialog = std::make_unique<PayerListDialog>(*f.maintenance, f.report, f.dialogs, helpPage);
    else if (screen == u"Add Payer")
        dialog = std::make_unique<AddPayerDialog>(*f.maintenance, f.report, f.dialogs, helpPage);
    else if (screen == u"Edit Payer")
        dialog = std::make_unique<EditPayerDialog>(*f.maintenance, f.list.begin()->first,
                                                   f.list.begin()->second, f.dialogs, helpPage);
    else
        dialog = std::make_unique<SupplierDialog>(f.report, f.settings, f.dialogs, helpPage);

    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (label->buddy())
            QCOMPARE(label->buddy()->accessibleName(), accessibleLabel(label->text()));
    for (QWidget *input : dialog->findChildren<QWidget *>()) {
        if (!partOfAnotherControl(input, dialog.get()) &&
            (qobject_cast<QLineEdit *>(input) || qobject_cast<QComboBox *>(input) ||
             qobject_cast<QAbstractItemView *>(input) || qobject_cast<QPushButton *>(input))) {
            QVERIFY2(!input->accessibleName().isEmpty(), input->metaObject()->className());
            QVERIFY(!input->accessibleName().startsWith(u' '));
            QVERIFY(!input->accessibleName().endsWith(u':'));
        }
    }
    // Every button tells what it does.
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() != QLatin1String("Load from original EMPDUPE"))
            QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->text()));
}

void TestPayerScreens::addMarksExactlyTheFailingFields()
{
    Fixture f;
    AddPayerDialog add(*f.maintenance, f.report, f.dialogs, helpPage);
    add.show();
    QCOMPARE(add.windowTitle(), QStringLiteral("Payer List - Add a new Payer"));
    EntryForm &form = add.form();
    typeValidPayer(form, QStringLiteral("51 824 753 556"), QStringLiteral("001"));
    type(form, "PayerName", QStringLiteral("ACME."));
    type(form, "PayerPostcode", QStringLiteral("20"));
    type(form, "PayerPhone", QStringLiteral("call me"));
    pressEnterIn(form);
    QVERIFY(add.isVisible());
    QCOMPARE(markedFields(form), (QStringList{"PayerName", "PayerPostcode", "PayerPhone"}));
    QCOMPARE(form.marker(QStringLiteral("PayerName"))->accessibleName(), QStringLiteral("Error: Name"));
    QCOMPARE(f.dialogs.messages(), QStringList{payerSaveMessage});
    QCOMPARE(f.list.count(), 0);

    // Mended, the entry is saved and every marker goes.
    type(form, "PayerName", QStringLiteral("  ACME   PTY LTD "));
    type(form, "PayerPostcode", QStringLiteral("2000"));
    type(form, "PayerPhone", QStringLiteral("02 9999 9999"));
    pressEnterIn(form);
    QVERIFY(!add.isVisible());
    QCOMPARE(add.result(), int(QDialog::Accepted));
    QVERIFY(markedFields(form).isEmpty());
    const PayerListEntry *saved = f.list.find(QStringLiteral("51824753556001"));
    QVERIFY(saved);
    QCOMPARE(saved->LegalName, QStringLiteral("ACME PTY LTD"));
    PayerList reread;
    QCOMPARE(reread.load(f.maintenance->listPath()), PayerList::ReadResult::Read);
    QCOMPARE(reread.count(), 1);
}

void TestPayerScreens::addKeys_data()
{
    QTest::addColumn<QString>("abn");
    QTest::addColumn<QString>("branch");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QStringList>("messages");
    const QString taken =
        QStringLiteral("A Payer with this ABN/Branch combination already exists in the Payer "
                       "List.\r\n\r\nYou should use or edit the existing Payer.");
    QTest::newRow("ABN and branch taken") << "51 824 753 556"
                                          << "001" << false << QStringList() << QStringList{taken};
    QTest::newRow("same ABN, other branch") << "51 824 753 556"
                                            << "002" << true << QStringList() << QStringList();
    QTest::newRow("branch 000 with an ABN")
        << "51 824 753 556"
        << "000" << false << QStringList{"PayerBranch"} << QStringList{payerSaveMessage};
    QTest::newRow("branch 000 with a WPN") << "00 123 456 782"
                                           << "000" << true << QStringList() << QStringList();
}

void TestPayerScreens::addKeys()
{
    QFETCH(QString, abn);
    QFETCH(QString, branch);
    QFETCH(bool, saved);
    QFETCH(QStringList, marked);
    QFETCH(QStringList, messages);
    Fixture f;
    f.addEntry(QStringLiteral("ACME PTY LTD"), QStringLiteral("51824753556"), QStringLiteral("001"));
    AddPayerDialog add(*f.maintenance, f.report, f.dialogs, helpPage);
    add.show();
    typeValidPayer(add.form(), abn, branch);
    pressEnterIn(add.form());
    QCOMPARE(add.isVisible(), !saved);
    QCOMPARE(markedFields(add.form()), marked);
    QCOMPARE(f.dialogs.messages(), messages);
    QCOMPARE(f.list.count(), saved ? 2 : 1);
    // The screen shows what it tidied.
    QCOMPARE(qobject_cast<QLineEdit *>(add.form().input(QStringLiteral("PayerABN")))->text(),
             QString(abn).remove(u' '));
}

void TestPayerScreens::editKeepsTheKey()
{
    Fixture f;
    f.addEntry(QStringLiteral("ACME PTY LTD"), QStringLiteral("51824753556"), QStringLiteral("001"));
    f.addEntry(QStringLiteral("BETA PTY LTD"), QStringLiteral("53004085616"), QStringLiteral("001"));
    PayerListDialog screen(*f.maintenance, f.report, f.dialogs, helpPage);
    screen.show();
    tick(screen.list(), 1);
    whenDialogShows([](QDialog *dialog) {
        auto *edit = qobject_cast<EditPayerDialog *>(dialog);
        QVERIFY(edit);
        QCOMPARE(edit->windowTitle(), QStringLiteral("Payer List - Edit an existing Payer"));
        EntryForm &form = edit->form();
        QCOMPARE(qobject_cast<QLineEdit *>(form.input(QStringLiteral("PayerABN")))->text(),
                 QStringLiteral("53 004 085 616"));
        type(form, "PayerTradingName", QStringLiteral("Beta Builders"));
        type(form, "PayerBranch", QStringLiteral("002"));
        pressEnterIn(form);
    });
    QTest::mouseClick(button(screen, QStringLiteral("Edit")), Qt::LeftButton);
    const PayerListEntry *edited = f.list.find(QStringLiteral("53004085616001"));
    QVERIFY(edited);
    QCOMPARE(edited->TradingName, QStringLiteral("Beta Builders"));
    QCOMPARE(edited->Branch, QStringLiteral("002"));
    QCOMPARE(f.list.count(), 2);
    // The list is filled again and ticks the entry just edited.
    QCOMPARE(screen.list()->topLevelItem(1)->text(3), QStringLiteral("Beta Builders"));
    QCOMPARE(tickedRow(screen.list()), 1);
}

void TestPayerScreens::changesNeedWriteAccess()
{
    if (const int rerun = rerunUnprivileged(this, "changesNeedWriteAccess"); rerun >= 0) {
        QCOMPARE(rerun, 0);
        return;
    }
    Fixture f(readOnlyFolder());
    PayerListEntry payer;
    payer.LegalName = QStringLiteral("ACME PTY LTD");
    payer.ABN = QStringLiteral("51824753556");
    payer.Branch = QStringLiteral("001");
    f.list.store(payer.key(), payer);
    PayerListDialog screen(*f.maintenance, f.report, f.dialogs, helpPage);
    screen.show();
    QCOMPARE(tickedRow(screen.list()), 0);
    QTest::mouseClick(button(screen, QStringLiteral("Remove")), Qt::LeftButton);
    QTest::mouseClick(button(screen, QStringLiteral("Add")), Qt::LeftButton);
    QTest::mouseClick(button(screen, QStringLiteral("Edit")), Qt::LeftButton);
    QCOMPARE(f.dialogs.messages().size(), 3);
    for (const QString &message : f.dialogs.messages())
        QVERIFY(message.startsWith(QStringLiteral(
            "You do not currently have WRITE access to this location, so Tallyfen cannot make any "
            "changes to the Payer List.")));
    QCOMPARE(f.list.count(), 1);
    QCOMPARE(screen.list()->topLevelItemCount(), 1);
    QVERIFY(screen.isVisible());
}

void TestPayerScreens::oneEntryIsTickedAndSelectedWithEnter()
{
    Fixture f;
    f.addEntry(QStringLiteral("ACME PTY LTD"), QStringLiteral("51824753556"), QStringLiteral("001"));
    PayerListDialog screen(*f.maintenance, f.report, f.dialogs, helpPage);
    screen.show();
    QCOMPARE(screen.windowTitle(), QStringLiteral("Payer List - Select a Payer for this Report"));
    QTreeWidget *rows = screen.list();
    QCOMPARE(rows->headerItem()->text(2), QStringLiteral("Legal Name"));
    QCOMPARE(rows->topLevelItem(0)->text(4), QStringLiteral("51 824 753 556"));
    QCOMPARE(tickedRow(rows), 0);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Return);
    QVERIFY(!screen.isVisible());
    QCOMPARE(screen.result(), int(QDialog::Accepted));
    QCOMPARE(f.report.PayerKey(), QStringLiteral("51824753556001"));
    QCOMPARE(f.report.Payer[PayerName], QStringLiteral("ACME PTY LTD"));
    QVERIFY(f.dialogs.shown.isEmpty());
}

void TestPayerScreens::listKeepsItsWidthWhenRefilled()
{
    Fixture f;
    f.addEntry(QStringLiteral("ACME PTY LTD"), QStringLiteral("51824753556"), QStringLiteral("001"));
    PayerListDialog screen(*f.maintenance, f.report, f.dialogs, helpPage);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const int width = screen.width();
    for (int refill = 0; refill < 3; ++refill) {
        // An Import closed without a file refills the list, as Add and Edit do.
        f.dialogs.chooseFile(QString());
        QTest::mouseClick(button(screen, QStringLiteral("Import")), Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(screen.width(), width);
    }
}

void TestPayerScreens::spaceTicksTheCurrentRow()
{
    Fixture f;
    f.addEntry(QStringLiteral("ACME PTY LTD"), QStringLiteral("51824753556"), QStringLiteral("001"));
    f.addEntry(QStringLiteral("BETA PTY LTD"), QStringLiteral("53004085616"), QStringLiteral("001"));
    PayerListDialog screen(*f.maintenance, f.report, f.dialogs, helpPage);
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    QTreeWidget *rows = screen.list();
    QCOMPARE(tickedRow(rows), -1);
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Down);
    QCOMPARE(rows->currentItem(), rows->topLevelItem(1));
    QTest::keyClick(rows, Qt::Key_Space);
    QCOMPARE(tickedRow(rows), 1);
    QTest::keyClick(rows, Qt::Key_Space);
    QCOMPARE(tickedRow(rows), -1);
}

void TestPayerScreens::oneTickOnly_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("message");
    const QString oneOnly = QStringLiteral("Please select one Payer only.");
    QTest::newRow("Select, two ticked") << "Select for Report" << 2 << oneOnly;
    QTest::newRow("Edit, two ticked") << "Edit" << 2 << oneOnly;
    QTest::newRow("Remove, two ticked") << "Remove" << 2 << oneOnly;
    QTest::newRow("Select, none ticked")
        << "Select for Report" << 0
        << "Please place a tick next to the \nPayer you want to use for this Report.";
    QTest::newRow("Edit, none ticked")
        << "Edit" << 0 << "Please place a tick next to the \nPayer you want to edit.";
}

void TestPayerScreens::oneTickOnly()
{
    QFETCH(QString, command);
    QFETCH(int, ticks);
    QFETCH(QString, message);
    Fixture f;
    f.addEntry(QStringLiteral("ACME PTY LTD"), QStringLiteral("51824753556"), QStringLiteral("001"));
    f.addEntry(QStringLiteral("BETA PTY LTD"), QStringLiteral("53004085616"), QStringLiteral("001"));
    PayerListDialog screen(*f.maintenance, f.report, f.dialogs, helpPage);
    screen.show();
    for (int row = 0; row < ticks; ++row)
        tick(screen.list(), row);
    QTest::mouseClick(button(screen, command), Qt::LeftButton);
    QCOMPARE(f.dialogs.messages(), QStringList{message});
    QVERIFY(screen.isVisible());
    QCOMPARE(f.list.count(), 2);
    QVERIFY(f.report.PayerKey().isEmpty());
}

void TestPayerScreens::payerScreenClose()
{
    Fixture f;
    f.addEntry(QStringLiteral("ACME PTY LTD"), QStringLiteral("51824753556"), QStringLiteral("001"));
    {
        // Nothing chosen, nothing to ask.
        PayerDialog screen(*f.maintenance, f.report, f.dialogs, helpPage);
        screen.show();
        QTest::keyClick(&screen, Qt::Key_Escape);
        QVERIFY(!screen.isVisible());
        QVERIFY(!screen.changedReport());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    {
        // A Payer set elsewhere, never updated here: unchanged on this screen, nothing to ask.
        Report elsewhere;
        PayerMaintenance maintenance(f.list, *f.preferences, elsewhere);
        maintenance.selectForReport(QStringLiteral("51824753556001"));
        PayerDialog screen(maintenance, elsewhere, f.dialogs, helpPage);
        screen.show();
        QTest::keyClick(&screen, Qt::Key_Escape);
        QVERIFY(!screen.isVisible());
        QVERIFY(f.dialogs.shown.isEmpty());
    }

    // A Payer chosen but not updated: Close asks; Cancel stays, Yes takes the snapshot.
    PayerDialog screen(*f.maintenance, f.report, f.dialogs, helpPage);
    QCOMPARE(screen.windowTitle(), QStringLiteral("Payer Details for this Report"));
    screen.show();
    whenDialogShows([](QDialog *list) { list->accept(); });
    QTest::mouseClick(button(screen, QStringLiteral("Select from Payer List")), Qt::LeftButton);
    QCOMPARE(qobject_cast<QLineEdit *>(screen.form().input(QStringLiteral("PayerABN")))->text(),
             QStringLiteral("51 824 753 556"));
    // Every box of the screen is read-only, and looks it: the window's ground, not a white box.
    for (const EntryField &field : screen.form().fields()) {
        const auto *box = qobject_cast<QLineEdit *>(screen.form().input(field.name));
        QVERIFY2(box && box->isReadOnly(), qPrintable(field.name));
        QCOMPARE(box->palette().color(QPalette::Base), box->palette().color(QPalette::Window));
    }
    f.dialogs.answer(Answer::Cancel).answer(Answer::Yes);
    QTest::keyClick(&screen, Qt::Key_Escape);
    QVERIFY(screen.isVisible());
    QTest::keyClick(&screen, Qt::Key_Escape);
    QVERIFY(!screen.isVisible());
    QCOMPARE(f.dialogs.questions().size(), 2);
    QCOMPARE(
        f.dialogs.questions().first(),
        QStringLiteral("Change of Payer Details have not been updated for this Report. \r\n\r\nDo you want "
                       "update the Payer Details in this Report before closing this screen?"));
    QCOMPARE(f.report.PayerSnapshot[Report::SnapshotCheckedIndex], QStringLiteral("checked"));
    QVERIFY(screen.changedReport());

    // Shown again and closed unchanged: no question.
    PayerDialog again(*f.maintenance, f.report, f.dialogs, helpPage);
    again.show();
    QTest::keyClick(&again, Qt::Key_Escape);
    QVERIFY(!again.isVisible());
    QCOMPARE(f.dialogs.questions().size(), 2);
}

void TestPayerScreens::loadFromOriginalEmpdupeOnlyWhenLoaded()
{
    Fixture f;
    {
        AddPayerDialog add(*f.maintenance, f.report, f.dialogs, helpPage);
        QVERIFY(!button(add, QStringLiteral("Load from original EMPDUPE")));
    }
    f.report.LoadedFromEmpdupe() = QStringLiteral("Yes");
    f.report.EmpdupeSlots[24] = QStringLiteral("LOADED PAYER PTY LTD");
    f.report.EmpdupeSlots[25] = QStringLiteral("51824753556");
    AddPayerDialog add(*f.maintenance, f.report, f.dialogs, helpPage);
    add.show();
    QTest::mouseClick(button(add, QStringLiteral("Load from original EMPDUPE")), Qt::LeftButton);
    QCOMPARE(qobject_cast<QLineEdit *>(add.form().input(QStringLiteral("PayerName")))->text(),
             QStringLiteral("LOADED PAYER PTY LTD"));
    QCOMPARE(qobject_cast<QLineEdit *>(add.form().input(QStringLiteral("PayerABN")))->text(),
             QStringLiteral("51 824 753 556"));
    // Edit has no such button.
    EditPayerDialog edit(*f.maintenance, QStringLiteral("x"), PayerListEntry(), f.dialogs, helpPage);
    QVERIFY(!button(edit, QStringLiteral("Load from original EMPDUPE")));
}

TALLYFEN_TEST_MAIN(TestPayerScreens)

#include "TestPayerScreens.moc"
