#pragma once

#include <QHash>
#include <QString>

namespace tallyfen {

class EntryForm;

// A record as an entry screen sees it: the text of each field by field name (date parts by
// their own names, a tick as "Yes" or empty). Numbers travel as text, so that what was typed
// reaches the rules unchanged.
using EntryTexts = QHash<QString, QString>;

// Moves a record's texts into an EntryForm's inputs and the typed texts back out.
class EntryBinding
{
public:
    explicit EntryBinding(EntryForm &form) : form(form) {}

    // Fields missing from texts are emptied. A fixed choice whose text is not among its
    // choices shows nothing chosen.
    void load(const EntryTexts &texts) const;
    // Every input's text exactly as it stands, by field name.
    EntryTexts gather() const;

private:
    EntryForm &form;
};

} // namespace tallyfen
