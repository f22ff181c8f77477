#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestExportPayees : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void inbFileLayout();
    void headings_data();
    void headings();
    void valueRules();
    void noPayeesOfTheType();
    void fileNames_data();
    void fileNames();
    void unwritableTargets();
    void readOnlyFolder();
    void replacedCharactersAreNamedOnce();
    void exportedFileImportsAgain_data();
    void exportedFileImportsAgain();

private:
    std::unique_ptr<QTemporaryDir> dir;
};
