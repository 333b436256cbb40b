// ZAMPA.EXE, the zip program that the batch files of back-up, restore and update call.

#include "platform/files/paths.h"
#include "platform/zip/archive.h"

#include <QCoreApplication>

#include <iostream>

namespace corvanelle {
namespace {

enum ExitStatus { Done = 0, Failed = 1, Misused = 2 };

// All but the last two arguments are options: -a, archive, folder leaves just -a. With fewer than
// three arguments the list of options is empty and matches neither form, so the paths below are
// read only when both are there.
ExitStatus run(const QStringList& arguments)
{
    const QStringList options = arguments.mid(0, std::max<qsizetype>(arguments.size() - 2, 0));
    const bool adds = options == QStringList{"-a"};
    if (!adds && options != QStringList{"-e", "-p"}) {
        std::cerr << "ZAMPA.EXE -a <archive> <folder>       packs the folder into a new archive\n"
                     "ZAMPA.EXE -e -p <archive> <folder>    unpacks the archive into the folder\n";
        return Misused;
    }

    const QString archive = files::systemPath(arguments[options.size()]);
    const QString folder = files::systemPath(arguments.last());
    // endl flushes, so the line is out before the long work starts.
    std::cout << (adds ? "Packing " + folder : "Unpacking " + archive).toStdString() << std::endl;
    if (adds)
        zip::pack(folder, archive);
    else
        zip::unpack(archive, folder);
    return Done;
}

} // namespace
} // namespace corvanelle

// The try block spans the whole of main, so an exception from either direction of the work ends as
// a message on the error stream and status 1.
int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    return corvanelle::run(QCoreApplication::arguments().mid(1));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return corvanelle::Failed;
}
