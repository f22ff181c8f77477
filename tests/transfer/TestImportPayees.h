#pragma once

#include <QObject>
#include <QTemporaryDir>

class TestImportPayees : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void inbColumnsFillTheirFields();
    void etpAndBusColumns();
    void busIdentifierFollowsPaymentType_data();
    void busIdentifierFollowsPaymentType();
    void amounts_data();
    void amounts();
    void fbtExemptByYear_data();
    void fbtExemptByYear();
    void incomeTypeLetters_data();
    void incomeTypeLetters();
    void fileLevelRefusals_data();
    void fileLevelRefusals();
    void blankAndShortLines();
    void duplicatePayeeIDs();
    void cancelledHalfwayAddsNothing();
    void staleHighestPayeeIDNeverReplacesAPayee();
    void noFreePayeeIDRejectsTheLine();
    void unreadablePayeeID();
    void cancelAndUnreadableFile();
    void encodings_data();
    void encodings();
    void quotedFieldOverLineBreaks();
    void rejectedLineQuotesItsFirstFieldShort_data();
    void rejectedLineQuotesItsFirstFieldShort();
    void hugeLineCostsLittleMemory();

private:
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("payees.txt"));
    std::unique_ptr<QTemporaryDir> dir;
};
