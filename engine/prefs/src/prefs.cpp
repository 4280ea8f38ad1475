/*
 * Keeps preferences in memory and brings an SQLite database up to date when save() runs. Reads
 * look only at values_; a write changes values_ and marks its key in dirty_, and save() writes the
 * marked keys in one database transaction and unmarks them once that succeeds. While a Transaction
 * is open, the keys touched meanwhile are also in held_ and stay out of saves until the outermost
 * one ends. A failed save drops the connection, and the next one reconnects through connect(),
 * which merges the file's rows with memory.
 */
#include "engine/prefs/prefs.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>

#include "engine/core/log.h"
#include "move_aside.h"
#include "pref_value.h"
#include "prefs_database.h"

namespace qb {
namespace {

static_assert(sizeof(int) == sizeof(std::int32_t), "integer preferences are 32-bit");

// A missing key and a value of another type both give def: getInt on a key last written by
// setFloat returns def, without converting.
template <class T>
T read(const std::map<std::string, PrefValue>& values, const std::string& key, T def) {
    const auto found = values.find(key);
    if (found == values.end()) return def;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : std::move(def);
}

}  // namespace

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {}

Prefs::~Prefs() {
    save();
}

std::unique_ptr<Prefs> Prefs::open(const std::filesystem::path& dataDir) {
    return create(dataDir / kFileName);
}

std::unique_ptr<Prefs> Prefs::inMemory() {
    return create({});
}

// A failed connect still gives a working store: db_ stays empty, which makes the next save() try
// to connect again.
std::unique_ptr<Prefs> Prefs::create(std::filesystem::path file) {
    std::unique_ptr<Prefs> prefs(new Prefs(std::move(file)));
    if (const auto error = prefs->connect(true))
        log::error("prefs: cannot open " + prefs->where() + " (" + *error +
                   "); preferences stay in memory until a save succeeds");
    return prefs;
}

int Prefs::getInt(const std::string& key, int def) const {
    return read<std::int32_t>(values_, key, def);
}

float Prefs::getFloat(const std::string& key, float def) const {
    return read<float>(values_, key, def);
}

std::string Prefs::getString(const std::string& key, std::string def) const {
    return read<std::string>(values_, key, std::move(def));
}

void Prefs::setInt(const std::string& key, int value) {
    put(key, std::int32_t{value});
}
void Prefs::setFloat(const std::string& key, float value) {
    put(key, value);
}
void Prefs::setString(const std::string& key, std::string value) {
    put(key, std::move(value));
}

// The key takes the type of its latest write, and is marked even when the value is unchanged.
void Prefs::put(const std::string& key, PrefValue value) {
    values_.insert_or_assign(key, std::move(value));
    touched(key);
}

void Prefs::touched(const std::string& key) {
    dirty_.insert(key);
    if (openTransactions_ == 0) return;
    // A key already dirty before the transaction is held as well, since memory has only its new
    // value.
    held_.insert(key);
    if (onWriteInTransaction) onWriteInTransaction(key);
}

Prefs::Transaction::Transaction(Prefs& store) : store_(store) {
    ++store_.openTransactions_;
}

// With two nested transactions the count goes from 2 to 1 and nothing happens; the outer one takes
// it to 0, releases the held keys and saves them together.
Prefs::Transaction::~Transaction() {
    if (--store_.openTransactions_ > 0) return;
    store_.held_.clear();
    store_.save();
}

bool Prefs::hasKey(const std::string& key) const {
    return values_.contains(key);
}

void Prefs::deleteKey(const std::string& key) {
    values_.erase(key);
    // Marked even when absent: a file that could not be read at open may still hold the key.
    touched(key);
}

// The flag covers every earlier deletion and write, so their marks can go. Keys set afterwards are
// marked anew, and write() puts them in after the wipe.
void Prefs::deleteAll() {
    values_.clear();
    dirty_.clear();
    wipeAll_ = true;
}

bool Prefs::save() {
    // Checked before the early return below: commits to a removed file can succeed while the path
    // has nothing.
    if (db_ && !connectionReachesPath()) {
        log::warning("prefs: " + where() +
                     " is no longer the store's file (removed or replaced while the game ran); "
                     "writing everything it holds to a new one");
        db_.reset();
    }
    // Without a connection, even with nothing pending: a new file gets everything (connect).
    if (db_ && !hasPendingChanges()) return true;
    std::optional<std::string> error;
    if (!db_) error = connect(false);
    std::set<std::string> keys;  // what this save writes: all but an open transaction's keys
    // Must follow connect(), which changes dirty_. With dirty_ {a, b} and held_ {b}, only a is
    // written.
    std::set_difference(dirty_.begin(), dirty_.end(), held_.begin(), held_.end(),
                        std::inserter(keys, keys.end()));
    if (!error)
        if (auto failure = db_->write(wipeAll_, keys, values_))
            error = failed(failure->trouble, std::move(failure->why));
    // A commit into a file replaced meanwhile counts as a failure, so the keys stay marked and go
    // to the new file next time.
    if (!error && !connectionReachesPath())
        error = failed(SaveTrouble::CannotWrite, "the file was taken away while it was written");
    if (!error) rememberFiles();
    if (error) {
        // A new connection at the next save also sees a file or folder that became writable.
        db_.reset();
        log::error("prefs: cannot save to " + where() + " (" + *error +
                   "); the changes stay in memory for the next save");
        return false;
    }
    // Only what was written is unmarked; held keys wait for their transaction to end.
    for (const std::string& key : keys) dirty_.erase(key);
    wipeAll_ = false;
    trouble_ = SaveTrouble::None;
    return true;
}

std::vector<std::string> Prefs::unsavedKeys() const {
    return {dirty_.begin(), dirty_.end()};
}

// Records the kind of trouble and hands the reason back, so a caller can return both in one
// expression.
std::optional<std::string> Prefs::failed(SaveTrouble trouble, std::string why) {
    trouble_ = trouble;
    return why;
}

const char* saveTroubleText(SaveTrouble trouble) {
    switch (trouble) {
        case SaveTrouble::None:
            return "";
        case SaveTrouble::DiskFull:
            return "the disk is full";
        case SaveTrouble::Locked:
            return "another program is using the save";
        case SaveTrouble::CannotWrite:
            return "the save file cannot be written";
    }
    return "";
}

std::vector<PrefEntry> Prefs::entries() const {
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_)
        entries.push_back({key, prefTypeOf(value), prefValueText(value)});
    return entries;
}

// Returns nothing on success, otherwise the reason, with trouble_ set and db_ still empty.
std::optional<std::string> Prefs::connect(bool atStart) {
    // The database may be new or a replacement, without the values memory holds as saved.
    for (const auto& entry : values_) dirty_.insert(entry.first);

    if (!file_.empty()) {
        std::error_code ec;
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        if (ec)
            return failed(
                ec == std::errc::no_space_on_device ? SaveTrouble::DiskFull
                                                    : SaveTrouble::CannotWrite,
                "cannot make the folder " + file_.parent_path().string() + ": " + ec.message());
    }

    PrefsDatabase::Opened opened = PrefsDatabase::open(file_, atStart);
    if (opened.status == PrefsDatabase::Status::Unusable) {
        const MovedAside moved = moveAside(file_);
        if (!moved.error.empty())
            return failed(SaveTrouble::CannotWrite,
                          "not a usable preference store: " + opened.error +
                              "; cannot move it to " + moved.target.string() + ": " + moved.error);
        log::error("prefs: " + where() + " is not a usable preference store (" + opened.error +
                   "); moved it to " + moved.target.string() + " and started a new one");
        opened = PrefsDatabase::open(file_, atStart);
    }
    // Before the check for a connection, because the rows may have been read although a later
    // step, such as switching to WAL, failed.
    if (opened.read) takeRows(std::move(opened.rows));
    if (!opened.db) return failed(opened.trouble, std::move(opened.error));
    db_ = std::move(opened.db);
    // The identities of the previous connection's files must go first, since rememberFiles() fills
    // in only missing ones.
    fileId_.reset();
    walId_.reset();
    rememberFiles();
    return std::nullopt;
}

// Device and inode tell a replacement apart from the original file at the same path.
std::optional<Prefs::FileIdentity> Prefs::identityOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino)};
}

void Prefs::rememberFiles() {
    if (file_.empty()) return;
    // The log appears with the first write and stays while the connection is open.
    if (!fileId_) fileId_ = identityOf(file_);
    if (!walId_) walId_ = identityOf(file_.string() + "-wal");
}

// A file that is gone has no identity and so differs from the remembered one. A log not yet seen
// is not compared.
bool Prefs::connectionReachesPath() const {
    if (file_.empty()) return true;
    if (fileId_ && identityOf(file_) != fileId_) return false;
    return !walId_ || identityOf(file_.string() + "-wal") == walId_;
}

void Prefs::takeRows(std::vector<std::pair<std::string, PrefValue>> rows) {
    if (wipeAll_) return;  // this run asked for an empty store, whatever the file holds
    // connect() has marked every key in memory, and an unsaved deletion is marked too, so neither
    // an old value nor a deleted key comes back.
    if (read_) {
        // Memory is newer than the file: a row only fills in a key this run has not touched.
        for (auto& [key, value] : rows)
            if (!dirty_.contains(key)) values_.emplace(std::move(key), std::move(value));
        return;
    }
    // The first read. Whatever this run wrote before it was built on values the file did not
    // give (first-run defaults above all): the saved value of a key wins over it.
    read_ = true;
    // If a default of 0 was set for a key and the file holds 120, memory gets 120, the key is
    // unmarked and replaced becomes 1.
    int replaced = 0;
    for (auto& [key, value] : rows) {
        replaced += dirty_.contains(key);
        dirty_.erase(key);
        values_.insert_or_assign(std::move(key), std::move(value));
    }
    if (replaced > 0)
        log::warning("prefs: read " + where() + " at last; its saved values replace " +
                     std::to_string(replaced) + " written before it could be read");
}

std::string Prefs::where() const {
    return file_.empty() ? "the in-memory store" : file_.string();
}

}  // namespace qb
