#include "platform/save_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <system_error>

namespace kk {

namespace fs = std::filesystem;
using nlohmann::json;

std::filesystem::path defaultSaveDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "kingskey";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/kingskey";
  return fs::path(".kingskey");
}

std::string SaveStore::encode(const SaveList& values) {
  // Hand-written so that the values keep the save order.
  std::string out = "{\"format\": \"kingskey-save\", \"version\": 1, \"values\": {";
  bool first = true;
  for (const SaveValue& v : values) {
    if (!first) out += ", ";
    first = false;
    out += json(v.name).dump();
    out += ": ";
    if (v.type == SaveValue::Type::Int)
      out += std::to_string(v.value);
    else
      out += v.value ? "true" : "false";
  }
  out += "}}\n";
  return out;
}

namespace {

void (*folderChanged)() = nullptr;

void changed() { saveFolderChanged(); }

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void syncDir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

void setSaveFolderChangedHook(void (*hook)()) { folderChanged = hook; }

void saveFolderChanged() {
  if (folderChanged) folderChanged();
}

bool SaveStore::save(const std::string& fileName, const SaveList& values, std::string* error) const {
  return saveEncoded(fileName, encode(values), error);
}

bool SaveStore::saveEncoded(const std::string& fileName, const std::string& data, std::string* error) const {
  std::error_code ec;
  fs::create_directories(dir_, ec);
  const fs::path target = dir_ / fileName;
  const fs::path tmp = dir_ / (fileName + ".tmp");
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = std::string("cannot create ") + tmp.string() + ": " + std::strerror(errno);
    return false;
  }
  bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) ok = false;
  if (!ok) {
    if (error) *error = std::string("cannot write ") + target.string() + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  syncDir(dir_);
  changed();
  return true;
}

namespace {

// Reads a save in one pass over its text, without building a document: a
// save may hold any number of keys up to the size limit, and an
// order-keeping object looks each new key up among all the earlier ones,
// which made a save of many keys quadratic to read. What it reads is what
// the game has always read: of a key given twice the first place and the
// last value count, of a top-level key given twice (such as "values") the
// last.
class SaveReader {
 public:
  using Json = nlohmann::json;

  // What the last top-level occurrence of a key held.
  enum class Root { Missing, Other, String, Integer, Object };
  struct RootValue {
    Root kind = Root::Missing;
    std::string text;  // "format"
    long long integer = 0;  // "version"
  };
  bool rootIsObject = false;
  RootValue format, version, values;
  std::vector<LoadedValue> loaded;

  bool null() { return scalar(LoadedValue{}); }
  bool boolean(bool b) {
    LoadedValue v;
    v.kind = LoadedValue::Kind::Bool;
    v.boolValue = b;
    return scalar(std::move(v));
  }
  bool number_integer(Json::number_integer_t n) {
    if (depth_ == 1) {
      if (RootValue* r = rootValue()) *r = {Root::Integer, {}, n};
      return true;
    }
    LoadedValue v;
    v.kind = LoadedValue::Kind::Int;
    v.intValue = n;
    return scalar(std::move(v));
  }
  bool number_unsigned(Json::number_unsigned_t u) {
    // Beyond 64 signed bits a number is neither a room nor a version.
    const bool fits = u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (depth_ == 1) {
      if (RootValue* r = rootValue()) *r = {Root::Integer, {}, fits ? static_cast<long long>(u) : -1};
      return true;
    }
    LoadedValue v;
    if (fits) {
      v.kind = LoadedValue::Kind::Int;
      v.intValue = static_cast<long long>(u);
    }
    return scalar(std::move(v));
  }
  bool number_float(Json::number_float_t, const std::string&) { return scalar(LoadedValue{}); }
  bool string(std::string& text) {
    if (depth_ == 1) {
      if (RootValue* r = rootValue()) *r = {Root::String, std::move(text), 0};
      return true;
    }
    return scalar(LoadedValue{});
  }
  bool binary(Json::binary_t&) { return scalar(LoadedValue{}); }
  bool start_object(std::size_t) { return open(Root::Object); }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(Root::Other); }
  bool end_array() { return close(); }
  bool key(std::string& k) {
    if (depth_ == 1) rootKey_ = std::move(k);
    if (depth_ == 2 && inValues_) key_ = std::move(k);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  RootValue* rootValue() {
    if (rootKey_ == "format") return &format;
    if (rootKey_ == "version") return &version;
    if (rootKey_ == "values") return &values;
    return nullptr;
  }
  // A value at the depth of a saved value: a new name takes the next
  // place, a name seen before keeps its place and takes the new value.
  bool scalar(LoadedValue v) {
    if (depth_ == 1) {
      if (RootValue* r = rootValue()) *r = {Root::Other, {}, 0};
    } else if (depth_ == 2 && inValues_) {
      const size_t hash = std::hash<std::string_view>{}(key_);
      Slot& slot = slotOf(key_, hash);
      if (slot.at == 0) {
        v.name = std::move(key_);
        loaded.push_back(std::move(v));
        hashes_.push_back(hash);
        slot = {static_cast<uint32_t>(hash), static_cast<uint32_t>(loaded.size())};
        if (loaded.size() * 2 > slots_.size()) grow();
      } else {
        v.name = std::move(loaded[slot.at - 1].name);
        loaded[slot.at - 1] = std::move(v);
      }
    }
    return true;
  }
  // Where each name read so far stands in `loaded`: an open-addressed table
  // of the names' hashes and places, at most half full, so that a lookup
  // reads one small array (and a name only where the hashes agree) rather
  // than chasing a node per name.
  struct Slot {
    uint32_t hash = 0;
    uint32_t at = 0;  // the place in `loaded` + 1; 0: empty
  };
  Slot& slotOf(std::string_view name, size_t hash) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      Slot& s = slots_[i];
      if (s.at == 0 || (s.hash == static_cast<uint32_t>(hash) && loaded[s.at - 1].name == name)) return s;
    }
  }
  void grow() {
    slots_.assign(slots_.size() * 2, Slot{});
    for (size_t k = 0; k < loaded.size(); ++k) {
      const size_t mask = slots_.size() - 1;
      size_t i = hashes_[k] & mask;
      while (slots_[i].at != 0) i = (i + 1) & mask;
      slots_[i] = {static_cast<uint32_t>(hashes_[k]), static_cast<uint32_t>(k + 1)};
    }
  }
  void forget() {
    loaded.clear();
    hashes_.clear();
    slots_.assign(64, Slot{});
  }
  bool open(Root kind) {
    if (depth_ == 0) {
      rootIsObject = kind == Root::Object;
    } else if (depth_ == 1) {
      if (RootValue* r = rootValue()) *r = {kind, {}, 0};
      if (rootKey_ == "values" && kind == Root::Object) {
        // A later "values" replaces an earlier one.
        forget();
        inValues_ = true;
      }
    } else if (depth_ == 2 && inValues_) {
      scalar(LoadedValue{});  // an object or array as a saved value
    }
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    if (depth_ == 1) inValues_ = false;
    return true;
  }

  int depth_ = 0;
  bool inValues_ = false;
  std::string rootKey_, key_;
  std::vector<Slot> slots_ = std::vector<Slot>(64);
  std::vector<size_t> hashes_;  // of the names in `loaded`, for growing the table
};

}  // namespace

LoadResult SaveStore::decode(const std::string& text) {
  LoadResult r;
  r.status = LoadResult::Status::Corrupt;
  SaveReader doc;
  if (!nlohmann::json::sax_parse(text, &doc)) {
    r.message = "not valid JSON";
    return r;
  }
  if (!doc.rootIsObject) {
    r.message = "not a JSON object";
    return r;
  }
  if (doc.format.kind != SaveReader::Root::String || doc.format.text != "kingskey-save") {
    r.message = "format is not kingskey-save";
    return r;
  }
  if (doc.version.kind != SaveReader::Root::Integer || doc.version.integer < 1) {
    r.message = "version is missing or not a positive integer";
    return r;
  }
  if (doc.values.kind != SaveReader::Root::Object) {
    r.message = "values is missing or not an object";
    return r;
  }
  r.status = LoadResult::Status::Loaded;
  r.values = std::move(doc.loaded);
  return r;
}

std::string SaveStore::badCopyName(const std::string& fileName, int index) {
  return fileName + ".bad" + (index == 0 ? std::string() : "." + std::to_string(index));
}

std::string SaveStore::keepAside(const std::string& fileName) const {
  std::error_code ec;
  auto present = [&](int i) { return fs::symlink_status(dir_ / badCopyName(fileName, i), ec).type() != fs::file_type::not_found; };
  int slot = 0;
  while (slot < kMaxBadCopies && present(slot)) ++slot;
  std::string note;
  if (slot == kMaxBadCopies) {
    // Every place is taken: the oldest copy goes, the others move up one.
    const fs::path oldest = dir_ / badCopyName(fileName, 0);
    fs::remove_all(oldest, ec);
    if (ec) return "; could not be moved aside (" + ec.message() + ")";
    for (int i = 1; i < kMaxBadCopies; ++i) {
      fs::rename(dir_ / badCopyName(fileName, i), dir_ / badCopyName(fileName, i - 1), ec);
      if (ec) return "; could not be moved aside (" + ec.message() + ")";
    }
    slot = kMaxBadCopies - 1;
    note = "; the oldest of " + std::to_string(kMaxBadCopies) + " kept copies, " + badCopyName(fileName, 0) +
           ", was removed";
  }
  const std::string name = badCopyName(fileName, slot);
  fs::rename(dir_ / fileName, dir_ / name, ec);
  if (ec) return "; could not be moved aside (" + ec.message() + ")";
  syncDir(dir_);
  changed();
  return "; kept as " + name + note;
}

LoadResult SaveStore::load(const std::string& fileName) const {
  const fs::path target = dir_ / fileName;
  std::error_code ec;
  const fs::file_status link = fs::symlink_status(target, ec);
  if (link.type() == fs::file_type::not_found) return LoadResult{};
  LoadResult r;
  r.status = LoadResult::Status::Corrupt;
  const fs::file_status st = fs::status(target, ec);
  // Only a regular file is opened: a pipe would wait for a writer for ever.
  if (fs::is_symlink(link) && st.type() == fs::file_type::not_found) {
    r.message = "is a link to nothing";
  } else if (!fs::is_regular_file(st)) {
    r.message = fs::is_directory(st) ? "is a folder, not a file" : "is not a regular file";
  } else if (auto size = fs::file_size(target, ec); ec) {
    r.message = "cannot read its size";
  } else if (size > kMaxFileBytes) {
    r.message = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
  } else {
    std::ifstream in(target, std::ios::binary);
    std::ostringstream ss;
    if (in) ss << in.rdbuf();
    if (!in || (in.fail() && !in.eof())) {
      r.message = "cannot be read";
    } else {
      r = decode(ss.str());
    }
  }
  if (r.status == LoadResult::Status::Corrupt) r.message = fileName + " " + r.message + keepAside(fileName);
  return r;
}

bool SaveStore::remove(const std::string& fileName) const {
  std::error_code ec;
  bool removed = fs::remove(dir_ / fileName, ec);
  if (removed) changed();
  return removed;
}

}  // namespace kk
