#include "GuideWindow.h"

#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace tallyfen {

static constexpr int pictureWidth = 560;

GuideWindow::GuideWindow(Guide guide, QWidget *parent)
    : QWidget(parent, Qt::Window), guide(std::move(guide)), backButton(new QToolButton(this)),
      forwardButton(new QToolButton(this)), search(new QLineEdit(this)), searchResult(new QLabel(this)),
      contents(new QTreeWidget(this)), browser(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Tallyfen - Guide"));
    setObjectName(QStringLiteral("guide"));

    backButton->setText(QStringLiteral("&Back"));
    backButton->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    backButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    backButton->setShortcut(QKeySequence::Back);
    backButton->setToolTip(QStringLiteral("Back to the section shown before (Alt+Left)"));
    forwardButton->setText(QStringLiteral("&Forward"));
    forwardButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forwardButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    forwardButton->setShortcut(QKeySequence::Forward);
    forwardButton->setToolTip(QStringLiteral("Forward again (Alt+Right)"));
    connect(backButton, &QToolButton::clicked, this, &GuideWindow::back);
    connect(forwardButton, &QToolButton::clicked, this, &GuideWindow::forward);

    auto *searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    searchLabel->setBuddy(search);
    search->setObjectName(QStringLiteral("search"));
    search->setPlaceholderText(QStringLiteral("a word of the guide, then Enter"));
    search->setToolTip(QStringLiteral("Enter finds the next place in the guide that holds the text"));
    search->setClearButtonEnabled(true);
    connect(search, &QLineEdit::returnPressed, this, [this] { findNext(search->text()); });
    searchResult->setObjectName(QStringLiteral("searchResult"));

    auto *bar = new QHBoxLayout;
    bar->addWidget(backButton);
    bar->addWidget(forwardButton);
    bar->addSpacing(12);
    bar->addWidget(searchLabel);
    bar->addWidget(search, 1);
    bar->addWidget(searchResult);

    contents->setObjectName(QStringLiteral("contents"));
    contents->setHeaderHidden(true);
    contents->setAccessibleName(QStringLiteral("Contents"));
    QList<QTreeWidgetItem *> parents;
    for (const Guide::Section &section : this->guide.sections()) {
        while (!parents.isEmpty() && parents.size() >= section.level)
            parents.removeLast();
        auto *item = parents.isEmpty() ? new QTreeWidgetItem(contents) : new QTreeWidgetItem(parents.last());
        item->setText(0, section.title);
        item->setData(0, Qt::UserRole, section.id);
        while (parents.size() < section.level)
            parents.append(item);
    }
    contents->expandToDepth(0);
    connect(contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { showSection(item->data(0, Qt::UserRole).toString()); });
    connect(contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { showSection(item->data(0, Qt::UserRole).toString()); });

    browser->setObjectName(QStringLiteral("page"));
    browser->setAccessibleName(QStringLiteral("Guide"));
    browser->setOpenLinks(false);
    browser->setSearchPaths({this->guide.folder()});
    connect(browser, &QTextBrowser::anchorClicked, this, &GuideWindow::followLink);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(contents);
    splitter->addWidget(browser);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({220, 660});

    auto *closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);
    resize(900, 640);
    updateButtons();
}

void GuideWindow::showSection(const QString &id)
{
    if (!guide.section(id) || id == currentSection()) {
        if (guide.section(id))
            display(id);
        return;
    }
    history.resize(position + 1);
    history.append(id);
    position = history.size() - 1;
    display(id);
}

void GuideWindow::back()
{
    if (position <= 0)
        return;
    --position;
    display(history.at(position));
}

void GuideWindow::forward()
{
    if (position + 1 >= history.size())
        return;
    ++position;
    display(history.at(position));
}

void GuideWindow::display(const QString &id)
{
    const Guide::Section *section = guide.section(id);
    showChapter(section->chapter);
    // The chapter's first heading is its top: show it from there rather than from the heading.
    if (guide.sections().first().id == id || section->level == 1)
        browser->verticalScrollBar()->setValue(0);
    else
        browser->scrollToAnchor(id);
    const QList<QTreeWidgetItem *> items =
        contents->findItems(section->title, Qt::MatchExactly | Qt::MatchRecursive);
    for (QTreeWidgetItem *item : items)
        if (item->data(0, Qt::UserRole).toString() == id) {
            const QSignalBlocker quiet(contents);
            contents->setCurrentItem(item);
        }
    updateButtons();
}

void GuideWindow::showChapter(const QString &file)
{
    if (file == chapter)
        return;
    chapter = file;
    browser->setMarkdown(guide.chapterText(file));
    QTextDocument *document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && !block.text().isEmpty()) {
            // Markdown headings carry no anchors of their own: give each the id the guide links to.
            QTextCursor cursor(block);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            QTextCharFormat anchor;
            anchor.setAnchor(true);
            anchor.setAnchorNames({Guide::anchorOf(block.text())});
            cursor.mergeCharFormat(anchor);
            continue;
        }
        // Pictures of the larger screens are shown narrower, so that the text beside them needs no
        // sideways scrolling; the height follows the width.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextImageFormat picture = fragment.fragment().charFormat().toImageFormat();
            if (!picture.isValid())
                continue;
            const QImage image(QDir(guide.folder()).filePath(picture.name()));
            if (image.width() <= pictureWidth)
                continue;
            QTextImageFormat narrower = picture;
            narrower.setWidth(pictureWidth);
            narrower.setHeight(double(image.height()) * pictureWidth / image.width());
            QTextCursor cursor(document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(),
                               QTextCursor::KeepAnchor);
            cursor.setCharFormat(narrower);
        }
    }
}

void GuideWindow::followLink(const QUrl &link)
{
    if (!link.isRelative() && link.scheme() != QLatin1String("file")) {
        QDesktopServices::openUrl(link);
        return;
    }
    // "other-chapter.md#section", "#section" or a chapter alone, which opens at its first heading.
    QString id = link.fragment();
    if (id.isEmpty()) {
        const QString file = link.fileName();
        for (const Guide::Section &section : guide.sections())
            if (section.chapter == file) {
                id = section.id;
                break;
            }
    }
    showSection(id);
}

bool GuideWindow::findNext(const QString &text)
{
    searchResult->clear();
    if (text.isEmpty())
        return false;
    if (browser->find(text))
        return true;
    // On through the following chapters, and round to this one from its start.
    const QStringList chapters = guide.chapters();
    const qsizetype here = chapters.indexOf(chapter);
    for (qsizetype step = 1; step <= chapters.size(); ++step) {
        const QString next = chapters.at((here + step) % chapters.size());
        if (!guide.chapterText(next).contains(text, Qt::CaseInsensitive))
            continue;
        for (const Guide::Section &section : guide.sections())
            if (section.chapter == next) {
                showSection(section.id);
                break;
            }
        browser->moveCursor(QTextCursor::Start);
        if (browser->find(text))
            return true;
    }
    searchResult->setText(QStringLiteral("Not found"));
    return false;
}

void GuideWindow::updateButtons()
{
    backButton->setEnabled(position > 0);
    forwardButton->setEnabled(position + 1 < history.size());
}

} // namespace tallyfen
