#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>

namespace tallyfen {

class Payee;
class Report;

// How the files of a batch run are named: a prefix, four choices and a suffix, joined by "_".
struct NamePattern
{
    QString prefix;
    std::array<QString, 4> choices{QStringLiteral("Payee_Name"), QStringLiteral(" "), QStringLiteral(" "),
                                   QStringLiteral("Year")};
    QString suffix = QStringLiteral("Payment_Summary");
};

class PaymentSummaryName
{
public:
    // What each of the four places can hold; " " leaves the place out.
    static QStringList choices();

    // The file name without ".pdf" for one payee. Path separators in the payee's texts become
    // "-", so a name can never lead out of the chosen folder.
    static QString build(const NamePattern &pattern, const Payee &payee, const Report &report);

    // folder/name.pdf unless taken, otherwise the first one not taken of name00.pdf,
    // name01.pdf, and so on. Taken are the paths an earlier payee of the same run was given: a
    // file left by an earlier run is replaced, so that a rerun makes no copies beside it.
    static QString freePath(const QString &folder, const QString &name, const QSet<QString> &taken);
};

} // namespace tallyfen
