/*
 * Checks which source the data folder comes from and how a failure to find or make it is reported.
 * The folder passed to SetDataDir is shared by the whole process, and an empty path clears it, so
 * each test clears it before leaving. The environment variables are set through scoped objects.
 * DataDir() both picks the folder and creates it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/settings/DataDir.h"
#include "support/TempDir.h"

namespace {

// Which of the four sources is set, and the folder expected (relative to the test's root).
struct Case {
  const char* chosen;
  const char* velmora;
  const char* xdg;
  const char* home;
  const char* expected;
};

TEST(DataDir, FirstSourceThatIsSetWinsAndTheFolderIsCreated) {
  const Case cases[] = {
      {"arg", "env", "/xdg", "home", "arg"},
      {nullptr, "env", "/xdg", "home", "env"},
      {nullptr, nullptr, "/xdg", "home", "xdg/velmora"},
      {nullptr, nullptr, nullptr, "home", "home/.local/share/velmora"},
      {nullptr, "", "", "home", "home/.local/share/velmora"},               // empty counts as unset
      {nullptr, nullptr, "relative", "home", "home/.local/share/velmora"},  // XDG paths must be absolute
  };
  for (const Case& c : cases) {
    TempDir root;
    // A leading slash marks an absolute path and is dropped before joining, because root / "/xdg"
    // would replace root altogether. The empty and relative texts must reach the code unchanged,
    // and a null pointer becomes an unset variable.
    auto at = [&](const char* p) -> std::optional<std::string> {
      if (!p) return std::nullopt;
      if (*p == '\0' || std::string(p) == "relative") return std::string(p);
      return (root / (*p == '/' ? p + 1 : p)).string();
    };
    ScopedEnv velmora("VELMORA_DATA_DIR", at(c.velmora));
    ScopedEnv xdg("XDG_DATA_HOME", at(c.xdg));
    ScopedEnv home("HOME", at(c.home));
    engine::SetDataDir(c.chosen ? root / c.chosen : std::filesystem::path());
    auto dir = engine::DataDir();
    engine::SetDataDir({});
    EXPECT_EQ(dir, root / c.expected) << c.expected;
    EXPECT_TRUE(std::filesystem::is_directory(dir)) << c.expected;
  }
}

TEST(DataDir, NoSourceOrAFolderThatCannotBeMadeIsAClearError) {
  TempDir root;
  ScopedEnv velmora("VELMORA_DATA_DIR", std::nullopt);
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  {
    ScopedEnv home("HOME", std::nullopt);
    EXPECT_THROW(engine::DataDir(), engine::DataDirError);
  }
  { std::ofstream(root / "file") << "x"; }
  // A regular file cannot have children, so creating this folder has to fail whatever the user's
  // rights are.
  engine::SetDataDir(root / "file" / "sub");
  try {
    engine::DataDir();
    ADD_FAILURE() << "made a folder below a file";
  } catch (const engine::DataDirError& e) {
    EXPECT_NE(std::string(e.what()).find((root / "file" / "sub").string()), std::string::npos) << e.what();
  }
  engine::SetDataDir({});
}

}  // namespace
