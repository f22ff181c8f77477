#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

namespace tallyfen {

// One thing wrong in an EMPDUPE file, where it is.
struct EmpdupeFinding
{
    enum class Severity { Error, Warning };

    // 1-based; 0 for the file as a whole.
    qint64 record = 0;
    QString identifier;
    // The field's name in the record layout; empty for the whole record.
    QString field;
    // 1-based positions within the record; 0 when the finding is about the whole record.
    int firstPosition = 0;
    int lastPosition = 0;
    Severity severity = Severity::Error;
    QString text;
    // A short code that names the rule, stable from one release to the next ("record-length",
    // "lump-sum-a-type").
    QString rule;
    // The payee of a payee record: surname, given name and the last three digits of the TFN.
    QString payee;

    QString positions() const;
    QString severityText() const;
    // "Record 6 (DINB), positions 232-239", or "The file" for the file as a whole.
    QString place() const;
};

struct EmpdupeValidation
{
    QList<EmpdupeFinding> findings;
    qint64 records = 0;
    // The version number of the file ("FEMPA013.0" is 130), 0 when it cannot be read.
    int version = 0;
    // The payers whose IDENTITY records the file holds.
    int payers = 0;
    // True when there were more findings than the list holds.
    bool cut = false;

    bool clean() const { return findings.isEmpty(); }
    bool hasErrors() const;
    int count(EmpdupeFinding::Severity severity) const;
};

// Checks the bytes of an EMPDUPE file, whoever wrote it, against the record layouts of its
// version and the rules of the year it reports.
EmpdupeValidation validateEmpdupe(QByteArrayView file);

// One line per finding, its columns separated by tabs and headed by their titles: what the
// findings window copies and saves.
QString findingsText(const QList<EmpdupeFinding> &findings);

} // namespace tallyfen
