#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tallyfen {

// One input of an entry screen, as the screen's field table lists it. A screen is a table of
// groups of these plus a little glue: EntryForm lays the table out, EntryBinding moves a record's
// texts in and out, and the rules of src/checks name the same fields in their findings.
struct EntryField
{
    enum class Kind {
        Text,           // a line of text
        Amount,         // whole dollars, kept exactly as typed so that "$1,200" reaches the rules
        Choice,         // a fixed list of choices
        EditableChoice, // a list of choices that also takes typed text
        // Day, month and year choosers that also take typed text, named name + "Day", name +
        // "Month" and name + "Year" and sharing one marker. choices is the year list; when it
        // holds "0000" (a part may be unknown) the day and month lists start at "00", else at "01".
        DateParts,
        Tick,     // a tick box showing the label as its text: "Yes" when ticked, empty when not
        ReadOnly, // text shown and reachable, never typed
    };

    QString name;  // the record's field name, as the findings of the rules carry it
    QString label; // "ABN/WPN:"; the accessible name is the label without its colon
    QString help;  // the tooltip; for date parts the day's, "Day" becoming "Month" and "Year"
    Kind kind = Kind::Text;
    // In characters; 0 takes the width the group gives. A fixed list is at least as wide as its
    // longest choice; an editable one keeps this width.
    int width = 0;
    QStringList choices;
    // On the line of the field before it, after that field's marker, with no label of its own
    // on the screen (a screen reader still hears it): an amount beside its name, a type beside
    // its amount.
    bool besidePrevious = false;
    // What each code of choices means, shown beside it in the list that drops down; the value
    // stays the code.
    QStringList meanings = {};

    // The names of the field's inputs: its own, or the three of its date parts.
    QStringList inputNames() const;
};

// Inputs under one title. Groups of the same column stack; columns stand side by side, so that
// a large screen fits a small display.
struct EntryGroup
{
    QString title; // empty for inputs without a frame
    QList<EntryField> fields;
    int column = 0;
};

// What a screen reader calls an input: its label without the colon, the lines of a label of
// two lines joined by a blank.
QString accessibleLabel(const QString &label);

} // namespace tallyfen
