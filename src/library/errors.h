#pragma once

#include "library/app.h"
#include "platform/base/error.h"

namespace corvanelle {

// Unwinds the run to its end. It is no std::exception, so that nothing mistakes it for a failure.
struct ProgramEnd {};

// Ends the program without a question.
[[noreturn]] void goodbye(App& app);

// The message of an Automation error carries this code when the word processor could not be started or controlled.
inline const QString wordProcessorUnavailable = "0x80070003";

// Reports a failure that nobody expected. The run goes on after advice on the word processor or the printer, after a
// write to a view-only database, after a linked register that cannot be read, and after a share whose server failed
// or cannot be reached; any other failure sets `app.ending`. A failure that the run survives is told once a step of the
// user (`Dialogs::tellFailure`).
void usual(App& app, const std::exception& failure) noexcept;

// The boxes for a copy and for an erase that failed.
void copyErr(App& app, const QString& source, const QString& destination);
void delErr(App& app);

// The box for a step that could not have the database to itself.
void exclusiveErr(App& app);

void chkExit(App& app);

} // namespace corvanelle
