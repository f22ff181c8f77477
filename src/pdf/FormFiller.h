#pragma once

#include "FormValues.h"

#include <QByteArray>

namespace tallyfen {

// Fills the text fields of a PDF form in memory and flattens it, so that every value becomes
// page content and no field remains.
class FormFiller
{
public:
    // A field name the form lacks is skipped. Returns false, leaving output alone, when the
    // template cannot be read or the document cannot be written.
    static bool fill(const QByteArray &templatePdf, const FormValues &values, QByteArray *output);
};

} // namespace tallyfen
