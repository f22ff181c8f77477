#pragma once

#include "ValidateEmpdupe.h"
#include "common/UserDialogs.h"

#include <optional>

namespace tallyfen {

struct ValidatedFile
{
    QString path;
    EmpdupeValidation validation;
};

// Asks for an EMPDUPE file and checks it; nothing when the user cancelled or the file could not
// be read, which is said.
std::optional<ValidatedFile> ValidateEmpdupeFile(UserDialogs &dialogs);

// Asks where to keep the list of findings and writes it whole, tab-separated in UTF-8.
Outcome SaveEmpdupeFindings(const QList<EmpdupeFinding> &findings, UserDialogs &dialogs);

} // namespace tallyfen
