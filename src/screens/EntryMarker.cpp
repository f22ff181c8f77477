#include "EntryMarker.h"

#include "PlainToolTip.h"

namespace tallyfen {

EntryMarker::EntryMarker(const QString &subject, QWidget *parent) : QLabel(parent), marked(subject)
{
    setAlignment(Qt::AlignCenter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    const int side = fontMetrics().height() + 2;
    setFixedSize(side, side);
    // A hidden marker keeps its place, so that fields do not jump when one appears.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void EntryMarker::showError(const QString &why)
{
    show(State::Error, why);
}

void EntryMarker::showWarning(const QString &why)
{
    if (current != State::Error)
        show(State::Warning, why);
}

void EntryMarker::clear()
{
    current = State::Clear;
    reasons.clear();
    hide();
}

void EntryMarker::setHelp(const QString &text)
{
    help = text;
    setToolTip(text);
}

void EntryMarker::show(State state, const QString &why)
{
    // An error replaces the warnings shown before it.
    if (state != current)
        reasons.clear();
    current = state;
    const QString reason = marked + QStringLiteral(": ") + why;
    if (!why.isEmpty() && !reasons.contains(reason))
        reasons.append(reason);
    const bool error = state == State::Error;
    setText(error ? QStringLiteral("E") : QStringLiteral("W"));
    setStyleSheet(error ? QStringLiteral("background: #ff0000; color: #000000;")
                        : QStringLiteral("background: #ff9900; color: #000000;"));
    const QString name = (error ? QStringLiteral("Error: ") : QStringLiteral("Warning: ")) + marked;
    setAccessibleName(name);
    const QString allReasons = reasons.join(u'\n');
    setAccessibleDescription(allReasons);
    const QString tip = help.isEmpty()         ? allReasons
                        : allReasons.isEmpty() ? help
                                               : help + QStringLiteral("\n\n") + allReasons;
    setToolTip(plainToolTip(tip.isEmpty() ? name : tip));
    setVisible(true);
}

} // namespace tallyfen
