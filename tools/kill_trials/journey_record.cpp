/*
 * Turns the printed output of a run into dumps and transaction keys, then compares a save with
 * them. One index ties it together: after `reached` whole dumps, the last one printed is
 * dumps_[reached - 1] and the next would be dumps_[reached], so `reached` must not exceed the
 * number of dumps. The checks return problems as text, and an empty list means none was found.
 */
#include "journey_record.h"

#include <optional>
#include <sstream>
#include <string_view>

namespace qb::tools {

std::vector<JourneyDump> readDumps(const std::string& output) {
    std::vector<JourneyDump> dumps;
    std::istringstream in(output);
    std::optional<JourneyDump> open;
    for (std::string line; std::getline(in, line);) {
        if (line == "state" || line == "saved") {
            // A new header drops a dump still open, and one without its "ok" at the end of the
            // output is never added.
            open = JourneyDump{line == "saved", {}};
        } else if (line == "ok") {
            if (open) dumps.push_back(std::move(*open));
            open.reset();
        } else if (open) {
            // Splits at the first space, so "coins int 5" becomes key "coins" with value "int 5".
            const auto space = line.find(' ');
            if (space != std::string::npos)
                open->values[line.substr(0, space)] = line.substr(space + 1);
        }
    }
    return dumps;
}

namespace {
constexpr std::string_view kTransactionWrite = "transaction: ";
}  // namespace

TransactionWrites readTransactionWrites(const std::string& output) {
    TransactionWrites writes;
    std::size_t dumps = 0;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        // Counting first files a write under the dump that follows it: after two "ok" lines it
        // goes to writes[2], between dumps_[1] and dumps_[2].
        if (line == "ok") ++dumps;
        if (line.starts_with(kTransactionWrite))
            writes[dumps].insert(line.substr(kTransactionWrite.size()));
    }
    return writes;
}

std::size_t countTransactionWrites(const std::string& output) {
    std::size_t count = 0;
    // Matches inside a line don't count, while a last line still without its newline does.
    for (std::size_t at = output.find(kTransactionWrite); at != std::string::npos;
         at = output.find(kTransactionWrite, at + 1))
        count += at == 0 || output[at - 1] == '\n';
    return count;
}

std::set<std::string> readClockKeys(const std::string& output) {
    std::set<std::string> keys;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("clock ")) keys.insert(line.substr(6));
    return keys;
}

// Absent keys stay absent. The checks don't call this on the save they are given, so the caller
// must, or clock values would count as differences.
StoreDump JourneyRecord::normalized(StoreDump values) const {
    for (const std::string& key : clockKeys_)
        if (const auto found = values.find(key); found != values.end())
            found->second = "(a time of the device clock)";
    return values;
}

std::vector<std::string> JourneyRecord::partial(const StoreDump& save, std::size_t reached) const {
    const auto keys = transactions_.find(reached);
    if (keys == transactions_.end()) return {};
    static const StoreDump kNone;
    // Before the first dump and after the last, an empty store stands in, so there the keys must
    // be absent to match.
    const StoreDump& before = reached > 0 ? dumps_[reached - 1].values : kNone;
    const StoreDump& after = reached < dumps_.size() ? dumps_[reached].values : kNone;
    const auto matches = [&](const StoreDump& dump) {
        for (const std::string& key : keys->second) {
            const auto inSave = save.find(key);
            const auto inDump = dump.find(key);
            const bool same = inSave == save.end()
                                  ? inDump == dump.end()
                                  : inDump != dump.end() && inDump->second == inSave->second;
            if (!same) return false;
        }
        return true;
    };
    // With coins and lives going from 5 and 1 to 8 and 2, a save of 8 and 1 matches neither side
    // and is reported.
    if (matches(before) || matches(after)) return {};
    std::string shown;
    for (const std::string& key : keys->second) {
        const auto found = save.find(key);
        shown += " " + key + "=" + (found == save.end() ? "absent" : found->second);
    }
    return {"a transaction is in the save in part:" + shown};
}

std::set<std::string> JourneyRecord::valuesFrom(const std::string& key, std::size_t first) const {
    std::set<std::string> values;
    for (std::size_t i = first; i < dumps_.size(); ++i)
        if (const auto found = dumps_[i].values.find(key); found != dumps_[i].values.end())
            values.insert(found->second);
    return values;
}

std::vector<std::string> JourneyRecord::lost(const StoreDump& save, std::size_t reached) const {
    std::vector<std::string> problems;
    // Here `last` is a count, not an index: with reached 4 and only dumps_[1] saved, it stops at
    // 2.
    std::size_t last = reached;
    while (last > 0 && !dumps_[last - 1].saved) --last;
    if (last == 0) return problems;  // killed before anything had to be on disk
    for (const auto& [key, value] : dumps_[last - 1].values) {
        const auto found = save.find(key);
        if (found == save.end())
            problems.push_back(key + " is missing (saved as " + value + ")");
        else if (!valuesFrom(key, last - 1).contains(found->second))
            problems.push_back(key + " is " + found->second + ", older than the saved " + value);
    }
    return problems;
}

std::vector<std::string> JourneyRecord::foreign(const StoreDump& save) const {
    std::vector<std::string> problems;
    // A key found in no dump gives an empty set, so it is reported as well.
    for (const auto& [key, value] : save)
        if (!valuesFrom(key, 0).contains(value))
            problems.push_back(key + " is " + value + ", which the journey never wrote");
    return problems;
}

}  // namespace qb::tools
