#pragma once

#include "common/UserDialogs.h"

#include <QByteArray>

namespace tallyfen {

// The summary of the last generated EMPDUPE file, kept for the whole run so that it can be saved
// after generation, with the mark that says whether that generation wrote its file.
class EmpdupeSummary
{
public:
    bool isAvailable() const { return available && !isEmpty(); }
    bool isEmpty() const { return head.isEmpty() && body.isEmpty(); }
    // The whole text, as UTF-8.
    QByteArray text() const { return head + body; }

    void clearMark() { available = false; }
    void setMark() { available = true; }
    void clear();
    // The head names the file and its time; the body is everything after it. They are kept
    // apart so that a large summary is never copied to join them.
    void replace(QByteArray newHead, QByteArray newBody);

    // Saves the kept text to a file the user chooses, starting in the folder for EMPDUPE files.
    Outcome SaveEmpdupeSummary(const QString &savedFilesFolder, UserDialogs &dialogs) const;

private:
    QByteArray head;
    QByteArray body;
    bool available = false;
};

} // namespace tallyfen
