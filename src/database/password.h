#pragma once

#include "platform/tables/table.h"

// Of a typed password only the first 10 characters count, in capitals and without trailing blanks.
// KALUSR holds its Argon2id hash. A database of an earlier program may hold the password itself.
namespace corvanelle {

// What counts of a typed password.
QString passwordValue(const QString& typed);

QString hashPassword(const QString& typed);
bool isPasswordHash(const QString& stored);

// `stored` is a hash or a password in clear.
bool passwordMatches(const QString& stored, const QString& typed);

// 10 capitals and digits, none of which looks like another.
QString randomPassword();

// False while PASSWORD still has an earlier program's width. A hash is never stored cut.
bool holdsPasswordHashes(const Table& users);

// Whether any user's password is still as an earlier program kept it.
bool holdsClearPasswords(const Table& users);

// Gives PASSWORD its full width, and replaces every password that an earlier program left in clear by its hash,
// so that none stays readable in the table or in a back-up of it. The table must be open exclusively.
void hashClearPasswords(Table& users);

} // namespace corvanelle
