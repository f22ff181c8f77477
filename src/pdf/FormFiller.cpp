#include "FormFiller.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFFormFieldObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

namespace tallyfen {

bool FormFiller::fill(const QByteArray &templatePdf, const FormValues &values, QByteArray *output)
{
    if (templatePdf.isEmpty())
        return false;
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("template", templatePdf.constData(), size_t(templatePdf.size()));
        // Appearances are made only for the fields given a value; a widget left without one is
        // dropped when the page is flattened, so the blank form's empty fields leave no trace.
        QPDFAcroFormDocumentHelper form(pdf);
        for (const auto &[name, value] : values) {
            for (const QPDFObjGen &id : form.getFieldsWithQualifiedName(name.toStdString())) {
                QPDFFormFieldObjectHelper field(pdf.getObjectByObjGen(id));
                field.setV(value.toStdString(), false);
                for (QPDFAnnotationObjectHelper &widget : form.getAnnotationsForField(field))
                    field.generateAppearance(widget);
            }
        }
        form.setNeedAppearances(false);
        QPDFPageDocumentHelper(pdf).flattenAnnotations();

        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setObjectStreamMode(qpdf_o_disable);
        writer.write();
        const std::unique_ptr<Buffer> buffer(writer.getBuffer());
        *output =
            QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), qsizetype(buffer->getSize()));
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace tallyfen
