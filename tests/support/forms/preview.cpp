/*
 * Takes the report out of an open preview as a PDF, which previewOf() returns once the click that
 * opened the preview is over.
 */
#include "support/forms/preview.h"

#include "forms/reportpreview.h"

#include <QFile>

namespace corvanelle::test {

Visit previewInto(Pdf& pdf)
{
    // The visit keeps a reference, so `pdf` must outlive it.
    return {"PREVIEW", [&pdf](Driver& preview) {
                // Throws std::bad_cast when another form has opened.
                const reports::Report& report = dynamic_cast<ReportPreview&>(preview.form()).report();
                pdf = Pdf(toPdf(report));

                const QString folder = qEnvironmentVariable("CORVANELLE_SCREENSHOTS");
                QFile file(folder + '/' + report.title() + ".pdf");
                if (!folder.isEmpty() && file.open(QIODevice::WriteOnly))
                    file.write(pdf.content());
            }};
}

Pdf previewOf(Driver& form, const QString& button)
{
    Pdf pdf;
    form.click(button, previewInto(pdf));
    return pdf;
}

} // namespace corvanelle::test
