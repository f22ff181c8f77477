#include "app/Preferences.h"
#include "app/ReportDocument.h"
#include "empdupe/EmpdupeValidationFiles.h"
#include "model/Report.h"
#include "screens/EmpdupeFindingsDialog.h"
#include "screens/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"

#include "support/TestMain.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallyfen;

namespace {

// Two records of a file that went wrong in many ways: too few records, wrong identifiers.
QByteArray brokenFile()
{
    QByteArray file(2 * 628, ' ');
    file.replace(0, 17, "628IDENTREGISTER1");
    file.replace(628, 7, "628DINB");
    return file;
}

QString written(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? path : QString();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction *toolsCommand(MainWindow &frame, const QString &text)
{
    for (QAction *menu : frame.menuBar()->actions())
        for (QAction *action : menu->menu()->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

QStringList column(const QTableView *view, int column)
{
    QStringList texts;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        texts.append(view->model()->index(row, column).data().toString());
    return texts;
}

} // namespace

class TestEmpdupeFindingsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toolsCommandListsFindings();
    void sortsCopiesAndSaves();
    void cleanFileSaysSo();

private:
    TestEnvironment environment;
};

void TestEmpdupeFindingsDialog::toolsCommandListsFindings()
{
    QTemporaryDir dir;
    QSettings settings;
    Preferences preferences(settings);
    Report report;
    ReportDocument document(report);
    ScriptedDialogs dialogs;
    MainWindow frame(document, preferences, dialogs, nullptr);
    frame.show();
    QAction *validate = toolsCommand(frame, QStringLiteral("Validate an EMPDUPE file..."));
    QVERIFY(validate);
    QVERIFY(!validate->statusTip().isEmpty());

    dialogs.chooseFile(written(dir.filePath(QStringLiteral("EMPDUPE.A01")), brokenFile()));
    // Read while it shows, checked once it is closed, so that a failure cannot leave it open.
    int rows = 0;
    QString summary;
    bool closedByEnter = false;
    QTimer::singleShot(0, [&rows, &summary, &closedByEnter] {
        if (auto *findings = qobject_cast<EmpdupeFindingsDialog *>(QApplication::activeModalWidget())) {
            rows = findings->table()->model()->rowCount();
            summary = findings->findChild<QLabel *>(QStringLiteral("summary"))->text();
            // Enter presses Close, the main button.
            QTest::keyClick(findings, Qt::Key_Return);
            closedByEnter = !findings->isVisible();
            findings->reject();
        }
    });
    validate->trigger();
    QVERIFY(closedByEnter);
    QVERIFY(rows > 2);
    QVERIFY2(summary.endsWith(u"Records: 2."), qPrintable(summary));
    QVERIFY(dialogs.scriptUsed());

    // A file that cannot be read is said, and no window opens.
    dialogs.chooseFile(dir.filePath(QStringLiteral("missing.A01")));
    validate->trigger();
    QCOMPARE(dialogs.messages().last(), QStringLiteral("ERROR: Cannot open file"));
}

void TestEmpdupeFindingsDialog::sortsCopiesAndSaves()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    const ValidatedFile file{QStringLiteral("/tmp/EMPDUPE.A01"), validateEmpdupe(brokenFile())};
    EmpdupeFindingsDialog findings(file, dialogs, nullptr);
    findings.show();
    QCOMPARE(findings.table()->accessibleName(), QStringLiteral("Findings"));
    QCOMPARE(findings.table()->model()->columnCount(), 7);
    QCOMPARE(findings.table()->model()->headerData(5, Qt::Horizontal).toString(),
             QStringLiteral("What is wrong"));
    QCOMPARE(findings.table()->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Payee"));

    // Record numbers sort as numbers; a second click turns the order round.
    QHeaderView *header = findings.table()->horizontalHeader();
    const QStringList ascending = column(findings.table(), 0);
    QVERIFY(std::is_sorted(ascending.begin(), ascending.end(),
                           [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); }));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, 5));
    const QStringList descending = column(findings.table(), 0);
    QVERIFY(std::is_sorted(descending.begin(), descending.end(),
                           [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); }));

    QTest::mouseClick(findings.copyButton(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), findingsText(file.validation.findings));

    const QString saved = dir.filePath(QStringLiteral("findings.txt"));
    dialogs.chooseFile(saved);
    QTest::mouseClick(findings.saveButton(), Qt::LeftButton);
    QCOMPARE(readFile(saved), findingsText(file.validation.findings).toUtf8());
    QVERIFY(dialogs.messages().isEmpty());

    QTest::keyClick(&findings, Qt::Key_Escape);
    QVERIFY(!findings.isVisible());
}

void TestEmpdupeFindingsDialog::cleanFileSaysSo()
{
    ScriptedDialogs dialogs;
    EmpdupeValidation clean;
    clean.records = 7;
    EmpdupeFindingsDialog findings({QStringLiteral("EMPDUPE.A01"), clean}, dialogs, nullptr);
    QCOMPARE(findings.findChild<QLabel *>(QStringLiteral("summary"))->text(),
             QStringLiteral("No findings in 7 records."));
    QVERIFY(!findings.copyButton()->isEnabled());
    QVERIFY(!findings.saveButton()->isEnabled());
}

TALLYFEN_TEST_MAIN(TestEmpdupeFindingsDialog)
#include "TestEmpdupeFindingsDialog.moc"
