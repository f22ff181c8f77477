#pragma once

#include "SummaryText.h"
#include "common/UserDialogs.h"

#include <QByteArray>

namespace tallyfen {

// The summary of the last generated EMPDUPE file, kept for the whole run so that it can be saved
// after generation, with the mark that says whether that generation wrote its file. What is kept
// is what the text is made from (the head, the file's records and its totals); the text itself,
// larger than the file, is produced only while it is saved.
class EmpdupeSummary
{
public:
    bool isAvailable() const { return available && !isEmpty(); }
    bool isEmpty() const { return file.isEmpty(); }
    // The whole text, as UTF-8.
    QByteArray text() const;

    void clearMark() { available = false; }
    void setMark() { available = true; }
    void clear();
    // The file must hold only ASCII records, as every file that generation offers for saving does.
    void replace(const QByteArray &newHead, const QByteArray &newFile, const FileTotals &newTotals);

    // Saves the kept text to a file the user chooses, starting in the folder for EMPDUPE files.
    Outcome SaveEmpdupeSummary(const QString &savedFilesFolder, UserDialogs &dialogs) const;

private:
    QByteArray head;
    QByteArray file;
    FileTotals totals;
    bool available = false;
};

} // namespace tallyfen
