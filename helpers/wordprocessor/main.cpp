// Drives the word processor for the main program, which talks to it as platform/wordprocessor/request.h describes.

#include "office.h"
#include "officeprocess.h"

#include <QFile>

#include <com/sun/star/lang/DisposedException.hpp>

#include <iostream>

namespace corvanelle {
namespace {

// Empty when the request was carried out.
std::string complaintAbout(Office& office, const Request& request)
{
    try {
        office.carryOut(request);
        return {};
    } catch (const css::lang::DisposedException&) {
        // The connection is gone and no later request could succeed, so this ends serve instead of
        // becoming an answer. It must be caught before its base class below.
        throw;
    } catch (const css::uno::Exception& failure) {
        // An answer is one line, so line breaks inside the message become spaces.
        const QString message = QString::fromUtf8(failure.Message.toUtf8().getStr()).simplified();
        // An empty answer would pass for success.
        return message.isEmpty() ? "It gave no reason." : message.toStdString();
    }
}

void serve(OfficeProcess& process)
{
    Office office(process.connection());
    // From here on the watch no longer starts the word processor again.
    process.reached();
    // The empty line, flushed at once, tells the program that requests can come.
    std::cout << std::endl;
    for (std::string line; std::getline(std::cin, line);)
        std::cout << complaintAbout(office, requestOf(QByteArray::fromStdString(line))) << std::endl;
    office.terminate();
}

} // namespace
} // namespace corvanelle

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "Usage: " << argv[0] << " <word processor> <private folder>\n";
        return EXIT_FAILURE;
    }
    // Its destructor joins the watch thread, which finishes by killing the whole process group.
    corvanelle::OfficeProcess process(QFile::decodeName(argv[1]), QFile::decodeName(argv[2]));
    try {
        corvanelle::serve(process);
    } catch (const css::uno::Exception& failure) {
        std::cerr << failure.Message.toUtf8().getStr() << '\n';
    }
}
