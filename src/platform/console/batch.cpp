#include "platform/console/batch.h"

#include "platform/base/error.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

namespace corvanelle::batch {
namespace {

constexpr int deepestCall = 8;

struct Item {
    QString text;
    bool isPath;
};

using Items = QList<Item>;

[[noreturn]] void fail(const QString& reason)
{
    throw Error(ErrorNumber::FileAccess, reason);
}

// Parameters are put in after the line is split, so that no value can add an item.
Items itemsOf(const QString& line, const Items& call)
{
    static const QRegularExpression item(R"re("([^"]*)"|%([1-9])(?!\S)|\S+)re");
    Items items;
    for (const QRegularExpressionMatch& match : item.globalMatch(line)) {
        if (match.hasCaptured(1))
            items.append({.text = match.captured(1), .isPath = true});
        else if (!match.hasCaptured(2))
            items.append({.text = match.captured(), .isPath = false});
        else if (const int position = match.captured(2).toInt(); position < call.size())
            items.append(call[position]);
    }
    return items;
}

QString onHost(const QString& path)
{
    QString host = files::hostPath(path);
    if (host.isEmpty())
        fail("Unable to find the drive of " + path);
    return host;
}

class Runner {
public:
    Runner(Console& console, const CopyCheck& check) : console_(console), check_(check) {}

    // The first item of `call` is the batch file.
    void runFile(const Items& call)
    {
        if (++depth_ > deepestCall)
            fail(call.first().text + " keeps calling itself");
        for (const QString& line : QString::fromUtf8(files::read(call.first().text)).split('\n'))
            runLine(line.trimmed(), call);
        --depth_;
    }

private:
    void runLine(const QString& line, const Items& call)
    {
        const Items items = itemsOf(line, call);
        const QString command = line.section(' ', 0, 0).toUpper();
        const QString rest = line.section(' ', 1);
        if (items.isEmpty() || command == "REM" || line.toUpper() == "@ECHO OFF")
            return;

        if (items.first().isPath)
            callProgram(items);
        else if (command == "ECHO")
            console_.print(rest);
        else if (command == "PAUSE")
            console_.pause();
        else if (command == "COPY" && items.size() == 3)
            copy(items[1].text, items[2].text);
        else if (command == "CD")
            enter(QString(rest).remove('"'));
        else if (line.size() == 2 && line.endsWith(':'))
            enter(line);
        else
            fail("Unknown command in " + call.first().text + ": " + line);
    }

    void enter(const QString& folder)
    {
        folder_ = files::asFolder(folder);
        if (!files::folderExists(folder_))
            fail("Unable to find the folder " + folder_);
    }

    void copy(const QString& source, const QString& destination)
    {
        console_.print("Copying to " + destination);
        runAside([&] {
            const QString copy = destination + ".NEW";
            const auto tidy = qScopeGuard([&] { files::erase(copy); });
            if (!files::copy(source, copy, files::Existing::Replace) || !files::sameContent(source, copy))
                fail("Unable to copy " + source + " to " + destination);
            if (check_)
                check_(copy);
            if (!files::move(copy, destination, files::Existing::Replace))
                fail("Unable to replace " + destination);
        });
    }

    void callProgram(const Items& call)
    {
        const QString& program = call.first().text;
        if (program.endsWith(".BAT", Qt::CaseInsensitive))
            return runFile(call);

        QStringList arguments;
        for (const Item& item : call.mid(1))
            arguments << (item.isPath ? onHost(item.text) : item.text);

        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setWorkingDirectory(onHost(folder_));
        process.start(onHost(program), arguments);
        if (!process.waitForStarted())
            fail("Unable to start " + program);

        const QString lastWords = showOutput(process);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            fail((files::nameOf(program) + " failed.\n" + lastWords).trimmed());
    }

    // Returns the last line, when the process has ended.
    QString showOutput(QProcess& process)
    {
        QString line;
        const auto showLine = [&] { console_.print(line = QString::fromLocal8Bit(process.readLine()).trimmed()); };

        QEventLoop loop;
        QObject::connect(&process, &QProcess::readyRead, &loop, [&] {
            while (process.canReadLine())
                showLine();
        });
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        process.waitForFinished(-1); // the end of the application ends the loop early
        while (!process.atEnd())
            showLine();
        return line;
    }

    Console& console_;
    const CopyCheck& check_;
    QString folder_ = "C:\\";
    int depth_ = 0;
};

} // namespace

QString quoted(const QString& path)
{
    if (path.contains('"') || path.contains('\n') || path.contains('\r'))
        fail("A path with a double quote or a line break cannot be used: " + path);
    return '"' + path + '"';
}

void write(const QString& file, const QStringList& lines)
{
    files::write(file, lines.join("\r\n").toUtf8());
}

void run(const QString& file, Console& console, const CopyCheck& check)
{
    Runner(console, check).runFile({{.text = file, .isPath = true}});
}

} // namespace corvanelle::batch
