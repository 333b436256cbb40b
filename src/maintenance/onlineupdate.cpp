#include "forms/look.h"
#include "maintenance/consolewindow.h"
#include "maintenance/maintenanceforms.h"
#include "maintenance/updaterules.h"
#include "maintenance/ziploc.h"

#include <QPainter>
#include <QScopeGuard>

namespace corvanelle {
namespace {

// A bar of cells that fill from the left.
class CellBar : public QWidget {
public:
    CellBar() { setMinimumSize(cells * 14, fontMetrics().height() + look::spacing / 2); }

    void setPercent(int percent)
    {
        filled_ = percent * cells / 100;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setPen(QColor(look::rule));
        const int pitch = width() / cells;
        for (int cell = 0; cell < cells; ++cell) {
            painter.setBrush(cell < filled_ ? QColor(look::accent) : QColor(Qt::white));
            painter.drawRect(cell * pitch, 0, pitch - 3, height() - 1);
        }
    }

private:
    static constexpr int cells = 20;
    int filled_ = 0;
};

QString sizeText(qint64 bytes)
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(bytes) + " bytes";
}

class OnlineUpdate : public Form, private DownloadWatcher {
public:
    explicit OnlineUpdate(App& app) : Form(app, "ONLINEUPDATE", "Online Update Check")
    {
        constexpr int width = 26;
        addHeading("Online Update Check");
        status_ = addStatusLine();

        panel_ = &addGroup("Download");
        bar_ = panel_->add("Progress", new CellBar);
        size_ = panel_->addDisplay("File Size", {}, width);
        startedAt_ = panel_->addDisplay("Started Download at", {}, width);
        received_ = panel_->addDisplay("Downloaded thus far", {}, width);
        remaining_ = panel_->addDisplay("Approx. Time Remaining", {}, width);
        panel_->surface()->hide();

        check_ = addMainButton("&Check On-Line for an Update Now", [this] { check(); });
        addCloseButton();
    }

private:
    void check()
    {
        check_->setEnabled(false);
        const auto enable = qScopeGuard([this] {
            check_->setEnabled(true);
            check_->setFocus();
        });
        if (!resolveZipProgram(app(), "Can't Check for Updates Without ZAMPA"))
            return;
        resetPanel();
        ConsoleWindow console(app());
        checkForUpdate(app(), console, *this);
    }

    void resetPanel()
    {
        start_ = app().clock.now();
        startedAt_->setValue(start_.toString("HH:mm:ss"));
        downloaded(0, 0);
    }

    void downloadStarted() override
    {
        resetPanel();
        panel_->surface()->show();
        status_->say("Downloading, please wait...");
    }

    void downloaded(qint64 received, qint64 total) override
    {
        const bool known = total > 0 && received > 0;
        const int percent = known ? static_cast<int>(100 * received / total) : 0;
        bar_->setPercent(percent);
        size_->setValue(sizeText(total));
        received_->setValue(QString("%1 (%2%)").arg(sizeText(received)).arg(percent));
        remaining_->setValue(known ? timeRemaining(received, total).toString("HH:mm:ss") : QString());
    }

    void downloadEnded() override { status_->say({}); }

    QTime timeRemaining(qint64 received, qint64 total) const
    {
        constexpr double longest = 24 * 60 * 60 - 1;
        const double secondsPerByte = start_.msecsTo(app().clock.now()) / 1000.0 / received;
        return QTime(0, 0).addSecs(qRound(std::clamp(secondsPerByte * (total - received), 0.0, longest)));
    }

    StatusLine* status_;
    Panel* panel_;
    CellBar* bar_;
    TextBox* size_;
    TextBox* startedAt_;
    TextBox* received_;
    TextBox* remaining_;
    Button* check_;
    QDateTime start_;
};

} // namespace

void showOnlineUpdate(App& app)
{
    OnlineUpdate(app).run();
}

} // namespace corvanelle
