#pragma once

#include <QStringList>

class QSettings;

namespace tallyfen {

// The four Reports opened or saved last, newest first, kept in the per-user settings.
class RecentFiles
{
public:
    static constexpr int MaxEntries = 4;

    explicit RecentFiles(QSettings &store);

    QStringList entries() const { return files; }
    void add(const QString &path);
    void remove(const QString &path);

private:
    void save();

    QSettings &store;
    QStringList files;
};

} // namespace tallyfen
