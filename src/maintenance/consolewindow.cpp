#include "maintenance/consolewindow.h"

#include "forms/look.h"

#include <QFontDatabase>
#include <QKeyEvent>

namespace corvanelle {

ConsoleWindow::ConsoleWindow(App& app) : Form(app, "CONSOLE", "Console"), output_(new QPlainTextEdit)
{
    output_->setAccessibleName("Output");
    output_->setReadOnly(true);
    output_->setFocusPolicy(Qt::NoFocus);
    output_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    output_->setMinimumSize(look::widthOf(output_, 80), 14 * output_->fontMetrics().lineSpacing());
    add({}, output_);

    continue_ = addMainButton("&Continue", [this] { finish(); });
    continue_->setEnabled(false);
}

void ConsoleWindow::print(const QString& line)
{
    output_->appendPlainText(line);
    show();
}

void ConsoleWindow::pause()
{
    print("Press any key to continue . . .");
    continue_->setEnabled(true);
    run();
    continue_->setEnabled(false);
}

void ConsoleWindow::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty())
        continue_->click();
}

} // namespace corvanelle
