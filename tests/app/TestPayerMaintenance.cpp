#include "TestPayerMaintenance.h"

#include "app/PayerMaintenance.h"
#include "app/Preferences.h"
#include "app/SupplierDetails.h"
#include "model/PayerList.h"
#include "model/Report.h"
#include "support/ScriptedDialogs.h"
#include "support/Unprivileged.h"

#include "support/TestMain.h"
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace tallyfen;
using Answer = UserDialogs::Answer;

static PayerTexts validPayer(const QString &branch = QStringLiteral("001"))
{
    PayerTexts t;
    t[PayerEntryRef] = QStringLiteral("ACME-1");
    t[PayerEntryName] = QStringLiteral("  ACME   PTY LTD ");
    t[PayerEntryABN] = QStringLiteral("51 824 753 556");
    t[PayerEntryBranch] = branch;
    t[PayerEntryAddressLine1] = QStringLiteral("1 MAIN ST");
    t[PayerEntrySuburb] = QStringLiteral("SYDNEY");
    t[PayerEntryPostcode] = QStringLiteral("2000");
    t[PayerEntryState] = QStringLiteral("NSW");
    t[PayerEntryContact] = QStringLiteral("JO BLOGGS");
    t[PayerEntryPhone] = QStringLiteral("02 9999 9999");
    return t;
}

static SupplierTexts validSupplier()
{
    SupplierTexts t;
    t[SupplierName] = QStringLiteral("BUREAU PTY LTD");
    t[SupplierABN] = QStringLiteral("51 824 753 556");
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

namespace {
// One Payer List, preferences and Report, as the screens share them.
struct Fixture
{
    QSettings settings;
    Preferences preferences{settings};
    PayerList list;
    Report report;
    PayerMaintenance maintenance{list, preferences, report};

    // The Payer List lives in the default data folder, which the desktop makes at start-up.
    Fixture() { preferences.makeDefaultDataFolder(); }

    PayerList onDisk() const
    {
        PayerList disk;
        disk.load(maintenance.listPath());
        return disk;
    }
};
} // namespace

void TestPayerMaintenance::init()
{
    environment = std::make_unique<TestEnvironment>();
    QSettings().clear();
}

void TestPayerMaintenance::addSavesTheList()
{
    Fixture f;
    PayerTexts texts = validPayer();
    ScriptedDialogs dialogs;
    QCOMPARE(f.maintenance.add(texts, dialogs).outcome, Outcome::Done);
    QVERIFY(dialogs.shown.isEmpty());
    const PayerList disk = f.onDisk();
    const PayerListEntry *saved = disk.find(QStringLiteral("51824753556001"));
    QVERIFY(saved);
    QCOMPARE(saved->LegalName, QStringLiteral("ACME PTY LTD"));
    QCOMPARE(saved->ABN, QStringLiteral("51824753556"));
    QVERIFY(f.preferences.payerListSaved());
    QCOMPARE(QSettings().value("User Preferences/Set1").toString(), QStringLiteral("1"));
    QVERIFY(QDir(f.preferences.folder(Preferences::PayerListFolder))
                .entryList({QStringLiteral("mytemp*")}, QDir::Files | QDir::Hidden)
                .isEmpty());
}

void TestPayerMaintenance::addRefusesDuplicateKey()
{
    Fixture f;
    ScriptedDialogs dialogs;
    PayerTexts first = validPayer();
    f.maintenance.add(first, dialogs);
    PayerTexts again = validPayer();
    again[PayerEntryName] = QStringLiteral("OTHER NAME");
    QCOMPARE(f.maintenance.add(again, dialogs).outcome, Outcome::Refused);
    QCOMPARE(dialogs.messages(),
             QStringList{
                 QStringLiteral("A Payer with this ABN/Branch combination already exists in the Payer List."
                                "\r\n\r\nYou should use or edit the existing Payer.")});
    QCOMPARE(f.list.find(QStringLiteral("51824753556001"))->LegalName, QStringLiteral("ACME PTY LTD"));
    PayerTexts otherBranch = validPayer(QStringLiteral("002"));
    QCOMPARE(f.maintenance.add(otherBranch, dialogs).outcome, Outcome::Done);
    QCOMPARE(f.onDisk().count(), 2);
}

void TestPayerMaintenance::addMarksFailingFields()
{
    Fixture f;
    PayerTexts texts = validPayer(QStringLiteral("000"));
    texts[PayerEntryContact].clear();
    ScriptedDialogs dialogs;
    const auto result = f.maintenance.add(texts, dialogs);
    QCOMPARE(result.outcome, Outcome::Refused);
    QCOMPARE(dialogs.messages(), QStringList{QStringLiteral(
                                     "Please correct all fields marked with an 'E' and press Save again.")});
    QStringList fields;
    for (const Finding &finding : result.findings)
        fields.append(QLatin1String(finding.field));
    QCOMPARE(fields.size(), 2);
    QCOMPARE(texts[PayerEntryName], QStringLiteral("ACME PTY LTD")); // shown tidied
    QCOMPARE(f.list.count(), 0);
    QVERIFY(!QFile::exists(f.maintenance.listPath()));
}

void TestPayerMaintenance::editKeepsTheKey()
{
    Fixture f;
    ScriptedDialogs dialogs;
    PayerTexts texts = validPayer();
    f.maintenance.add(texts, dialogs);
    PayerTexts edited = PayerMaintenance::textsOf(*f.list.find(QStringLiteral("51824753556001")));
    QCOMPARE(edited[PayerEntryABN], QStringLiteral("51 824 753 556"));
    edited[PayerEntryBranch] = QStringLiteral("003");
    edited[PayerEntryTradingName] = QStringLiteral("ACME TOOLS");
    QCOMPARE(f.maintenance.edit(QStringLiteral("51824753556001"), edited, dialogs).outcome, Outcome::Done);
    const PayerList disk = f.onDisk();
    QCOMPARE(disk.count(), 1);
    QCOMPARE(disk.find(QStringLiteral("51824753556001"))->TradingName, QStringLiteral("ACME TOOLS"));
    QCOMPARE(f.report.LastEditedPayerKey(), QStringLiteral("51824753556001"));
}

void TestPayerMaintenance::selectionProblems_data()
{
    using Action = PayerMaintenance::Action;
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QString>("message");
    QTest::newRow("remove none") << int(Action::Remove) << 0 << 0 << "There are no Payers to Remove.";
    QTest::newRow("edit none") << int(Action::Edit) << 0 << 0 << "There are no Payers to Edit.";
    QTest::newRow("remove unticked") << int(Action::Remove) << 3 << 0
                                     << "Please place a tick next to the \nPayer you want to Remove.";
    QTest::newRow("edit unticked") << int(Action::Edit) << 3 << 0
                                   << "Please place a tick next to the \nPayer you want to edit.";
    QTest::newRow("select unticked")
        << int(Action::Select) << 3 << 0
        << "Please place a tick next to the \nPayer you want to use for this Report.";
    QTest::newRow("two ticked") << int(Action::Select) << 3 << 2 << "Please select one Payer only.";
    QTest::newRow("one ticked") << int(Action::Edit) << 3 << 1 << "";
}

void TestPayerMaintenance::selectionProblems()
{
    QFETCH(int, action);
    QFETCH(int, rows);
    QFETCH(int, ticked);
    QFETCH(QString, message);
    QCOMPARE(PayerMaintenance::selectionProblem(PayerMaintenance::Action(action), rows, ticked), message);
}

void TestPayerMaintenance::rowsAndTick()
{
    Fixture f;
    PayerListEntry zed, alpha;
    zed.LegalName = QStringLiteral("Zed Pty Ltd");
    alpha.LegalName = QStringLiteral("alpha services");
    f.list.store(QStringLiteral("k1"), zed);
    QCOMPARE(f.maintenance.rowToTick(f.maintenance.rows()), 0); // a single row is ticked
    f.list.store(QStringLiteral("k2"), alpha);
    const auto rows = f.maintenance.rows();
    QCOMPARE(rows.first().key, QStringLiteral("k2")); // by legal name, not by key
    QCOMPARE(f.maintenance.rowToTick(rows), -1);
    f.report.PayerKey() = QStringLiteral("k1");
    QCOMPARE(f.maintenance.rowToTick(rows), 1);
    f.report.PayerListEdited() = 1;
    f.report.LastEditedPayerKey() = QStringLiteral("k2");
    QCOMPARE(f.maintenance.rowToTick(rows), 0);
    // Opened afresh, the screen ticks the Report's Payer again, not the entry edited last time.
    ScriptedDialogs dialogs;
    f.maintenance.loadForScreen(dialogs);
    QCOMPARE(f.maintenance.rowToTick(f.maintenance.rows()), 1);

    f.maintenance.selectForReport(QStringLiteral("k1"));
    QCOMPARE(f.report.Payer[PayerName], QStringLiteral("Zed Pty Ltd"));
    QCOMPARE(f.report.PayerKey(), QStringLiteral("k1"));
    QCOMPARE(f.report.PayerNotInList(), 0);
}

void TestPayerMaintenance::removeAsksThenSaves()
{
    Fixture f;
    ScriptedDialogs dialogs;
    PayerTexts texts = validPayer();
    f.maintenance.add(texts, dialogs);
    dialogs.answer(Answer::No);
    QCOMPARE(f.maintenance.remove(QStringLiteral("51824753556001"), dialogs), Outcome::Cancelled);
    QCOMPARE(f.onDisk().count(), 1);
    dialogs.answer(Answer::Yes);
    QCOMPARE(f.maintenance.remove(QStringLiteral("51824753556001"), dialogs), Outcome::Done);
    QCOMPARE(dialogs.questions().last(), QStringLiteral("Are you sure you want to remove this Payer?"));
    QCOMPARE(f.onDisk().count(), 0);
}

void TestPayerMaintenance::importAsksForEachDuplicate()
{
    Fixture f;
    ScriptedDialogs dialogs;
    PayerTexts texts = validPayer();
    f.maintenance.add(texts, dialogs);

    PayerList exported;
    PayerListEntry same, fresh;
    same.LegalName = QStringLiteral("Imported Name");
    fresh.LegalName = QStringLiteral("New Payer");
    exported.store(QStringLiteral("51824753556001"), same);
    exported.store(QStringLiteral("53004085616001"), fresh);
    const QString file = environment->home() + QStringLiteral("/export.mpl");
    QVERIFY(exported.write(file));

    dialogs.chooseFile(file).answer(Answer::No);
    QCOMPARE(f.maintenance.importList(dialogs), Outcome::Done);
    QCOMPARE(dialogs.questions(),
             QStringList{
                 QStringLiteral("51824753556001 Imported Name\n\nThis Payer with this ABN/Branch combination "
                                "already exists in the Payer List.\r\n\r\nDo you want to replace with the "
                                "imported Payer.")});
    const PayerList disk = f.onDisk();
    QCOMPARE(disk.count(), 2);
    QCOMPARE(disk.find(QStringLiteral("51824753556001"))->LegalName, QStringLiteral("ACME PTY LTD"));

    ScriptedDialogs yes;
    yes.chooseFile(file).answer(Answer::Yes).answer(Answer::Yes);
    f.maintenance.importList(yes);
    const PayerList replaced = f.onDisk();
    QCOMPARE(replaced.find(QStringLiteral("51824753556001"))->LegalName, QStringLiteral("Imported Name"));

    // An export lands where asked and says so.
    ScriptedDialogs exporting;
    const QString target = environment->home() + QStringLiteral("/copy.mpl");
    exporting.chooseFile(target);
    QCOMPARE(f.maintenance.exportList(exporting), Outcome::Done);
    QCOMPARE(exporting.messages(), QStringList{QStringLiteral("Export complete.")});
    QCOMPARE(exporting.shown.first().box.title, QStringLiteral("Save Payer List Export File"));
    PayerList copy;
    QCOMPARE(copy.load(target), PayerList::ReadResult::Read);
    QCOMPARE(copy.toBytes(), f.list.toBytes());
}

void TestPayerMaintenance::readOnlyFolderRefusesChanges()
{
    if (const int rerun = rerunUnprivileged(this, "readOnlyFolderRefusesChanges"); rerun >= 0) {
        QCOMPARE(rerun, 0);
        return;
    }
    QSettings().setValue("User Preferences/Path PayerList File", readOnlyFolder());
    Fixture f;
    f.list.store(QStringLiteral("k"), PayerListEntry());
    ScriptedDialogs dialogs;
    QVERIFY(!f.maintenance.probe(dialogs));
    QVERIFY(dialogs.messages().first().startsWith(
        QStringLiteral("You do not currently have WRITE access to this location")));
    QCOMPARE(f.maintenance.remove(QStringLiteral("k"), dialogs), Outcome::Refused);
    QVERIFY(f.list.contains(QStringLiteral("k")));
    ScriptedDialogs saving;
    QVERIFY(!f.maintenance.save(saving));
    QCOMPARE(saving.messages(),
             QStringList{QStringLiteral(
                 "Sorry1 - you do not seem to have write access to the PayerList Folder as set "
                 "under File > Preferences. Open File > Preferences and select a different "
                 "location.")});
}

void TestPayerMaintenance::payerScreenSnapshot()
{
    Fixture f;
    PayerListEntry payer;
    payer.LegalName = QStringLiteral("ACME");
    payer.ABN = QStringLiteral("51824753556");
    f.list.store(QStringLiteral("51824753556001"), payer);
    f.maintenance.selectForReport(QStringLiteral("51824753556001"));
    PayerTexts shown = f.maintenance.reportPayerTexts();
    QCOMPARE(shown[PayerEntryABN], QStringLiteral("51 824 753 556"));
    QVERIFY(f.maintenance.differsFromSnapshot(shown));
    f.maintenance.updateReportPayer(shown);
    QVERIFY(!f.maintenance.differsFromSnapshot(shown));
    QCOMPARE(f.report.Payer[PayerABN], QStringLiteral("51824753556"));
    QCOMPARE(f.report.PayerSnapshot[19], QStringLiteral("checked"));
    shown[PayerEntryRef] = QStringLiteral("changed");
    QVERIFY(f.maintenance.differsFromSnapshot(shown));
}

void TestPayerMaintenance::supplierUpdateAndClose()
{
    QSettings settings;
    Report report;
    SupplierDetails supplier(report, settings);
    SupplierTexts texts = validSupplier();
    texts[SupplierEmail] = QStringLiteral("@b.co");
    ScriptedDialogs dialogs;
    const auto refused = supplier.update(texts, dialogs);
    QCOMPARE(refused.outcome, Outcome::Refused);
    QCOMPARE(
        dialogs.messages(),
        QStringList{QStringLiteral("Please correct all fields marked with an 'E' and press Update again.")});
    QCOMPARE(refused.findings.size(), 1);
    QCOMPARE(refused.findings.first().field, "SupplierEmail");
    QVERIFY(report.Supplier[SupplierName].isEmpty());

    texts[SupplierEmail] = QStringLiteral("a@b.co");
    QCOMPARE(supplier.update(texts, dialogs).outcome, Outcome::Done);
    QCOMPARE(report.Supplier[SupplierABN], QStringLiteral("51824753556"));
    QCOMPARE(report.SupplierSnapshot[SupplierStreetPostcode], QStringLiteral("800"));
    QCOMPARE(report.SupplierSnapshot[19], QStringLiteral("checked"));

    SupplierTexts shown = supplier.shown();
    ScriptedDialogs quiet;
    QCOMPARE(supplier.close(shown, quiet).outcome, Outcome::Done);
    QVERIFY(quiet.shown.isEmpty());

    shown[SupplierContact] = QStringLiteral("SOMEONE ELSE");
    ScriptedDialogs cancel;
    cancel.answer(Answer::Cancel);
    QCOMPARE(supplier.close(shown, cancel).outcome, Outcome::Cancelled);
    report.Supplier[SupplierContact] = QStringLiteral("stray edit");
    ScriptedDialogs no;
    no.answer(Answer::No);
    QCOMPARE(supplier.close(shown, no).outcome, Outcome::Done);
    QCOMPARE(report.Supplier[SupplierContact], QStringLiteral("SAM"));
}

void TestPayerMaintenance::supplierDefaultsAndSameAsPayer()
{
    QSettings settings;
    Report report;
    SupplierDetails supplier(report, settings);
    SupplierTexts texts = validSupplier();
    ScriptedDialogs dialogs;
    dialogs.answer(Answer::Yes);
    QCOMPARE(supplier.setAsDefault(texts, dialogs).outcome, Outcome::Done);
    QCOMPARE(settings.value("User Preferences/Supplier SPCode").toString(), QStringLiteral("800"));
    QCOMPARE(settings.value("User Preferences/Supplier Gateway ID").toString(), QString());

    SupplierTexts loaded;
    dialogs.answer(Answer::Yes);
    QVERIFY(supplier.loadDefault(loaded, dialogs));
    QCOMPARE(loaded[SupplierName], QStringLiteral("BUREAU PTY LTD"));

    ScriptedDialogs noPayer;
    QVERIFY(!supplier.sameAsPayer(loaded, noPayer));
    QCOMPARE(noPayer.messages(), QStringList{QStringLiteral("Please first select a Payer for this Report.")});

    report.PayerKey() = QStringLiteral("51824753556001");
    report.Payer[PayerName] = QStringLiteral("ACME");
    report.Payer[PayerABN] = QStringLiteral("51824753556");
    report.Payer[PayerAddressLine1] = QStringLiteral("1 MAIN ST");
    report.Payer[PayerPostcode] = QStringLiteral("2000");
    loaded[SupplierGatewayID] = QStringLiteral("GW1");
    ScriptedDialogs same;
    QVERIFY(supplier.sameAsPayer(loaded, same));
    QCOMPARE(loaded[SupplierName], QStringLiteral("ACME"));
    QCOMPARE(loaded[SupplierABN], QStringLiteral("51 824 753 556"));
    QVERIFY(loaded[SupplierStreetLine1].isEmpty());
    QCOMPARE(loaded[SupplierPostalLine1], QStringLiteral("1 MAIN ST"));
    QCOMPARE(loaded[SupplierPostalPostcode], QStringLiteral("2000"));
    QCOMPARE(loaded[SupplierGatewayID], QStringLiteral("GW1"));
    QCOMPARE(same.messages().size(), 1);
}

TALLYFEN_TEST_MAIN(TestPayerMaintenance)
