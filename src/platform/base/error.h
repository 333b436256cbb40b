#pragma once

#include <QString>

#include <stdexcept>

namespace corvanelle {

// The number that the user is asked to write down. The numbers never change their meaning.
enum class ErrorNumber {
    Unexpected = 1,
    FileAccess = 2,   // a file cannot be opened, read or written
    FileDamaged = 3,  // a file's content makes no sense
    FileInUse = 4,    // another workstation holds the file, or kept its lock too long
    WriteRefused = 5, // the table is open for reading only
    ServerFailed = 6, // the file server of a share failed a call
    Unreachable = 7,  // the share cannot be reached: its server or the network is away
    Printer = 125,
    Automation = 1426, // the word processor
};

// The place in the code at which an object of this type was made.
struct Origin {
    explicit Origin(const char* procedure = __builtin_FUNCTION(), int line = __builtin_LINE())
        : procedure(procedure), line(line)
    {}

    const char* procedure;
    int line;
};

// A failure that the caller did not expect. Its message is fit for the user and names the file concerned.
class Error : public std::runtime_error {
public:
    Error(ErrorNumber number, const QString& message, Origin origin = Origin())
        : std::runtime_error(message.toStdString()), number_(number), origin_(origin)
    {}

    ErrorNumber number() const { return number_; }

    // Whether a share's server failed, or the share could not be reached: then the user may simply try again.
    bool isShareFailure() const { return number_ == ErrorNumber::ServerFailed || number_ == ErrorNumber::Unreachable; }
    QString message() const { return QString::fromUtf8(what()); }
    Origin origin() const { return origin_; }

private:
    ErrorNumber number_;
    Origin origin_;
};

} // namespace corvanelle
