#pragma once

#include "app/Guide.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class QTreeWidget;

namespace tallyfen {

// The user guide inside the program: the chapters' Markdown rendered by QTextBrowser, its
// sections listed beside it, a search box and Back and Forward through the sections visited.
// Needs nothing but the guide's folder, so it works offline.
class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    explicit GuideWindow(Guide guide, QWidget *parent = nullptr);

    // Shows the chapter that holds the section, scrolled to it, and remembers it for Back.
    void showSection(const QString &id);
    QString currentSection() const { return history.value(position); }
    // Moves to the next place where text occurs, after the cursor and on through the following
    // chapters; false when the guide holds it nowhere.
    bool findNext(const QString &text);

public Q_SLOTS:
    void back();
    void forward();

private:
    void display(const QString &id);
    void showChapter(const QString &chapter);
    void followLink(const QUrl &link);
    void updateButtons();

    Guide guide;
    QString chapter;
    QStringList history;
    qsizetype position = -1;
    QToolButton *backButton;
    QToolButton *forwardButton;
    QLineEdit *search;
    QLabel *searchResult;
    QTreeWidget *contents;
    QTextBrowser *browser;
};

} // namespace tallyfen
