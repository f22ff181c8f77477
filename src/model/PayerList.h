#pragma once

#include "PayerListEntry.h"
#include "common/UserDialogs.h"

#include <QByteArray>

#include <functional>
#include <map>

namespace tallyfen {

class Report;

// The Payer List shared by all Reports: entries keyed by ABN followed by branch, in plain
// code-unit order of the keys, kept in the file "LivePayerList.mpl".
class PayerList
{
public:
    using Container = std::map<QString, PayerListEntry>;
    static const QString fileName;

    const PayerListEntry *find(const QString &key) const &;
    // An entry of a list about to be destroyed would dangle.
    const PayerListEntry *find(const QString &key) const && = delete;
    bool contains(const QString &key) const { return entries.count(key) != 0; }
    void store(const QString &key, const PayerListEntry &payer) { entries.insert_or_assign(key, payer); }
    void remove(const QString &key) { entries.erase(key); }
    void clear() { entries.clear(); }
    int count() const { return int(entries.size()); }
    Container::const_iterator begin() const { return entries.begin(); }
    Container::const_iterator end() const { return entries.end(); }

    enum class ReadResult {
        Read,
        CannotOpen,    // no such file, or the system refused to open it
        Refused,       // not a regular file, or far too large for a Payer List
        ReadFailure,   // damaged: the file ends before the entries its count announces
        TrailingBytes, // damaged: bytes follow the entries its count announces
    };
    static bool isDamaged(ReadResult result)
    {
        return result == ReadResult::ReadFailure || result == ReadResult::TrailingBytes;
    }
    // Reads a Payer List file's entries one by one, in file order, handing each to the callback
    // with its key. Stops at the first value that cannot be read. problem, when given, receives
    // why a file was Refused.
    using EntryCallback = std::function<void(const QString &, const PayerListEntry &)>;
    static ReadResult readEntries(const QString &path, const EntryCallback &entry,
                                  QString *problem = nullptr);
    static ReadResult readEntryBytes(QByteArrayView bytes, const EntryCallback &entry);
    // Replaces the list by the file's entries (those that could be read, when it is damaged); a
    // file that cannot be opened or is refused leaves it as it is.
    ReadResult load(const QString &path, QString *problem = nullptr);
    // What is wrong with a damaged Payer List file, and how many entries could be read.
    static QString damageText(const QString &path, ReadResult result, int entriesRead);

    QByteArray toBytes() const;
    // Writes the whole list, complete or not at all. False when the file cannot be written;
    // reason then says why.
    bool write(const QString &path, QString *reason = nullptr) const;

    // The check made when a Report is opened: its Payer must still be in the Payer List of the
    // given folder; an ABN changed in the list is taken over.
    void checkReportPayer(Report &report, const QString &folder, UserDialogs &dialogs);

    // Makes an entry the Payer of a Report.
    static void copyIntoReport(const QString &key, const PayerListEntry &payer, Report &report);

private:
    Container entries;
};

} // namespace tallyfen
