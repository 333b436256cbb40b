#pragma once

#include "platform/base/error.h"
#include "platform/tables/table.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

// A table with every type of column and every form of key, and a plain model of it.
namespace corvanelle::sample {

constexpr auto DOCNO = textField("DOCNO", 8);
constexpr auto COMPREF = textField("COMPREF", 8);
constexpr auto TITLE = textField("TITLE", 120);
constexpr auto RAISED = dateField("RAISED");
constexpr auto DONE = logicalField("DONE");
constexpr auto NOTES = memoField("NOTES");
constexpr std::array<AnyField, 6> fields = {DOCNO, COMPREF, TITLE, RAISED, DONE, NOTES};

constexpr Tag byNumber{"NUMBER", "DOCNO"};
constexpr Tag byCompany{"COMPANY", R"(COMPREF+IIF(DONE,"Y","N")+STR(100000000-VAL(DOCNO),9))"};
constexpr Tag byDate{"DATE", "DTOS(RAISED)+DOCNO", Order::Descending};
constexpr Tag byTitle{"TITLE", "TITLE"}; // three keys fill an inner page, so a few hundred rows make a deep tree
constexpr std::array<Tag, 4> tags = {byNumber, byCompany, byDate, byTitle};

inline const QString tablePath = R"(C:\LETTERS.DBF)";
inline const QString memoPath = R"(C:\LETTERS.FPT)";
inline const QString indexPath = R"(C:\LETTERS.CDX)";

struct Letter {
    // Made up from the seed alone, with many equal keys and inner blanks.
    static Letter invent(int seed);
    static Letter of(const Row& row);

    Values values() const;
    std::string keyIn(const Tag& tag) const;
    bool operator==(const Letter&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Letter& letter);

    QString number;
    QString company;
    QString title;
    QDate raised;
    bool done = false;
    QString notes;
};

using Model = std::map<RowNumber, Letter>;

QString numberText(int number);
Table create(Access access = Access::Shared);
Table open(Access access = Access::Shared);

// Appends the letters invented from the next row numbers, one by one.
void fill(Table& table, Model& model, int count);

// Makes the table with that many letters, and closes it.
Model make(int count);

Model contentOf(const Table& table);
Model renumbered(const Model& model);
std::vector<RowNumber> numbersOf(const Rows& rows);
std::vector<RowNumber> inOrderOf(const Tag& tag, const Model& model);

// In file order and in every tag, both ways.
void expectAgreement(const Table& table, const Model& model);

// Changes a file behind the engine's back.
void patch(const QString& path, std::int64_t offset, std::string_view bytes);

// Matches work that throws an Error of this number that names the file.
testing::Matcher<std::function<void()>> failsWith(ErrorNumber number, const QString& path);

} // namespace corvanelle::sample
