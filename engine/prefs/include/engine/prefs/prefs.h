#pragma once
// The preference store: signed 32-bit integers, 32-bit floats and strings under text keys,
// held in memory and written to an SQLite file on save. Main thread only.
//
// - A read names a default. It returns the default, and writes nothing, when the key is absent
//   or holds a value of another type.
// - Writes and deletes are seen at once by every later read. They reach the file at the next
//   save() / flush(): gameplay saves at once where it must, the platform flushes at a normal
//   exit and when the app goes to the background, and destroying the store flushes too.
// - Storage problems never reach the caller. A file that is not a usable store is moved aside
//   (prefs.sqlite3.corrupt-<date>-<time>) and the store starts empty; a save that fails keeps
//   every change in memory and the next save tries again. Each is one error line in the log.
//   Rows without a valid value and schema objects the store did not make are removed, one
//   warning each, after a copy of the file is kept under the same kind of name.
// - A file that cannot be read at open (locked past a two-second wait, a full disk) is never
//   written over with values it did not give: saves keep trying to read it first, and when one
//   does, each saved value replaces what this run wrote to that key before; keys the file lacks
//   keep this run's values. Only the open waits that long: a later attempt to open the file
//   does not wait at all, and a save on an open connection a fifth of a second at most.
//
// - A save taken away while the game runs (the file removed, the folder removed or replaced) is
//   noticed at the next save: the store then writes everything it holds to a new file at its
//   path, with one warning, or fails that save like any other. A save never reports success
//   for a write that reached no file at the path.
//
// On disk: table prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value), type being
// "int", "float" or "string", so the `sqlite3` tool can read a player's save.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qb {

enum class PrefType { Int, Float, String };  // the order of PrefValue's alternatives
using PrefValue = std::variant<std::int32_t, float, std::string>;

// "int", "float" or "string": the name in the file's type column and in dumps.
const char* prefTypeName(PrefType type);

// One stored value, for the `dump prefs` script command.
struct PrefEntry {
    std::string key;
    PrefType type;
    std::string value;  // numbers in decimal; a float in the shortest text that reads back equal
};

class PrefsDatabase;

// What keeps the store from its file, in the words the player is told.
enum class SaveTrouble {
    None,
    DiskFull,     // "the disk is full"
    Locked,       // "another program is using the save"
    CannotWrite,  // "the save file cannot be written"
};
const char* saveTroubleText(SaveTrouble trouble);  // the words above; empty for None

class Prefs {
  public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // The store kept in <dataDir>/prefs.sqlite3; the folder is made when missing. Never null:
    // when the file cannot be used the store starts empty and keeps trying at each save.
    static std::unique_ptr<Prefs> open(const std::filesystem::path& dataDir);
    // The same store with its database in memory, for tests.
    static std::unique_ptr<Prefs> inMemory();

    ~Prefs();  // saves pending changes
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0.f) const;
    std::string getString(const std::string& key, std::string def = "") const;

    // A write replaces the key's value whatever type it had.
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, std::string value);

    // Writes that belong together, a reward's coins, day and next reward time above all: while
    // a transaction is open, the keys written in it are held out of every save (a save made
    // by a caller inside it writes the rest), and closing the outermost one saves them all in
    // one SQLite transaction, so a kill or a power cut leaves all of them or none. Open one
    // around every change of several keys; nested ones join the outermost. Main thread only,
    // and closed within the frame that opened it.
    class Transaction {
      public:
        explicit Transaction(Prefs& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

      private:
        Prefs& store_;
    };
    // Called after each write made inside an open transaction (the kill trials pause there).
    std::function<void(const std::string& key)> onWriteInTransaction;

    bool hasKey(const std::string& key) const;  // whatever the type
    void deleteKey(const std::string& key);
    void deleteAll();

    // Writes every pending change (deletes included) in one transaction. False when storage
    // failed: the failure is logged and the changes stay pending for the next save.
    bool save();
    // What the platform calls at a normal exit and when the app goes to the background.
    bool flush() { return save(); }
    // Writes (or deletes) that have not reached the file yet, or a file still to be read: a
    // save then reads it, so its values show without waiting for a write.
    bool hasPendingChanges() const { return !dirty_.empty() || wipeAll_ || !read_; }

    std::vector<PrefEntry> entries() const;  // sorted by key

    // Why the last attempt to reach the file failed (at open or at a save); None once a save
    // succeeds. The game shows it to the player while it lasts.
    SaveTrouble trouble() const { return trouble_; }
    // The keys whose latest change (a delete too) the file does not hold, sorted: what a run
    // ending now would lose.
    std::vector<std::string> unsavedKeys() const;

  private:
    explicit Prefs(std::filesystem::path file);  // empty: in memory
    static std::unique_ptr<Prefs> create(std::filesystem::path file);

    void put(const std::string& key, PrefValue value);
    void touched(const std::string& key);  // written or deleted
    // The reason when the database cannot be used. Only the first, at start, waits long for a
    // lock.
    std::optional<std::string> connect(bool atStart);
    std::optional<std::string> failed(SaveTrouble trouble, std::string why);
    // False when the file or its write-ahead log at the path is not the one the connection
    // writes (removed or replaced): its writes would reach no file the next start reads.
    bool connectionReachesPath() const;
    void rememberFiles();
    void takeRows(std::vector<std::pair<std::string, PrefValue>> rows);
    std::string where() const;

    struct FileIdentity {
        std::uint64_t device = 0, inode = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static std::optional<FileIdentity> identityOf(const std::filesystem::path& path);

    std::filesystem::path file_;
    std::optional<FileIdentity> fileId_, walId_;  // what the connection writes, once known
    std::unique_ptr<PrefsDatabase> db_;           // null while storage is unusable
    std::map<std::string, PrefValue> values_;
    std::set<std::string> dirty_;  // keys to write at the next save; absent from values_: delete
    bool wipeAll_ = false;         // deleteAll() is not saved yet
    int openTransactions_ = 0;
    std::set<std::string> held_;  // written in the open transaction: saved when it closes
    bool read_ = false;           // the file's rows are in memory: until then it is never written
    SaveTrouble trouble_ = SaveTrouble::None;
};

}  // namespace qb
