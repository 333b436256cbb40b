#pragma once

#include <QString>

// Generated projects, the same every time, and kept in the build folder. Their documents have no files.
namespace corvanelle::bench {

// A project of this many outgoing documents has half as many incoming ones, three distribution rows a document, and
// a company with five contacts for every hundred. Its users are ADMIN and U01 to U30.
//
// The first company, CO0001, has a tenth of the documents. The newest hundredth of them are not dealt with.
// One outgoing title in 2,000 holds `rareWord`.
inline constexpr int largeProject = 200'000;
inline constexpr int smallProject = largeProject / 100;
inline const QString rareWord = "Asbestos";

// The host folder of the client mount of a network share on which the benchmarks put their projects, as
// `scripts/bench --share` sets it; empty when they lie on the local disk.
QString shareMount();

// The host folder of the client mount of a second share, whose server holds no call, beside the first, whose server
// holds every call a while: as `scripts/bench --share --delay` sets them. Empty otherwise.
QString plainShareMount();

// The same project on that second share, which the caller leaves as it is.
QString projectOnPlainShare(int outgoingDocuments);

// The data folder, which the caller leaves as it is: on the share when there is one, with its SQLite twin.
QString projectOf(int outgoingDocuments);

// The same project on the local disk, wherever the others lie.
QString projectOnDisk(int outgoingDocuments);

// A fresh copy of the files of a data folder, on the same drive, to be changed at will. It replaces the copy made
// before.
QString copyOf(const QString& dataLocation);

} // namespace corvanelle::bench
