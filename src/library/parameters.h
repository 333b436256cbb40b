#pragma once

#include "database/database.h"

// A project's settings are the columns of a few rows of KALPM. A missing row reads as empty; writing makes it.
namespace corvanelle {

struct ParameterRow {
    const char* code;
    const char* designator = "0";
};

// A setting is a row and a column. The column is in the type, so a setting fits only its own pair of accessors.
struct DescRef : ParameterRow {};
struct NotesRef : ParameterRow {};
struct CommentRef : ParameterRow {};
struct FlagRef : ParameterRow {};

namespace parameter {

inline constexpr DescRef structureVersion{{"-1"}};
inline constexpr NotesRef defaultAddressee{{"-1"}}; // of incoming documents; empty for the logged-in user

inline constexpr DescRef inhibitDays{{"-2"}};
inline constexpr NotesRef linkedRegister{{"-2"}}; // the data folder of the enquiry-and-job register
inline constexpr CommentRef privateRoot{{"-2"}};

inline constexpr DescRef outgoingFloor{{"-3"}}; // the lowest next document number, right-aligned in 10 characters

inline constexpr DescRef incomingFloor{{"-4"}};
inline constexpr FlagRef recvMail{{"-4"}};
inline constexpr NotesRef secureRoot{{"-4"}};
inline constexpr CommentRef documentRoot{{"-4"}};

inline constexpr NotesRef docSysPath{{"-5"}};    // the folder of the document-control program
inline constexpr CommentRef docDataPath{{"-5"}}; // the database folder that it is handed

inline constexpr FlagRef backupWarning{{"BK"}};
inline constexpr DescRef lastBackup{{"BK"}}; // date text, in the format in force when it was written

inline constexpr DescRef dateFormat{{"DT"}}; // "UK" or "US"

} // namespace parameter

Row findParameterRow(const Database& database, ParameterRow row);

QString getDescByRef(const Database& database, DescRef setting);
QString getNotesByRef(const Database& database, NotesRef setting);
QString getCommentByRef(const Database& database, CommentRef setting);
bool getFlagByRef(const Database& database, FlagRef setting);
QString getMapByRef(const Database& database, ParameterRow row);

// Returns the value as it was stored.
QString setDescByRef(Database& database, DescRef setting, const QString& value);
void setNotesByRef(Database& database, NotesRef setting, const QString& value);
void setCommentByRef(Database& database, CommentRef setting, const QString& value);
void setFlagByRef(Database& database, FlagRef setting, bool value);
void setMappedToByRef(Database& database, ParameterRow row, const QString& value);

// The code of the designator's default row.
QString getDefault(const Database& database, const QString& designator);

// The designator's rows, as in "[01]-First, [02]-Second".
QString getAllDesc(const Database& database, const QString& designator);

// The rows of designator "S" that are not mapped to "IN", as in "01-First, 02-Second". `leftOut` lists codes
// between commas.
QString getAllDrgRese(const Database& database, const QString& leftOut);

} // namespace corvanelle
