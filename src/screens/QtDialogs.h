#pragma once

#include "common/UserDialogs.h"

#include <QStringList>

class QWidget;

namespace tallyfen {

// UserDialogs shown as Qt message boxes and file dialogs over the given parent window.
class QtDialogs : public UserDialogs
{
public:
    explicit QtDialogs(QWidget *parent = nullptr) : parent(parent) {}
    void setParent(QWidget *window) { parent = window; }

    void showMessage(const QString &text, Icon icon) override;
    Answer askQuestion(const QString &text, Buttons buttons, Icon icon) override;
    QString openFileName(const FileBox &box) override;
    QString saveFileName(const FileBox &box) override;
    QString folderName(const QString &caption, const QString &startFolder) override;

    // "Name (*.ext)|*.ext|...||" as the name filters of a Qt file dialog.
    static QStringList nameFilters(const QString &filter);

private:
    QString runFileDialog(const FileBox &box, bool saving);

    QWidget *parent;
};

} // namespace tallyfen
