#include "support/office/writerdesk.h"

#include "platform/files/paths.h"
#include "support/programs.h"

namespace corvanelle::test {

WriterDesk::WriterDesk(Desk& desk) : app(desk.dialogs, desktop_, writer_, desk.clock)
{
    app.workstation = desk.app.workstation;
    app.user = desk.app.user;
    app.enterProject(desk.project().dataLocation()).settings = desk.project().settings;
}

QString WriterDesk::printedText(int job) const
{
    return runProgram("pdftotext", {"-layout", lp_.filePath(QString::number(job) + ".pdf"), "-"}).output;
}

QString textOfLetter(const QString& file)
{
    return runProgram("antiword", {"-m", "UTF-8.txt", "-w", "0", files::hostPath(file)}).output;
}

} // namespace corvanelle::test
