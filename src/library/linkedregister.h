#pragma once

#include "library/project.h"
#include "platform/base/error.h"

#include <map>

// The Tarvolis register of enquiries and jobs belongs to another program, and is only ever read.
namespace corvanelle {

// The columns that KALENQ and KALJOBS share, and those that only a job has.
namespace kaljobs {
inline constexpr auto CODE = textField("CODE", 10);
inline constexpr auto CLIENT = textField("CLIENT", 8);
inline constexpr auto LOCATION = textField("LOCATION", 40);
inline constexpr auto ENTRYDATE = dateField("ENTRYDATE");
inline constexpr auto DESCRIP = textField("DESCRIP", 40);
inline constexpr auto STARTDATE = dateField("STARTDATE");
} // namespace kaljobs

namespace kalclnt {
inline constexpr auto CODE = textField("CODE", 8);
inline constexpr auto DESC = textField("DESC", 50);
} // namespace kalclnt

inline constexpr Tag KALENQ1{"KALENQ1", "CODE"};
inline constexpr Tag KALJOBS1{"KALJOBS1", "CODE"};
inline constexpr Tag KALCLNT{"KALCLNT", "CODE"};

// A table of the register that cannot be read. It is the other program's to mend, and nothing of ours is amiss, so the
// run goes on once the user has been told.
class RegisterFault : public Error {
public:
    using Error::Error;
};

// Each table is opened when it is first read, and closed with this object. One that is missing reads as empty.
// The register's own index may lack a tag, or be missing: the tag is then built in memory, and the rows are read in
// its order all the same. Nothing is ever written there. Any other failure to read it is a RegisterFault.
class LinkedRegister {
public:
    enum class List { Enquiries, Jobs };

    explicit LinkedRegister(const Project& project);

    // Empty when the project names no register.
    const QString& folder() const { return folder_; }

    // Forms count the register as linked when it has the enquiries.
    bool has(List list) const;

    // What keeps the list and its clients' names from being read, in words fit for the user; empty when nothing does.
    QString fault(List list) const;

    // The folder rule counts it as linked when it has its parameter table.
    bool hasParameters() const;

    // What keeps the folder rule from giving the folder of a document numbered from the list, in words fit for the
    // user; empty when nothing does, as when the rule does without the register.
    QString filingFault(List list) const;

    // In the order of their numbers.
    Rows rows(List list) const;
    Row find(List list, const QString& number) const;

    // Its parameter row 0-2, which names the roots of the job and enquiry folders.
    Row roots() const;

    QString getClientNameByRef(const QString& client) const;

private:
    bool hasTable(const QString& name) const;
    Rows rowsOf(const QString& name, const Tag& tag, const Key& key) const;

    QString folder_;
    mutable std::map<QString, Table> tables_;
};

} // namespace corvanelle
