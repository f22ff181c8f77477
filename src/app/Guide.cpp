#include "Guide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace tallyfen {

namespace {

// A heading line of the ATX kind ("## Title"); fenced code is skipped by the caller.
int headingLevel(const QString &line)
{
    int level = 0;
    while (level < line.size() && line.at(level) == u'#')
        ++level;
    if (level == 0 || level > 6 || level >= line.size() || line.at(level) != u' ')
        return 0;
    return level;
}

bool isFence(const QString &line)
{
    return line.startsWith(QLatin1String("```"));
}

} // namespace

QString Guide::anchorOf(const QString &heading)
{
    QString anchor;
    for (const QChar c : heading.trimmed().toLower()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'_')
            anchor += c;
        else if (c == u' ')
            anchor += u'-';
    }
    return anchor;
}

std::optional<Guide> Guide::load(const QString &folder)
{
    Guide guide;
    guide.root = folder;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        QFile chapter(QDir(folder).filePath(file));
        if (!chapter.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(chapter.readAll());
        guide.chapterFiles.append(file);
        guide.chapterTexts.append(text);
        bool inFence = false;
        for (const QString &line : text.split(u'\n')) {
            if (isFence(line))
                inFence = !inFence;
            const int level = inFence ? 0 : headingLevel(line);
            if (level == 0)
                continue;
            const QString title = line.mid(level + 1).trimmed();
            guide.sectionList.append({anchorOf(title), title, level, file});
        }
    }
    if (guide.chapterFiles.isEmpty())
        return std::nullopt;
    return guide;
}

QString Guide::installedFolder()
{
    // Installed: bin/../share/tallyfen/guide. Build tree: the programs in build/, the tests in
    // build/tests/, the guide in build/guide.
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const char *candidate : {"../share/tallyfen/guide", "guide", "../guide"}) {
        const QString folder = QDir::cleanPath(programs.filePath(QLatin1String(candidate)));
        if (!QDir(folder).entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files).isEmpty())
            return folder;
    }
    return QString();
}

const Guide::Section *Guide::section(const QString &id) const
{
    for (const Section &section : sectionList)
        if (section.id == id)
            return &section;
    return nullptr;
}

QString Guide::chapterText(const QString &chapter) const
{
    const qsizetype index = chapterFiles.indexOf(chapter);
    return index < 0 ? QString() : chapterTexts.at(index);
}

QString Guide::sectionMarkdown(const QString &id) const
{
    const Section *wanted = section(id);
    if (!wanted)
        return QString();
    QStringList lines;
    bool inside = false;
    bool inFence = false;
    for (const QString &line : chapterText(wanted->chapter).split(u'\n')) {
        if (isFence(line))
            inFence = !inFence;
        const int level = inFence ? 0 : headingLevel(line);
        if (level > 0) {
            if (inside && level <= wanted->level)
                break;
            if (!inside && anchorOf(line.mid(level + 1)) == id)
                inside = true;
        }
        if (inside)
            lines.append(line);
    }
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines.join(u'\n') + u'\n';
}

QString guideMarkdownAsText(const QString &markdown)
{
    static const QRegularExpression picture(QStringLiteral("^\\s*!\\[[^\\]]*\\]\\([^)]*\\)\\s*$"));
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    QStringList lines;
    for (const QString &line : markdown.split(u'\n')) {
        if (picture.match(line).hasMatch())
            continue;
        QString text = line;
        text.replace(link, QStringLiteral("\\1"));
        // A picture leaves a blank line; two in a row say no more than one.
        if (text.trimmed().isEmpty() && !lines.isEmpty() && lines.last().trimmed().isEmpty())
            continue;
        lines.append(text);
    }
    return lines.join(u'\n');
}

} // namespace tallyfen
