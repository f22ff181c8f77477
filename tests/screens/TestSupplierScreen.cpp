#include "app/SupplierDetails.h"
#include "model/Report.h"
#include "screens/EntryForm.h"
#include "screens/EntryMarker.h"
#include "screens/SupplierDialog.h"
#include "support/ScriptedDialogs.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;
using Answer = UserDialogs::Answer;

namespace {

const QString helpPage = QStringLiteral("https://example.invalid/help");

SupplierTexts validSupplier()
{
    SupplierTexts t;
    t[SupplierName] = QStringLiteral("BUREAU PTY LTD");
    t[SupplierABN] = QStringLiteral("51824753556");
    t[SupplierStreetLine1] = QStringLiteral("2 HIGH ST");
    t[SupplierStreetSuburb] = QStringLiteral("DARWIN");
    t[SupplierStreetState] = QStringLiteral("NT");
    t[SupplierStreetPostcode] = QStringLiteral("800");
    t[SupplierPostalLine1] = QStringLiteral("PO BOX 1");
    t[SupplierPostalSuburb] = QStringLiteral("DARWIN");
    t[SupplierPostalState] = QStringLiteral("NT");
    t[SupplierPostalPostcode] = QStringLiteral("0800");
    t[SupplierContact] = QStringLiteral("SAM");
    t[SupplierPhone] = QStringLiteral("08 8999 9999");
    t[SupplierEmail] = QStringLiteral("a@b.co");
    return t;
}

// A scratch settings store for the default Supplier, a Report and the boxes.
struct Fixture
{
    QTemporaryDir folder;
    QSettings store{folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat};
    Report report;
    ScriptedDialogs dialogs;
};

QLineEdit *edit(SupplierDialog &screen, SupplierItem item)
{
    return qobject_cast<QLineEdit *>(screen.form().input(QString::fromLatin1(supplierItemName(item))));
}

QComboBox *combo(SupplierDialog &screen, SupplierItem item)
{
    return qobject_cast<QComboBox *>(screen.form().input(QString::fromLatin1(supplierItemName(item))));
}

void retype(QLineEdit *field, const QString &text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

QPushButton *button(SupplierDialog &screen, const QString &text)
{
    for (QPushButton *candidate : screen.findChildren<QPushButton *>())
        if (candidate->text() == text)
            return candidate;
    return nullptr;
}

QStringList markedFields(SupplierDialog &screen)
{
    QStringList marked;
    for (int item = 0; item < SupplierItemCount; ++item) {
        const QString name = QString::fromLatin1(supplierItemName(SupplierItem(item)));
        if (screen.form().marker(name)->isVisible())
            marked.append(name);
    }
    return marked;
}

void pressEnter(SupplierDialog &screen)
{
    QLineEdit *name = edit(screen, SupplierName);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
}

} // namespace

class TestSupplierScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheReportsSupplier();
    void updateMarksFailingFieldsAndStoresNothing();
    void updateStoresTidiedDetails();
    void closeAfterAnEditAsks();
    void sameAsPayer_data();
    void sameAsPayer();
    void defaultSupplier();
    void loadFromOriginalEmpdupe_data();
    void loadFromOriginalEmpdupe();
};

void TestSupplierScreen::showsTheReportsSupplier()
{
    Fixture f;
    f.report.Supplier = validSupplier();
    SupplierDialog screen(f.report, f.store, f.dialogs, helpPage);
    QCOMPARE(screen.windowTitle(), QStringLiteral("Supplier Details for this Report"));
    QCOMPARE(edit(screen, SupplierABN)->text(), QStringLiteral("51 824 753 556"));
    QCOMPARE(combo(screen, SupplierStreetState)->currentText(), QStringLiteral("NT"));
    QCOMPARE(combo(screen, SupplierStreetState)->count(), 9);
    QCOMPARE(edit(screen, SupplierEmail)->accessibleName(), QStringLiteral("Email"));
    QCOMPARE(edit(screen, SupplierStreetLine1)->toolTip(),
             QStringLiteral("Enter Supplier's street address Line 1"));
    // The caption starts with a blank; what a screen reader says does not.
    QCOMPARE(button(screen, QStringLiteral(" Set as Default"))->accessibleName(),
             QStringLiteral("Set as Default"));
    QVERIFY(button(screen, QStringLiteral("Update for this Report"))->isDefault());
}

void TestSupplierScreen::updateMarksFailingFieldsAndStoresNothing()
{
    Fixture f;
    f.report.Supplier = validSupplier();
    SupplierDialog screen(f.report, f.store, f.dialogs, helpPage);
    screen.show();
    retype(edit(screen, SupplierStreetPostcode), QStringLiteral("12"));
    retype(edit(screen, SupplierEmail), QStringLiteral("@b.co"));
    retype(edit(screen, SupplierPhone), QString());
    pressEnter(screen);
    QVERIFY(screen.isVisible());
    QCOMPARE(markedFields(screen), (QStringList{"SupplierStreetPostcode", "SupplierPhone", "SupplierEmail"}));
    QCOMPARE(screen.form().marker(QStringLiteral("SupplierEmail"))->accessibleName(),
             QStringLiteral("Error: Email"));
    QCOMPARE(f.dialogs.messages(), QStringList{supplierUpdateMessage});
    QCOMPARE(f.report.Supplier, validSupplier());
    QVERIFY(f.report.SupplierSnapshot[Report::SnapshotCheckedIndex].isEmpty());
    QVERIFY(!screen.changedReport());

    // The next Update starts clean.
    retype(edit(screen, SupplierStreetPostcode), QStringLiteral("0800"));
    retype(edit(screen, SupplierEmail), QStringLiteral("a@b.co"));
    retype(edit(screen, SupplierPhone), QStringLiteral("08 8999 9999"));
    pressEnter(screen);
    QVERIFY(!screen.isVisible());
    QVERIFY(markedFields(screen).isEmpty());
}

void TestSupplierScreen::updateStoresTidiedDetails()
{
    Fixture f;
    SupplierDialog screen(f.report, f.store, f.dialogs, helpPage);
    screen.show();
    const SupplierTexts valid = validSupplier();
    for (int item = 0; item < SupplierItemCount; ++item) {
        if (QLineEdit *field = edit(screen, SupplierItem(item)))
            retype(field, valid[item]);
        else
            combo(screen, SupplierItem(item))->setCurrentText(valid[item]);
    }
    retype(edit(screen, SupplierName), QStringLiteral("  BUREAU   PTY LTD "));
    retype(edit(screen, SupplierABN), QStringLiteral("51 824 753 556"));
    pressEnter(screen);
    QVERIFY(!screen.isVisible());
    QCOMPARE(screen.result(), int(QDialog::Accepted));
    QCOMPARE(f.report.Supplier, valid);
    QCOMPARE(f.report.SupplierSnapshot[Report::SnapshotCheckedIndex], QStringLiteral("checked"));
    QVERIFY(screen.changedReport());
    QVERIFY(f.dialogs.shown.isEmpty());
}

void TestSupplierScreen::closeAfterAnEditAsks()
{
    Fixture f;
    SupplierDetails::updateReport(f.report, validSupplier());
    {
        // Unchanged: Close asks nothing.
        SupplierDialog screen(f.report, f.store, f.dialogs, helpPage);
        screen.show();
        QTest::keyClick(edit(screen, SupplierName), Qt::Key_Escape);
        QVERIFY(!screen.isVisible());
        QVERIFY(f.dialogs.shown.isEmpty());
    }
    SupplierDialog screen(f.report, f.store, f.dialogs, helpPage);
    screen.show();
    retype(edit(screen, SupplierName), QStringLiteral("SOMEONE ELSE"));
    f.dialogs.answer(Answer::Cancel).answer(Answer::No);
    QTest::keyClick(edit(screen, SupplierName), Qt::Key_Escape);
    QVERIFY(screen.isVisible());
    QTest::mouseClick(button(screen, QStringLiteral("Close")), Qt::LeftButton);
    QVERIFY(!screen.isVisible());
    QCOMPARE(f.dialogs.questions(),
             QStringList(2, QStringLiteral(
                                "Changes to the Supplier have not been Updated for this Report. \r\n\r\nDo "
                                "you want to update the Supplier Details for this Report before closing "
                                "this screen?")));
    QCOMPARE(f.report.Supplier, validSupplier());
    QVERIFY(!screen.changedReport());
}

void TestSupplierScreen::sameAsPayer_data()
{
    QTest::addColumn<bool>("withPayer");
    QTest::newRow("no Payer") << false;
    QTest::newRow("a Payer") << true;
}

void TestSupplierScreen::sameAsPayer()
{
    QFETCH(bool, withPayer);
    Fixture f;
    if (withPayer) {
        f.report.PayerKey() = QStringLiteral("51824753556001");
        f.report.Payer[PayerName] = QStringLiteral("ACME PTY LTD");
        f.report.Payer[PayerABN] = QStringLiteral("51824753556");
        f.report.Payer[PayerAddressLine1] = QStringLiteral("PO BOX 9");
        f.report.Payer[PayerState] = QStringLiteral("VIC");
        f.report.Payer[PayerPhone] = QStringLiteral("03 9999 9999");
    }
    f.report.Supplier[SupplierStreetLine1] = QStringLiteral("2 HIGH ST");
    f.report.Supplier[SupplierGatewayID] = QStringLiteral("GW-1");
    SupplierDialog screen(f.report, f.store, f.dialogs, helpPage);
    screen.show();
    QTest::mouseClick(button(screen, QStringLiteral("Same as Payer")), Qt::LeftButton);
    if (!withPayer) {
        QCOMPARE(f.dialogs.messages(),
                 QStringList{QStringLiteral("Please first select a Payer for this Report.")});
        QCOMPARE(edit(screen, SupplierStreetLine1)->text(), QStringLiteral("2 HIGH ST"));
        return;
    }
    QCOMPARE(f.dialogs.messages(),
             QStringList{
                 QStringLiteral("You will need to update Street Address and Email, as these are not stored "
                                "for the Payer.")});
    QCOMPARE(edit(screen, SupplierName)->text(), QStringLiteral("ACME PTY LTD"));
    QCOMPARE(edit(screen, SupplierABN)->text(), QStringLiteral("51 824 753 556"));
    QCOMPARE(edit(screen, SupplierStreetLine1)->text(), QString());
    QCOMPARE(edit(screen, SupplierPostalLine1)->text(), QStringLiteral("PO BOX 9"));
    QCOMPARE(combo(screen, SupplierPostalState)->currentText(), QStringLiteral("VIC"));
    QCOMPARE(edit(screen, SupplierPhone)->text(), QStringLiteral("03 9999 9999"));
    QCOMPARE(edit(screen, SupplierGatewayID)->text(), QStringLiteral("GW-1"));
    // Nothing reaches the Report before Update.
    QVERIFY(f.report.Supplier[SupplierName].isEmpty());
}

void TestSupplierScreen::defaultSupplier()
{
    Fixture f;
    f.report.Supplier = validSupplier();
    {
        SupplierDialog screen(f.report, f.store, f.dialogs, helpPage);
        screen.show();
        retype(edit(screen, SupplierName), QStringLiteral("  DEFAULT  BUREAU"));
        // Answered No, then Yes.
        f.dialogs.answer(Answer::No).answer(Answer::Yes);
        QTest::mouseClick(button(screen, QStringLiteral(" Set as Default")), Qt::LeftButton);
        QVERIFY(!f.store.contains(QStringLiteral("User Preferences/Supplier Name")));
        QTest::mouseClick(button(screen, QStringLiteral(" Set as Default")), Qt::LeftButton);
        QCOMPARE(f.store.value(QStringLiteral("User Preferences/Supplier Name")).toString(),
                 QStringLiteral("DEFAULT BUREAU"));
        QCOMPARE(f.store.value(QStringLiteral("User Preferences/Supplier ABN")).toString(),
                 QStringLiteral("51824753556"));

        // A failing field keeps the default as it was.
        retype(edit(screen, SupplierEmail), QStringLiteral("nowhere"));
        QTest::mouseClick(button(screen, QStringLiteral(" Set as Default")), Qt::LeftButton);
        QCOMPARE(f.dialogs.messages().last(), supplierSetDefaultMessage);
        QCOMPARE(markedFields(screen), QStringList{"SupplierEmail"});
        QCOMPARE(f.store.value(QStringLiteral("User Preferences/Supplier Email")).toString(),
                 QStringLiteral("a@b.co"));
        QCOMPARE(f.report.Supplier, validSupplier());
    }

    Report other;
    SupplierDialog screen(other, f.store, f.dialogs, helpPage);
    screen.show();
    f.dialogs.answer(Answer::Yes);
    QTest::mouseClick(button(screen, QStringLiteral("Load Default")), Qt::LeftButton);
    QCOMPARE(
        f.dialogs.questions().last(),
        QStringLiteral("Supplier fields on this screen will be replaced with the default Supplier Details "
                       "stored in the Registry. \r\n\r\nProceed?"));
    QCOMPARE(edit(screen, SupplierName)->text(), QStringLiteral("DEFAULT BUREAU"));
    QCOMPARE(combo(screen, SupplierStreetState)->currentText(), QStringLiteral("NT"));
    QVERIFY(other.Supplier[SupplierName].isEmpty());
    QVERIFY(f.dialogs.scriptUsed());
}

void TestSupplierScreen::loadFromOriginalEmpdupe_data()
{
    QTest::addColumn<QString>("loaded");
    QTest::newRow("typed Report") << "";
    QTest::newRow("loaded from an EMPDUPE file") << "Yes";
}

void TestSupplierScreen::loadFromOriginalEmpdupe()
{
    QFETCH(QString, loaded);
    Fixture f;
    f.report.LoadedFromEmpdupe() = loaded;
    f.report.EmpdupeSlots[4] = QStringLiteral("ORIGINAL SUPPLIER");
    f.report.EmpdupeSlots[5] = QStringLiteral("51824753556");
    SupplierDialog screen(f.report, f.store, f.dialogs, helpPage);
    screen.show();
    QPushButton *load = button(screen, QStringLiteral("Load from original EMPDUPE"));
    QCOMPARE(load != nullptr, loaded == u"Yes");
    if (!load)
        return;
    QTest::mouseClick(load, Qt::LeftButton);
    QCOMPARE(edit(screen, SupplierName)->text(), QStringLiteral("ORIGINAL SUPPLIER"));
    QCOMPARE(edit(screen, SupplierABN)->text(), QStringLiteral("51 824 753 556"));
}

TALLYFEN_TEST_MAIN(TestSupplierScreen)

#include "TestSupplierScreen.moc"
