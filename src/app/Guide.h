#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tallyfen {

// The user guide: Markdown chapters in one folder, named so that they sort in reading order
// ("01-getting-started.md", ...), with pictures in its images/ folder. Every heading is a section;
// its id is the anchor a Markdown viewer gives it, so that links between chapters work in the help
// window, in `tallyfen-cli help` and on any web view of the repository alike.
class Guide
{
public:
    struct Section
    {
        QString id;
        QString title;
        int level;
        QString chapter; // file name of the chapter that holds it
    };

    // The chapters of folder; nullopt when it holds none.
    static std::optional<Guide> load(const QString &folder);
    // The guide installed beside the program (share/tallyfen/guide) or built beside it in the
    // build tree; empty when there is none.
    static QString installedFolder();
    // The anchor of a heading: lower case, punctuation dropped, blanks turned into hyphens.
    static QString anchorOf(const QString &heading);

    QString folder() const { return root; }
    QStringList chapters() const { return chapterFiles; }
    const QList<Section> &sections() const { return sectionList; }
    const Section *section(const QString &id) const;
    QString chapterText(const QString &chapter) const;
    // The section's heading and everything under it up to the next heading of the same or a
    // higher level.
    QString sectionMarkdown(const QString &id) const;

private:
    QString root;
    QStringList chapterFiles;
    QList<QString> chapterTexts;
    QList<Section> sectionList;
};

// The Markdown of a section made easy to read in a terminal: pictures left out, links reduced to
// their text.
QString guideMarkdownAsText(const QString &markdown);

} // namespace tallyfen
