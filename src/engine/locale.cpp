/*
 * Reads one JSON table of texts per language and answers lookups by key. Lookups, name matching
 * and the full listing go through table(), which reads a file at most once between calls of load()
 * and remembers failures too. The caches are mutable, so even const calls may read from disk.
 */
#include "engine/locale.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace kk::engine {

namespace {

// Lower case, cut at the first region separator.
std::string baseName(std::string_view name) {
  // "English (UK)" gives "english": the space is skipped and the bracket ends the name.
  std::string out;
  for (char c : name) {
    if (c == '-' || c == '_' || c == '(' || c == '.' || c == '@') break;
    if (c == ' ') continue;
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

}  // namespace

void Locale::load(const std::filesystem::path& localeDir, std::vector<std::string>* problems) {
  dir_ = localeDir;
  // Both caches go together; a language left in tried_ without its table would count as
  // unreadable. The chosen language stays.
  tables_.clear();
  tried_.clear();
  if (problems)
    for (std::string_view lang : kLanguages) table(lang, problems);
}

const Locale::Table* Locale::table(std::string_view lang, std::vector<std::string>* problems) const {
  if (auto t = tried_.find(lang); t != tried_.end()) {
    auto found = tables_.find(lang);
    return found == tables_.end() ? nullptr : &found->second;
  }
  // Marked before the file is opened, so a missing or broken one is not read again on every
  // lookup.
  tried_.emplace(std::string(lang), true);
  std::filesystem::path file = dir_ / (std::string(lang) + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (problems) problems->push_back(file.string() + ": missing");
    return nullptr;
  }
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (problems) problems->push_back(file.string() + ": not a JSON object of texts");
    return nullptr;
  }
  // Created only once the file has parsed, so tables_ holds no unreadable language.
  Table& table = tables_[std::string(lang)];
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it->is_string())
      table[it.key()] = it->get<std::string>();
    else if (problems && !it.key().starts_with("//"))
      problems->push_back(file.string() + ": " + it.key() + ": must be a string");
  }
  return &table;
}

const std::map<std::string, Locale::Table, std::less<>>& Locale::tables() const {
  for (std::string_view lang : kLanguages) table(lang);
  return tables_;
}

std::string Locale::resolve(std::string_view name) const {
  std::string want = baseName(name);
  if (want.empty()) return {};
  for (std::string_view lang : kLanguages)
    if (baseName(lang) == want && table(lang)) return std::string(lang);
  return {};
}

bool Locale::set(std::string_view name) {
  std::string lang = resolve(name);
  if (lang.empty()) return false;
  // Setting the same language again succeeds without bumping the generation.
  if (lang != current_) {
    current_ = lang;
    ++generation_;
  }
  return true;
}

const std::string& Locale::text(const std::string& key) const {
  // Looked up every frame for every text drawn, so without a copy of a name.
  for (std::string_view lang : {std::string_view(current_), std::string_view("English")}) {
    const Table* t = table(lang);
    if (!t) continue;
    auto e = t->find(key);
    if (e != t->end()) return e->second;
  }
  // This is the caller's own string, so the result lives only as long as `key` does.
  return key;
}

}  // namespace kk::engine
