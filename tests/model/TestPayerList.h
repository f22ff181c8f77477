#pragma once

#include <QObject>

class TestPayerList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyListIsFourZeroBytes();
    void fileMatchesIndependentWriter();
    void eightBitTextsAndRepeatedKeys();
    void payerCheck_data();
    void payerCheck();
};
