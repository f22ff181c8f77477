#pragma once

#include "support/TestEnvironment.h"

#include <QObject>

#include <memory>

// The Payer List and Supplier screens' operations.
class TestPayerMaintenance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void addSavesTheList();
    void addRefusesDuplicateKey();
    void addMarksFailingFields();
    void editKeepsTheKey();
    void changesKeepWhatAnotherProgramSaved();
    void selectionProblems_data();
    void selectionProblems();
    void rowsAndTick();
    void removeAsksThenSaves();
    void importAsksForEachDuplicate();
    void readOnlyFolderRefusesChanges();
    void payerScreenSnapshot();
    void supplierUpdateAndClose();
    void supplierDefaultsAndSameAsPayer();

private:
    std::unique_ptr<tallyfen::TestEnvironment> environment;
};
