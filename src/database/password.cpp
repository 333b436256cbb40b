/*
 * Reduces a typed password to the part that counts, hashes it with libsodium, and checks a typed
 * password against a stored hash or clear text. Hashing and checking pad the value alike, so they
 * must change together. hashClearPasswords converts a whole table: it widens the column if need
 * be, hashes on several threads, then writes under the lock.
 */
#include "database/password.h"

#include "database/schema.h"
#include "platform/base/codepage.h"
#include "platform/base/error.h"

#include <sodium.h>

#include <atomic>
#include <thread>

namespace corvanelle {
namespace {

constexpr int passwordLength = 10;

// STRBYTES counts the closing zero, which is not stored, hence the one less.
static_assert(kalusr::PASSWORD.width >= crypto_pwhash_STRBYTES - 1);

void startSodium()
{
    if (sodium_init() < 0)
        throw Error(ErrorNumber::Unexpected, "The password library cannot be started.");
}

// Pads after trimming, so ABC is hashed as ten characters, seven of them blanks. With other
// padding the stored hashes would no longer match.
QByteArray paddedValue(const QString& typed)
{
    return passwordValue(typed).leftJustified(passwordLength).toUtf8();
}

// Each hash takes a tenth of a second and 64 MiB, so a few threads share them.
std::vector<QString> hashAll(const std::vector<Row>& users, const HashProgress& progress)
{
    using namespace std::chrono_literals;
    std::vector<QString> clear;
    for (const Row& user : users)
        clear.push_back(user[kalusr::PASSWORD]);
    std::vector<QString> hashes(clear.size());
    std::vector<std::exception_ptr> failures(clear.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<int> done = 0;
    const auto work = [&] {
        // Each index goes to one thread, which writes only its own slots, so the vectors need no
        // lock.
        for (std::size_t i = next++; i < clear.size(); i = next++) {
            try {
                hashes[i] = hashPassword(clear[i]);
            } catch (...) {
                // An exception that left a thread would end the program.
                failures[i] = std::current_exception();
            }
            // Counts failures too, or the wait for progress below would never end.
            ++done;
        }
    };
    constexpr unsigned mostThreads = 4;
    const auto all = static_cast<int>(clear.size());
    // hardware_concurrency() may give 0. With 8 cores, 3 passwords take 3 threads and 20 take 4;
    // with no passwords, no thread starts.
    const unsigned threads = std::min({std::max(std::thread::hardware_concurrency(), 1U), mostThreads, 1U * all});
    startSodium();
    if (progress)
        progress(0, all);
    {
        // Leaving this block joins the workers, so the results are complete after it, with or
        // without progress.
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < threads; ++i)
            workers.emplace_back(work);
        for (; progress && done < all; std::this_thread::sleep_for(20ms))
            progress(done, all);
    }
    if (progress)
        progress(all, all);
    // One failure discards all the hashes, and the first in row order is reported. The caller has
    // written none by then.
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return hashes;
}

} // namespace

QString passwordValue(const QString& typed)
{
    // Cuts before it trims: "letmein   now" becomes "LETMEIN".
    QString value = codepage::capitals(typed.left(passwordLength));
    while (value.endsWith(' '))
        value.chop(1);
    return value;
}

// Each call salts afresh, so equal passwords give different hashes. Compare with passwordMatches,
// not by equality.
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
    // The length keeps a password in clear, at most 10 characters, from passing for a hash.
    return stored.size() > passwordLength && stored.startsWith(crypto_pwhash_STRPREFIX);
}

bool passwordMatches(const QString& stored, const QString& typed)
{
    if (!isPasswordHash(stored))
        return stored == passwordValue(typed);
    startSodium();
    const QByteArray value = paddedValue(typed);
    // Salt and cost are read from the stored text, so hashes made with other limits still match.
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

// A user with an empty password counts as clear; a table without users gives false.
bool holdsClearPasswords(const Table& users)
{
    return !std::ranges::all_of(users.rows(), [](const Row& user) { return isPasswordHash(user[kalusr::PASSWORD]); });
}

void hashClearPasswords(Table& users, const HashProgress& progress)
{
    if (!holdsPasswordHashes(users))
        users.ensureColumns(std::array<AnyField, 1>{kalusr::PASSWORD});
    std::vector<Row> clear;
    std::ranges::copy_if(users.rows(), std::back_inserter(clear),
                         [](const Row& user) { return !isPasswordHash(user[kalusr::PASSWORD]); });
    const std::vector<QString> hashes = hashAll(clear, progress);
    users.locked([&] {
        for (std::size_t i = 0; i < clear.size(); ++i) {
            // Changed or removed meanwhile by another workstation, whose change stands.
            if (const Row stored = users.row(clear[i].number());
                stored && stored[kalusr::PASSWORD] == clear[i][kalusr::PASSWORD])
                users.update(stored, {{kalusr::PASSWORD, hashes[i]}});
        }
    });
}

} // namespace corvanelle
