/*
 * A wrapping label in the alert colour, at least one text line high even when empty.
 */
#include "forms/statusline.h"

#include "forms/look.h"

namespace corvanelle {

StatusLine::StatusLine(const QString& text)
{
    setTextFormat(Qt::PlainText);
    setText(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setWordWrap(true);
    setAccessibleName("Status");
    setMinimumHeight(fontMetrics().height());
    look::setTextColour(this, look::alert);
}

void StatusLine::say(const QString& text)
{
    setText(text);
    // Paints before returning, where update() would wait for the event loop.
    repaint();
}

} // namespace corvanelle
