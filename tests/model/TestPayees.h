#pragma once

#include <QObject>

class TestPayees : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldTableFollowsRecordOrder();
    void copiesCarryEveryField();
    void mapWalksInAscendingID();
    void newPayeeID_data();
    void newPayeeID();
    void highestPayeeIDOnlyRises();
    void resetEmptiesEverythingButYearNumber();
};
