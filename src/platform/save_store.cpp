#include "platform/save_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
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

LoadResult SaveStore::decode(const std::string& text) {
  LoadResult r;
  r.status = LoadResult::Status::Corrupt;
  // Keep the values in the order the file holds them.
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    r.message = "not valid JSON";
    return r;
  }
  if (!doc.is_object()) {
    r.message = "not a JSON object";
    return r;
  }
  auto fmt = doc.find("format");
  if (fmt == doc.end() || !fmt->is_string() || fmt->get<std::string>() != "kingskey-save") {
    r.message = "format is not kingskey-save";
    return r;
  }
  auto ver = doc.find("version");
  if (ver == doc.end() || !ver->is_number_integer() || ver->get<long long>() < 1) {
    r.message = "version is missing or not a positive integer";
    return r;
  }
  auto vals = doc.find("values");
  if (vals == doc.end() || !vals->is_object()) {
    r.message = "values is missing or not an object";
    return r;
  }
  r.status = LoadResult::Status::Loaded;
  for (auto it = vals->begin(); it != vals->end(); ++it) {
    LoadedValue v;
    v.name = it.key();
    const auto& j = it.value();
    if (j.is_boolean()) {
      v.kind = LoadedValue::Kind::Bool;
      v.boolValue = j.get<bool>();
    } else if (j.is_number_integer() && !j.is_number_unsigned()) {
      v.kind = LoadedValue::Kind::Int;
      v.intValue = j.get<long long>();
    } else if (j.is_number_unsigned()) {
      auto u = j.get<unsigned long long>();
      if (u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max())) {
        v.kind = LoadedValue::Kind::Int;
        v.intValue = static_cast<long long>(u);
      }
    }
    r.values.push_back(std::move(v));
  }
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
