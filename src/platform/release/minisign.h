#pragma once

#include <QString>

// Signatures as the minisign tool makes them.
namespace corvanelle::minisign {

// `key` is the line of base-64 text in a public key file.
bool isPublicKey(const QString& key);

// Whether `signatureFile`, the text of a .minisig file, proves that the key's owner signed this content under this
// file name, in any letter case as the system's file names go.
[[nodiscard]] bool verify(const QString& key, const QByteArray& signatureFile, const QByteArray& content,
                          const QString& fileName);

} // namespace corvanelle::minisign
