/*
 * Checks a minisign signature file against a public key, the signed content and the expected file
 * name. Key and signature are unpacked by the same function, and the answer is yes only if both
 * signatures hold and the trusted comment names the file.
 */
#include "platform/release/minisign.h"

#include <QList>

#include <sodium.h>

#include <optional>

namespace corvanelle::minisign {
namespace {

constexpr qsizetype algorithmSize = 2;
constexpr qsizetype keyIdSize = 8;

// A public key and a signature have the same three parts.
struct Packet {
    QByteArray algorithm;
    QByteArray keyId;
    QByteArray value;
};

std::optional<Packet> packetOf(const QByteArray& base64, qsizetype valueSize)
{
    const QByteArray bytes = QByteArray::fromBase64(base64);
    // The decoder skips characters that are not base64, so the length is what tells a damaged
    // text: 2 + 8 + 32 = 42 bytes for a key, 2 + 8 + 64 = 74 for a signature.
    if (bytes.size() != algorithmSize + keyIdSize + valueSize)
        return std::nullopt;
    return Packet{bytes.first(algorithmSize), bytes.sliced(algorithmSize, keyIdSize), bytes.last(valueSize)};
}

std::optional<Packet> publicKeyOf(const QString& key)
{
    auto packet = packetOf(key.toLatin1(), crypto_sign_PUBLICKEYBYTES);
    return packet && packet->algorithm == "Ed" ? packet : std::nullopt;
}

const unsigned char* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

QByteArray digestOf(const QByteArray& content)
{
    QByteArray digest(crypto_generichash_BYTES_MAX, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(digest.data()), digest.size(), bytesOf(content), content.size(),
                       nullptr, 0);
    return digest;
}

bool isSigned(const QByteArray& message, const QByteArray& signature, const Packet& key)
{
    // The library is not told the signature's length and reads 64 bytes, so a shorter one must be
    // refused first.
    return signature.size() == crypto_sign_BYTES &&
           crypto_sign_verify_detached(bytesOf(signature), bytesOf(message), message.size(), bytesOf(key.value)) == 0;
}

} // namespace

bool isPublicKey(const QString& key)
{
    return publicKeyOf(key).has_value();
}

// The file's lines are a comment, the content's signature, a trusted comment, and the signature of those last two.
bool verify(const QString& key, const QByteArray& signatureFile, const QByteArray& content, const QString& fileName)
{
    const QByteArray trustedPrefix = "trusted comment: ";
    const QList<QByteArray> lines = QByteArray(signatureFile).replace("\r\n", "\n").split('\n');
    const auto publicKey = publicKeyOf(key);
    const auto signature = packetOf(lines.value(1), crypto_sign_BYTES);
    // A missing line reads as empty and fails here. sodium_init() gives 1 when it has run before,
    // so only a negative result is a failure.
    if (sodium_init() < 0 || !publicKey || !signature || !lines.value(2).startsWith(trustedPrefix))
        return false;

    const QByteArray trusted = lines[2].sliced(trustedPrefix.size());
    const bool signsDigest = signature->algorithm == "ED";
    // The whole field must match: for Setup.bin, file:setup.bin does and file:setup.bin.old does
    // not.
    const auto namesFile = [&fileName](const QByteArray& part) {
        return QString::fromUtf8(part).compare("file:" + fileName, Qt::CaseInsensitive) == 0;
    };
    // The second signature covers the first one and the comment together, so a comment taken from
    // another signature file does not pass.
    return signature->keyId == publicKey->keyId &&
           isSigned(signsDigest ? digestOf(content) : content, signature->value, *publicKey) &&
           isSigned(signature->value + trusted, QByteArray::fromBase64(lines.value(3)), *publicKey) &&
           std::ranges::any_of(trusted.split('\t'), namesFile);
}

} // namespace corvanelle::minisign
