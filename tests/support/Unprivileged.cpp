#include "Unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace tallyfen {

static const char *const folderVariable = "TALLYFEN_TEST_READONLY_FOLDER";

QString readOnlyFolder()
{
    return qEnvironmentVariable(folderVariable);
}

int rerunUnprivileged(const QObject *test, const char *testFunction)
{
    if (geteuid() != 0)
        return -1;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        qWarning("setpriv is missing: cannot run %s as an unprivileged user", testFunction);
        return 1;
    }
    QTemporaryDir parent;
    const QString folder = parent.filePath(QStringLiteral("read-only"));
    QDir().mkpath(folder);
    chmod(QFile::encodeName(parent.path()).constData(), 0755);
    chmod(QFile::encodeName(folder).constData(), 0755);

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(folderVariable), folder);
    env.insert(QStringLiteral("TALLYFEN_TEST_CLASS"), QLatin1String(test->metaObject()->className()));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                          QLatin1String(testFunction)});
    if (!child.waitForFinished(30000)) {
        qWarning("%s as an unprivileged user did not finish: %s", testFunction,
                 qPrintable(child.errorString()));
        return 1;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        qWarning("%s failed as an unprivileged user", testFunction);
        return 1;
    }
    return 0;
}

} // namespace tallyfen
