#pragma once

#include <QLabel>

namespace tallyfen {

// The mark beside a field, or a group, that a rule found wrong: a red "E" for an error, an
// orange "W" for a warning, hidden while it passes. Its accessible name says what failed
// ("Error: ABN/WPN"), and its tooltip and accessible description why ("ABN/WPN: holds ...; must
// be ..."), so a screen reader hears what the eye sees.
class EntryMarker : public QLabel
{
    Q_OBJECT

public:
    enum class State { Clear, Error, Warning };

    // subject names what is marked, as its label reads without the colon.
    explicit EntryMarker(const QString &subject, QWidget *parent = nullptr);

    // why, when given, joins the reasons of the tooltip and accessible description, after the
    // help set below; without any, the tooltip is the help.
    void showError(const QString &why = {});
    // An error already shown on the same marker wins over a warning and its reasons.
    void showWarning(const QString &why = {});
    void clear();

    // The tooltip of a marker that explains itself ("Indicates one or more fields may be ...").
    void setHelp(const QString &help);

    State state() const { return current; }
    QString subject() const { return marked; }

private:
    void show(State state, const QString &why);

    QString marked;
    QString help;
    QStringList reasons;
    State current = State::Clear;
};

} // namespace tallyfen
