#include "database/creation.h"
#include "database/databaselist.h"
#include "frame/case.h"
#include "library/workstation.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QFile>
#include <QProcess>

namespace corvanelle::bench {
namespace {

const QString programFolder = "C:\\Corvanelle\\";
const QString dataLocation = "C:\\Start\\P1\\";

// Wall-clock seconds from the start of the process until the widget of that name has been painted.
double secondsToPaint(const QString& program, const QStringList& arguments, const QString& widget)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", AWAIT_PAINT);
    environment.insert("BENCHMARK_AWAIT", widget);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    return secondsOf([&] {
        process.start(program, arguments);
        if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            throw std::runtime_error(program.toStdString() + " did not reach " + widget.toStdString() + ": " +
                                     process.readAll().toStdString());
    });
}

// The program installed as a user has it, and one database on the workstation's list.
QString install()
{
    const QString program = files::hostPath(programFolder + "Corvanelle.EXE");
    files::makeFolder(programFolder);
    QFile::remove(program);
    if (!QFile::copy(PROGRAM_FILE, program))
        throw std::runtime_error("Cannot install the program");
    if (!files::exists(dataLocation + "Corvanelle.DBC")) {
        createDatabase(dataLocation);
        Database(dataLocation).kalpj().append({{kalpj::PROJECTNO, "P1"}, {kalpj::PROJTITLE, "START"}});
    }
    const QString workstation = Workstation().docLocation;
    files::makeFolder(workstation);
    auto list = DatabaseList::open(workstation);
    if (!list)
        throw std::runtime_error("Cannot open the list of databases");
    if (!list->findDescription("START"))
        list->add("START", dataLocation);
    return program;
}

// Every start but the first, which writes out the built-in files.
const Case start("start", 3, [] {
    const QString program = install();
    const QStringList switches{"-S" + dataLocation};
    secondsToPaint(program, switches, "SECURITY");
    return Comparison{.ours = [=] { return secondsToPaint(program, switches, "SECURITY"); },
                      .yardstick = [] { return secondsToPaint(EMPTY_DIALOG, {}, "DIALOG"); },
                      .runs = 15}; // a start is short, and the figures vary with what else the machine does
});

} // namespace
} // namespace corvanelle::bench
