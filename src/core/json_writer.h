/*
 * Collects one JSON text in memory, in call order; the caller must pair beginObject with
 * endObject, as nesting is not checked.
 */
#pragma once
// A small writer for the one-line JSON objects of `dump`.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kk {

class JsonWriter {
 public:
  void beginObject(std::string_view key = {});
  void endObject();
  void field(std::string_view key, bool v);
  void field(std::string_view key, int v);
  void field(std::string_view key, std::string_view v);
  // Without this overload a string literal would convert to bool and be written as true.
  void field(std::string_view key, const char* v) { field(key, std::string_view(v)); }
  void field(std::string_view key, std::span<const int32_t> v);
  const std::string& str() const { return out_; }
  static std::string quote(std::string_view s);

 private:
  void key(std::string_view k);
  std::string out_;
  bool needComma_ = false;
};

}  // namespace kk
