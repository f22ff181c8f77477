#include "RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tallyfen {

static const QString group = QStringLiteral("Recent File List");

RecentFiles::RecentFiles(QSettings &store) : store(store)
{
    store.beginGroup(group);
    for (int i = 1; i <= MaxEntries; ++i) {
        const QString path = store.value(QStringLiteral("File%1").arg(i)).toString();
        if (!path.isEmpty())
            files.append(path);
    }
    store.endGroup();
}

void RecentFiles::add(const QString &path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > MaxEntries)
        files.removeLast();
    save();
}

void RecentFiles::remove(const QString &path)
{
    files.removeAll(path);
    save();
}

void RecentFiles::save()
{
    store.beginGroup(group);
    for (int i = 1; i <= MaxEntries; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        if (i <= files.size())
            store.setValue(key, files.at(i - 1));
        else
            store.remove(key);
    }
    store.endGroup();
    store.sync();
}

} // namespace tallyfen
