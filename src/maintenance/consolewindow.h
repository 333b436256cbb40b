#pragma once

#include "forms/form.h"
#include "platform/console/console.h"

namespace corvanelle {

// The window in which a batch file runs. It appears with the first line of output.
class ConsoleWindow : public Form, public Console {
public:
    explicit ConsoleWindow(App& app);

    void print(const QString& line) override;
    void pause() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* output_;
    Button* continue_;
};

} // namespace corvanelle
