#include "forms/form.h"
#include "shell/shellforms.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

namespace corvanelle {
namespace {

class Splash : public Form {
public:
    explicit Splash(App& app) : Form(app, "AASPLASH", {})
    {
        setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint);
        setFixedSize(picture_.defaultSize());
        QTimer::singleShot(std::chrono::seconds(2), this, [this] { finish(); });
    }

private:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        picture_.render(&painter);
    }

    void mousePressEvent(QMouseEvent* /*event*/) override { finish(); }

    QSvgRenderer picture_{QString(":/shell/splash.svg")};
};

} // namespace

void showSplash(App& app)
{
    Splash(app).run();
}

} // namespace corvanelle
