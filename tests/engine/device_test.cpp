// The device calls through SDL: the language table, and the save folder
// agreeing with the documented default of the headless runner.
#include "engine/device.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/locale.h"
#include "platform/save_store.h"

namespace {

namespace fs = std::filesystem;

// Case in the language does not matter ("EN" gives English). For Chinese the second field picks
// the script: TW, HK, MO or Hant give Traditional, CN or nothing Simplified. C, POSIX and an empty
// language fall back to English, while a language outside the table comes back as its bare code,
// so "pt" with "BR" gives "pt".
TEST(Device, LocalesMapToTheGamesLanguages) {
  struct Case {
    const char* language;
    const char* region;
    const char* want;
  } cases[] = {
      {"ja", "JP", "Japanese"},         {"ja", "", "Japanese"},
      {"ko", "KR", "Korean"},           {"ru", "RU", "Russian"},
      {"es", "MX", "Spanish"},          {"en", "GB", "English"},
      {"EN", "us", "English"},          {"zh", "CN", "ChineseSimplified"},
      {"zh", "", "ChineseSimplified"},  {"zh", "TW", "ChineseTraditional"},
      {"zh", "HK", "ChineseTraditional"}, {"zh", "MO", "ChineseTraditional"},
      {"zh", "Hant", "ChineseTraditional"}, {"C", "", "English"},
      {"POSIX", "", "English"},         {"", "", "English"},
      {"de", "DE", "de"},               {"pt", "BR", "pt"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kk::engine::languageForLocale(c.language, c.region), c.want) << c.language << "_" << c.region;
}

// Sets or clears an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before the change below, which may invalidate the pointer getenv returned. A variable
    // that was unset leaves old_ without a value, which the destructor tells apart from one set to
    // "".
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would put the old value back a second time, when its own scope ends.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Device, LanguageComesFromTheLocaleSdlReports) {
  struct Case {
    std::optional<std::string> lang, language;
    const char* want;
  } cases[] = {
      {"ja_JP.UTF-8", std::nullopt, "Japanese"},
      {"zh_TW.UTF-8", std::nullopt, "ChineseTraditional"},
      {"ru_RU", std::nullopt, "Russian"},
      {"C.UTF-8", std::nullopt, "English"},
      {std::nullopt, "ko_KR", "Korean"},
      {std::nullopt, std::nullopt, "English"},
  };
  for (const Case& c : cases) {
    // Both are set or cleared on every pass, so the machine's own locale cannot decide a case.
    EnvVar lang("LANG", c.lang), language("LANGUAGE", c.language);
    EXPECT_EQ(kk::engine::systemLanguage(), c.want) << c.lang.value_or("(no LANG)");
  }
}

TEST(Device, SaveFolderIsTheDocumentedDefault) {
  const fs::path root = fs::temp_directory_path() / ("kk-device-test-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "home");
  struct Case {
    std::optional<std::string> xdg;
    fs::path want;
  } cases[] = {
      {(root / "data").string(), root / "data/kingskey"},
      {(root / "data").string() + "/", root / "data/kingskey"},
      {std::nullopt, root / "home/.local/share/kingskey"},
      {"", root / "home/.local/share/kingskey"},
  };
  // Held for the whole loop, because the cases with XDG_DATA_HOME unset or empty fall back to it.
  EnvVar home("HOME", (root / "home").string());
  for (const Case& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    // Normalised so that the trailing slash in the second case, which may give "data//kingskey",
    // makes no difference.
    EXPECT_EQ(kk::engine::saveFolder().lexically_normal(), c.want.lexically_normal()) << c.xdg.value_or("(unset)");
    EXPECT_EQ(kk::defaultSaveDir().lexically_normal(), c.want.lexically_normal()) << c.xdg.value_or("(unset)");
  }
  fs::remove_all(root);
}

}  // namespace
