#pragma once

#include "platform/tables/table.h"

#include <functional>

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

// Told now and then, on the caller's thread, how many passwords have been hashed of how many, while the rest are.
using HashProgress = std::function<void(int done, int all)>;

// Replaces every password that an earlier program left in clear by its hash, so that none stays readable in the table
// or in a back-up of it. The hashes are made on several threads, without the table's lock, and each is written under
// it only where the row still holds the password that was hashed: that needs nobody else out of the database. But
// a PASSWORD of an earlier program's width is widened first, which needs the table open exclusively.
void hashClearPasswords(Table& users, const HashProgress& progress = {});

} // namespace corvanelle
