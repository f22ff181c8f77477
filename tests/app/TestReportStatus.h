#pragma once

#include <QObject>

class TestReportStatus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void enabling_data();
    void enabling();
    void staleCountersDoNotEnableGeneration();
    void yearChange();
    void yearChangeCancelled();
    void yearStepsNeedAPayer_data();
    void yearStepsNeedAPayer();
};
