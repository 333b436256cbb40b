/*
 * Shows what row colours mean, as one framed label per line with its ground in that colour, on a
 * given panel or alone in a form with a Close button.
 */
#include "forms/legend.h"

#include "forms/form.h"
#include "forms/look.h"

namespace corvanelle {

void addLegend(Panel& panel, const Legend& legend)
{
    for (const LegendLine& line : legend) {
        QLabel* box = panel.addLabel(line.text);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(line.colour));
        box->setPalette(palette);
        // A label paints no ground of its own, so it needs both the role and the filling.
        box->setBackgroundRole(QPalette::Base);
        box->setAutoFillBackground(true);
        box->setFrameShape(QFrame::StyledPanel);
        box->setMargin(look::spacing - 2);
    }
}

void showLegend(App& app, const QString& name, const QString& caption, const Legend& legend)
{
    Form form(app, name, caption);
    addLegend(form, legend);
    form.addCloseButton();
    form.run();
}

} // namespace corvanelle
