/*
 * Appends JSON to one string as the calls come in. Objects and fields go through key, which writes
 * the comma owed by the previous member; beginObject clears that debt for its first member and
 * endObject restores it for whatever follows.
 */
#include "core/json_writer.h"

#include <cstdio>

namespace kk {

std::string JsonWriter::quote(std::string_view s) {
  std::string r = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': r += "\\\""; break;
      case '\\': r += "\\\\"; break;
      case '\n': r += "\\n"; break;
      case '\r': r += "\\r"; break;
      case '\t': r += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          r += buf;
        } else {
          r += static_cast<char>(c);
        }
    }
  }
  r += '"';
  return r;
}

void JsonWriter::key(std::string_view k) {
  if (needComma_) out_ += ',';
  // An empty key writes a bare value, as the outermost object needs.
  if (!k.empty()) {
    out_ += quote(k);
    out_ += ':';
  }
  needComma_ = true;
}

void JsonWriter::beginObject(std::string_view k) {
  key(k);
  out_ += '{';
  needComma_ = false;
}

void JsonWriter::endObject() {
  out_ += '}';
  needComma_ = true;
}

void JsonWriter::field(std::string_view k, bool v) {
  key(k);
  out_ += v ? "true" : "false";
}

void JsonWriter::field(std::string_view k, int v) {
  key(k);
  out_ += std::to_string(v);
}

void JsonWriter::field(std::string_view k, std::string_view v) {
  key(k);
  out_ += quote(v);
}

void JsonWriter::field(std::string_view k, std::span<const int32_t> v) {
  key(k);
  out_ += '[';
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) out_ += ',';
    out_ += std::to_string(v[i]);
  }
  out_ += ']';
}

}  // namespace kk
