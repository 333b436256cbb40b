#include "platform/files/files.h"
#include "sample.h"
#include "support/faults.h"

// A table on a share, which other machines change behind the client's caches.
namespace corvanelle::sample {
namespace {

using Call = test::ShareStandIn::Call;

class OnAShare : public testing::Test, public test::Sandbox {
protected:
    OnAShare() { EXPECT_TRUE(files::makeFolder(R"(C:\SHARE)")); }

    test::ShareStandIn share{"/SHARE"};
    const QString path = R"(C:\SHARE\LETTERS.DBF)";
};

// A search's hits are copied with their memos, and a second search copies them again: while the table's counter
// stands, what the client has cached of the memo file is as good as the rows'. The last memo lies at the end of the
// file, where reading ahead finds the end.
TEST_F(OnAShare, MemosAreReadFromTheClientsCacheUntilTheCounterGrows)
{
    Table writer = Table::create(path, Access::Shared, fields, tags);
    for (int number = 1; number <= 3; ++number)
        writer.append({{DOCNO, numberText(number)}, {NOTES, QString("Notes of %1").arg(number)}});
    const Table reader(path, Access::Shared, tags);
    const auto notes = [&reader] {
        QStringList read;
        for (const Row& row : reader.rows())
            read << row[NOTES];
        return read;
    };
    const QStringList first = notes();
    ASSERT_EQ(first, QStringList({"Notes of 1", "Notes of 2", "Notes of 3"}));

    const int forgets = share.made(Call::Forget, ".FPT");
    const int lengths = share.made(Call::Statx, ".FPT") + share.made(Call::Fstat, ".FPT");
    EXPECT_EQ(notes(), first);
    EXPECT_EQ(share.made(Call::Forget, ".FPT"), forgets);
    EXPECT_EQ(share.made(Call::Statx, ".FPT") + share.made(Call::Fstat, ".FPT"), lengths);

    writer.update(writer.row(3), {{NOTES, "Changed"}});
    EXPECT_EQ(notes().value(2), "Changed");
    EXPECT_GT(share.made(Call::Forget, ".FPT"), forgets);
}

} // namespace
} // namespace corvanelle::sample
