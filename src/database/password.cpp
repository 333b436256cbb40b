#include "database/password.h"

#include "database/schema.h"
#include "platform/base/codepage.h"
#include "platform/base/error.h"

#include <sodium.h>

namespace corvanelle {
namespace {

constexpr int passwordLength = 10;

static_assert(kalusr::PASSWORD.width >= crypto_pwhash_STRBYTES - 1);

void startSodium()
{
    if (sodium_init() < 0)
        throw Error(ErrorNumber::Unexpected, "The password library cannot be started.");
}

QByteArray paddedValue(const QString& typed)
{
    return passwordValue(typed).leftJustified(passwordLength).toUtf8();
}

} // namespace

QString passwordValue(const QString& typed)
{
    QString value = codepage::capitals(typed.left(passwordLength));
    while (value.endsWith(' '))
        value.chop(1);
    return value;
}

QString hashPassword(const QString& typed)
{
    startSodium();
    const QByteArray value = paddedValue(typed);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), value.data(), value.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Error(ErrorNumber::Unexpected, "There is not enough memory to protect the password.");
    return QString::fromLatin1(hash.data());
}

bool isPasswordHash(const QString& stored)
{
    return stored.size() > passwordLength && stored.startsWith(crypto_pwhash_STRPREFIX);
}

bool passwordMatches(const QString& stored, const QString& typed)
{
    if (!isPasswordHash(stored))
        return stored == passwordValue(typed);
    startSodium();
    const QByteArray value = paddedValue(typed);
    return crypto_pwhash_str_verify(stored.toLatin1().constData(), value.data(), value.size()) == 0;
}

QString randomPassword()
{
    constexpr std::string_view alphabet = "ACDEFHJKLMNPRTUVWXY34679";
    startSodium();
    QString password;
    while (password.size() < passwordLength)
        password += alphabet[randombytes_uniform(alphabet.size())];
    return password;
}

bool holdsPasswordHashes(const Table& users)
{
    return users.width(kalusr::PASSWORD) >= kalusr::PASSWORD.width;
}

bool holdsClearPasswords(const Table& users)
{
    return !std::ranges::all_of(users.rows(), [](const Row& user) { return isPasswordHash(user[kalusr::PASSWORD]); });
}

void hashClearPasswords(Table& users)
{
    if (!holdsPasswordHashes(users))
        users.ensureColumns(std::array<AnyField, 1>{kalusr::PASSWORD});
    users.locked([&] {
        for (const Row& user : users.rows().toVector()) {
            if (const QString stored = user[kalusr::PASSWORD]; !isPasswordHash(stored))
                users.update(user, {{kalusr::PASSWORD, hashPassword(stored)}});
        }
    });
}

} // namespace corvanelle
