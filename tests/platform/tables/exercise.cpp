#include "exercise.h"

#include "platform/files/file.h"
#include "sample.h"

#include <QtEndian>

namespace corvanelle::sample {
namespace {

void lay(const QString& path, std::string_view bytes)
{
    files::File file(path, files::File::Mode::OpenOrCreate);
    file.resize(0);
    file.write(0, bytes);
}

std::string_view takeFront(std::string_view& bytes, std::size_t size)
{
    const std::string_view front = bytes.substr(0, size);
    bytes.remove_prefix(front.size());
    return front;
}

void attempt(const std::function<void()>& work)
{
    try {
        work();
    } catch (const Error&) {
        // The one permitted answer to damage.
    }
}

void read(const Table& table)
{
    attempt([&] { contentOf(table); });
    for (const Tag& tag : tags) {
        attempt([&] {
            const Rows rows = table.rows(tag);
            const Row middle = rows.rowNear(rows.estimateCount() / 2);
            rows.estimatePosition(rows.reread(middle));
            rows.reversed().from(Key{"CO3"}).toVector();
        });
    }
}

void change(Table& table)
{
    attempt([&] { table.append(table.rows().first(), {}); });
    attempt([&] { table.update(table.rows().last(), Letter::invent(1).values()); });
    attempt([&] { table.remove(table.row(2)); });
}

} // namespace

void exercise(std::string_view input)
{
    if (input.size() < 4)
        return;
    const char* sizes = takeFront(input, 4).data();
    lay(tablePath, takeFront(input, qFromLittleEndian<quint16>(sizes)));
    lay(memoPath, takeFront(input, qFromLittleEndian<quint16>(sizes + 2)));
    lay(indexPath, input);

    attempt([] { read(Table(tablePath, Access::ReadOnly)); });
    attempt([] {
        Table table = open(Access::Scratch);
        change(table);
        read(table);
        table.pack();
    });
}

} // namespace corvanelle::sample
