#include "app/Guide.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tallyfen;

class TestGuide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anchors_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("words") << "The Payer List"
                               << "the-payer-list";
        QTest::newRow("colon and digit") << "Step 1: the Payer"
                                         << "step-1-the-payer";
        QTest::newRow("ampersand leaves two hyphens") << "Payer & Supplier"
                                                      << "payer--supplier";
        QTest::newRow("apostrophe and quotes") << "What \"See Help\" doesn't say"
                                               << "what-see-help-doesnt-say";
        QTest::newRow("hyphen and underscore kept") << "Un-Check All_now"
                                                    << "un-check-all_now";
    }

    void anchors()
    {
        QFETCH(QString, heading);
        QFETCH(QString, anchor);
        QCOMPARE(Guide::anchorOf(heading), anchor);
    }

    void chaptersSectionsAndTheirText()
    {
        QTemporaryDir folder;
        auto write = [&](const char *name, const char *text) {
            QFile file(QDir(folder.path()).filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        };
        write("02-second.md", "# Second\n\nText.\n");
        write("01-first.md",
              "# First\n\nIntro.\n\n## Alpha\n\nA.\n\n```\n# not a heading\n```\n\n"
              "### Alpha detail\n\n![Picture](images/a.png)\n\nSee [Second](02-second.md#second).\n\n"
              "## Beta\n\nB.\n");
        write("README.md", "# Not a chapter\n");

        const std::optional<Guide> guide = Guide::load(folder.path());
        QVERIFY(guide);
        QCOMPARE(guide->chapters(),
                 (QStringList{QStringLiteral("01-first.md"), QStringLiteral("02-second.md")}));
        QStringList ids;
        for (const Guide::Section &section : guide->sections())
            ids.append(section.id);
        QCOMPARE(ids, (QStringList{"first", "alpha", "alpha-detail", "beta", "second"}));
        QCOMPARE(guide->section(QStringLiteral("beta"))->level, 2);
        QCOMPARE(guide->section(QStringLiteral("second"))->chapter, QStringLiteral("02-second.md"));
        QVERIFY(!guide->section(QStringLiteral("not-a-heading")));

        // A section runs to the next heading of its level, taking its subsections along.
        const QString alpha = guide->sectionMarkdown(QStringLiteral("alpha"));
        QVERIFY(alpha.startsWith(QStringLiteral("## Alpha\n")));
        QVERIFY(alpha.contains(QStringLiteral("# not a heading")));
        QVERIFY(alpha.contains(QStringLiteral("### Alpha detail")));
        QVERIFY(!alpha.contains(QStringLiteral("Beta")));
        QCOMPARE(guide->sectionMarkdown(QStringLiteral("beta")), QStringLiteral("## Beta\n\nB.\n"));
        QVERIFY(guide->sectionMarkdown(QStringLiteral("nothing")).isEmpty());

        const QString text = guideMarkdownAsText(guide->sectionMarkdown(QStringLiteral("alpha-detail")));
        QCOMPARE(text, QStringLiteral("### Alpha detail\n\nSee Second.\n"));
    }

    // Every section has an id of its own, every link of the guide leads to a section of the chapter
    // it names, and every picture to a file that the build drew.
    void theGuidesLinksAndPicturesLeadSomewhere()
    {
        const std::optional<Guide> guide = Guide::load(Guide::installedFolder());
        QVERIFY(guide);
        static const QRegularExpression link(QStringLiteral("(!?)\\[[^\\]]*\\]\\(([^)]*)\\)"));
        QStringList ids;
        for (const Guide::Section &section : guide->sections()) {
            QVERIFY2(!ids.contains(section.id),
                     qPrintable(section.id + QStringLiteral(" is not the only one")));
            ids.append(section.id);
        }
        qsizetype links = 0;
        for (const QString &chapter : guide->chapters()) {
            for (const QRegularExpressionMatch &match : link.globalMatch(guide->chapterText(chapter))) {
                const QString target = match.captured(2);
                const QString where = chapter + QStringLiteral(": ") + target;
                if (!match.captured(1).isEmpty()) {
                    QVERIFY2(QFileInfo(QDir(guide->folder()).filePath(target)).isFile(), qPrintable(where));
                    continue;
                }
                ++links;
                const QString file = target.section(u'#', 0, 0);
                const QString id = target.section(u'#', 1);
                QVERIFY2(file.isEmpty() || guide->chapters().contains(file), qPrintable(where));
                const Guide::Section *section = guide->section(id);
                QVERIFY2(id.isEmpty() || (section && section->chapter == (file.isEmpty() ? chapter : file)),
                         qPrintable(where));
            }
        }
        QVERIFY(links > 0);
    }

    void aFolderWithoutChaptersIsNoGuide()
    {
        QTemporaryDir folder;
        QVERIFY(!Guide::load(folder.path()));
        QVERIFY(!Guide::load(folder.filePath(QStringLiteral("missing"))));
    }
};

TALLYFEN_TEST_MAIN(TestGuide)

#include "TestGuide.moc"
