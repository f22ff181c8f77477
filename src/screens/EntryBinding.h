#pragma once

#include <QHash>
#include <QString>

#include <array>

namespace tallyfen {

class EntryForm;

// A record as an entry screen sees it: the text of each field by field name (date parts by
// their own names, a tick as "Yes" or empty). Numbers travel as text, so that what was typed
// reaches the rules unchanged.
using EntryTexts = QHash<QString, QString>;

// A record kept as an array of texts indexed by an enum, with a function that names each field
// as the rules do, to EntryTexts and back.
template <typename Field, std::size_t N>
EntryTexts toEntryTexts(const std::array<QString, N> &texts, const char *(*nameOf)(Field))
{
    EntryTexts named;
    for (std::size_t i = 0; i < N; ++i)
        named.insert(QString::fromLatin1(nameOf(Field(i))), texts[i]);
    return named;
}

template <typename Field, std::size_t N>
void fromEntryTexts(const EntryTexts &named, std::array<QString, N> &texts, const char *(*nameOf)(Field))
{
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = named.value(QString::fromLatin1(nameOf(Field(i))));
}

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
