#pragma once

#include "EntryField.h"
#include "checks/Finding.h"

#include <QHash>
#include <QWidget>

namespace tallyfen {

class EntryMarker;

// An entry screen's inputs laid out from its field table: titled groups, a label (the input's
// buddy) and a marker beside every input. Each input's object name is its field name (date parts:
// name + "Day", "Month", "Year"), its tooltip the field help and its accessible name the label
// without the colon. The tab order is the order of the table.
class EntryForm : public QWidget
{
    Q_OBJECT

public:
    explicit EntryForm(const QList<EntryGroup> &groups, QWidget *parent = nullptr);

    // Every field of the table in order; date parts once, under their table name.
    const QList<EntryField> &fields() const { return table; }
    // The input of a field (a date part by its own name), or null.
    QWidget *input(const QString &name) const { return inputs.value(name); }
    // The marker that findings of that name show, or null.
    EntryMarker *marker(const QString &name) const { return markers.value(name); }

    // The frame of a titled group, for a screen that puts a button of its own in it (the INB
    // screen's "All Zero"), or null.
    QWidget *group(const QString &title) const { return groups.value(title); }

    // A marker for something other than one field ("Check $999999", "Ignore Warnings"), placed
    // by the screen and shown by findings of that name like any other.
    EntryMarker *addMarker(const QString &name, const QString &subject, QWidget *parent);

    // Hides every marker, then marks each finding's field: errors "E", warnings and 999999
    // amounts "W". Findings of a name without a marker are left to the screen. The input itself
    // is tinted and carries the messages after its help, in its tooltip and accessible
    // description.
    void showFindings(const Findings &findings);
    void clearMarkers();
    // Gives the keyboard focus to the first input, in table order, that a finding marked as an
    // error, else as a warning; never to one that cannot be typed in. False when there is none.
    bool focusFirstFlagged() const;

    // The background of an input in error and of one with a warning.
    static const QColor errorTint;
    static const QColor warningTint;

private:
    QWidget *buildGroup(const EntryGroup &group);
    QWidget *buildInput(const EntryField &field, QWidget *parent, const QString &name, const QString &help,
                        const QString &accessible, const QStringList &choices);
    void showOnInput(const QString &name, QWidget *input);

    // What the findings said about one input.
    struct Flag
    {
        bool error = false;
        QStringList lines;
    };

    QList<EntryField> table;
    QHash<QString, QWidget *> inputs;
    QHash<QString, QString> helps;
    QHash<QString, Flag> flags;
    QHash<QString, EntryMarker *> markers;
    QHash<QString, QWidget *> groups;
    QWidgetList tabChain;
};

} // namespace tallyfen
