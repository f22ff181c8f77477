#pragma once

#include <QObject>

class TestReportFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newReportLayout();
    void textLengths_data();
    void textLengths();
    void everyValueMatchesIndependentWriter();
    void signatures_data();
    void signatures();
    void cutShort_data();
    void cutShort();
    void lengthBeyondFileIsAReadFailure();
    void eightBitTextsAreWindows1252();
    void yearRule_data();
    void yearRule();
    void saveReplacesWholeFile();
    void failedSaveKeepsOldFile();
};
