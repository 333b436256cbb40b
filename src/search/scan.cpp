#include "search/scan.h"

#include "library/interaction.h"
#include "platform/base/codepage.h"
#include "platform/files/step.h"

#include <numeric>

namespace corvanelle {
namespace {

using namespace std::chrono_literals;

// Asking after every row would cost more than the scan, and a row's test may be quick or may wait for a file server.
class EscWatch {
public:
    explicit EscWatch(Dialogs& dialogs) : dialogs_(dialogs) {}

    bool wasPressed()
    {
        if (++rows_ % rowsPerLookAtClock != 0)
            return false;
        const auto now = std::chrono::steady_clock::now();
        if (rows_ % mostRowsUnasked != 0 && now - asked_ < 40ms)
            return false;
        asked_ = now;
        return !dialogs_.keepGoing();
    }

private:
    static constexpr int rowsPerLookAtClock = 8;
    static constexpr int mostRowsUnasked = 1024;

    Dialogs& dialogs_;
    std::chrono::steady_clock::time_point asked_ = std::chrono::steady_clock::now();
    int rows_ = 0;
};

Key prefixOf(const QStringList& chain)
{
    return {chain.begin(), std::ranges::find_if(chain, &QString::isEmpty)};
}

std::size_t codeOf(char byte)
{
    return static_cast<unsigned char>(byte);
}

} // namespace

std::vector<Row> criteriaScan(App& app, const Scan& scan)
{
    clearKybd(app);
    app.dialogs.notify("Searching...", 2s);

    // Reading the whole file in large blocks and sorting the hits is far quicker than following the tag.
    const Key prefix = prefixOf(scan.prefixChain);
    EscWatch esc(app.dialogs);
    // One lock for the whole scan, in place of one for every block that it reads.
    const files::Step reading;
    std::vector<Row> hits;
    hits.reserve(prefix.empty() ? scan.table.rowCount() : 0);
    std::size_t scanned = 0;
    for (const Row& row : prefix.empty() ? scan.table.rows() : scan.table.rows(scan.tag, prefix)) {
        ++scanned;
        // A row keeps the whole block that it was read in alive, so rare hits are copied out of theirs.
        if (scan.passes(row))
            hits.push_back(hits.size() * 2 < scanned ? row.with({}) : row);
        if (esc.wasPressed())
            break;
    }
    app.dialogs.notify({}, {});
    return prefix.empty() ? scan.table.sorted(scan.tag, std::move(hits)) : hits;
}

// Horspool's search, on the stored bytes.
Contains::Contains(const QString& criterion) : wanted_(codepage::encode(codepage::capitals(criterion.trimmed())))
{
    std::iota(capitals_.begin(), capitals_.end(), '\0');
    const QString everyCharacter = codepage::decode({capitals_.data(), capitals_.size()});
    codepage::encode(codepage::capitals(everyCharacter)).copy(capitals_.data(), capitals_.size());

    for (std::size_t code = 0; code < shifts_.size(); ++code) {
        const std::size_t last = std::string_view(wanted_).substr(0, wanted_.size() - 1).rfind(capitals_[code]);
        shifts_[code] = last == std::string_view::npos ? wanted_.size() : wanted_.size() - 1 - last;
    }
}

bool Contains::isMetBy(const Row& row, const TextField& field) const
{
    if (wanted_.empty())
        return true;
    return field.type == FieldType::Memo ? occursIn(codepage::encode(row[field])) : occursIn(row.bytes(field));
}

bool Contains::occursIn(std::string_view text) const
{
    constexpr std::string_view padding = "        ";
    while (text.ends_with(padding))
        text.remove_suffix(padding.size());

    const auto isSame = [this](char wanted, char found) { return wanted == capitals_[codeOf(found)]; };
    for (std::size_t end = wanted_.size(); end <= text.size(); end += shifts_[codeOf(text[end - 1])]) {
        if (std::equal(wanted_.begin(), wanted_.end(), text.begin() + (end - wanted_.size()), isSame))
            return true;
    }
    return false;
}

} // namespace corvanelle
