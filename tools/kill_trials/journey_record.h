#pragma once
// What a run of the journey printed: its dumps of the store, in order, each marked as a moment
// when its values are on disk ("print saved") or only as values the game may leave there
// ("print state"). A dump counts only once the next mark shows it was printed whole. Between
// two dumps lies at most one store transaction, whose writes the run prints as it makes them.

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qb::tools {

using StoreDump = std::map<std::string, std::string>;  // key -> "type value"

struct JourneyDump {
    bool saved = false;
    StoreDump values;
};

std::vector<JourneyDump> readDumps(const std::string& output);
// Keys whose values come from the device clock ("clock KEY" lines, printed before the first
// dump): they differ from run to run, so only whether they are there is compared.
std::set<std::string> readClockKeys(const std::string& output);

// The keys written inside store transactions ("transaction: KEY" lines), by the number of whole
// dumps printed before them.
using TransactionWrites = std::map<std::size_t, std::set<std::string>>;
TransactionWrites readTransactionWrites(const std::string& output);
// How many "transaction: KEY" lines the output holds.
std::size_t countTransactionWrites(const std::string& output);

// What a killed run's save is checked against: the dumps of a whole reference run.
class JourneyRecord {
  public:
    JourneyRecord(std::vector<JourneyDump> dumps, TransactionWrites transactions,
                  std::set<std::string> clockKeys)
        : dumps_(std::move(dumps)),
          transactions_(std::move(transactions)),
          clockKeys_(std::move(clockKeys)) {
        for (JourneyDump& dump : dumps_) dump.values = normalized(std::move(dump.values));
    }
    // A dump or a save with the clock's values replaced by one mark, as every check compares.
    StoreDump normalized(StoreDump values) const;
    std::size_t size() const { return dumps_.size(); }

    // Problems of a save left by a run that printed `reached` whole dumps: a key of the last
    // saved dump missing or older ("lost"), or a value no dump of the journey holds ("foreign").
    std::vector<std::string> lost(const StoreDump& save, std::size_t reached) const;
    std::vector<std::string> foreign(const StoreDump& save) const;
    // A reward written in part: the keys of the transaction that follows the last whole dump
    // must hold all of that dump's values or all of the next one's.
    std::vector<std::string> partial(const StoreDump& save, std::size_t reached) const;

  private:
    std::set<std::string> valuesFrom(const std::string& key, std::size_t first) const;
    std::vector<JourneyDump> dumps_;
    TransactionWrites transactions_;
    std::set<std::string> clockKeys_;
};

}  // namespace qb::tools
