#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestImportReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesOnEdgeCaseFiles_data();
    void agreesOnEdgeCaseFiles();

private:
    QTemporaryDir dir;
};
