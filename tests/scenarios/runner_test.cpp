// The headless runner's own contract: script steps, expect, dump and exit codes.
#include <gtest/gtest.h>

#include "ScenarioRunner.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/NumberText.h"

namespace {

using scenario::TempDir;

// Plays short scripts in a new temporary directory and compares the exit code and the output with
// what each case names. A table covers outcomes that one code and one piece of text can settle,
// while the single tests after it also follow the clock, a restart, the final dump or the saved
// store. Code 0 stands for a run that went through, 1 for an expectation or an on-screen target
// that failed, and 2 for a script or option that could not be accepted. Most runs start the clock
// at 1000, so the expected times are small sums on top of that.
struct ExitCase {
  const char* name;
  const char* script;
  int code;
  const char* message;  // part of the output, or "" for none expected
};

class RunnerExitCodes : public ::testing::TestWithParam<ExitCase> {};

TEST_P(RunnerExitCodes, ReportsTheOutcome) {
  TempDir dir;
  auto r = scenario::Run(dir, GetParam().script, "--start-time 1000");
  EXPECT_EQ(r.exitCode, GetParam().code) << r.output;
  // An empty message is found at position 0 of any output, so the rows with "" check the exit code
  // alone.
  EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
}

// Script lines count from 1, comment and blank lines included. A step can cost frames of its own:
// two sends with no listener end on frame 2, although the script has no frames step. In the
// CloseGame row the last expectation, frame == 0, could not hold after 200 frames, so code 0
// proves that the steps after the close were skipped. Each name becomes part of a gtest name, so
// it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scripts, RunnerExitCodes,
    ::testing::Values(
        ExitCase{"empty", "# nothing to do\n\n", 0, ""},
        ExitCase{"frames", "frames 10\nexpect frame == 10\n", 0, ""},
        ExitCase{"wait_counts_game_time", "wait 1\nexpect time >= 1\nexpect frame == 60\n", 0, ""},
        ExitCase{"expect_fails", "frames 3\nexpect frame == 4\n", 1,
                 "line 2: expect frame == 4 failed: it is 3"},
        ExitCase{"stops_at_first_failure", "expect frame == 1\nexpect frame == 0\n", 1, "line 1"},
        ExitCase{"unknown_key", "expect nothing.here == 1\n", 1, "nothing is known as 'nothing.here'"},
        ExitCase{"unknown_step", "frames 1\njump 3\n", 2, "line 2: unknown step 'jump'"},
        ExitCase{"bad_number", "frames x\n", 2, "line 1"},
        ExitCase{"fractional_frames", "frames 1.5\n", 2, "whole number"},
        // Spans the runner could not count in frames, and numbers that are none.
        ExitCase{"frames_past_any_count", "frames 1e80\n", 2, "at most 1e9"},
        ExitCase{"wait_past_any_count", "wait 1e300\n", 2, "at most 1e9"},
        ExitCase{"wait_not_a_number", "wait nan\n", 2, "line 1"},
        ExitCase{"clock_past_any_span", "clock +1e20\n", 2, "at most 1e9"},
        ExitCase{"bad_operator", "expect frame =~ 1\n", 2, "unknown operator"},
        ExitCase{"until_steps_frames_until_it_holds", "until frame >= 25\nexpect frame == 25\n", 0, ""},
        ExitCase{"until_holding_at_once_steps_none", "frames 4\nuntil frame > 2\nexpect frame == 4\n", 0, ""},
        ExitCase{"until_needs_a_comparison", "until frame >=\n", 2, "until needs KEY OP VALUE"},
        ExitCase{"clock_needs_sign", "clock 30\n", 2, "+SECONDS"},
        ExitCase{"send_without_listener",
                 "send NOBODY_LISTENS int 3\nsend NOBODY_LISTENS\nexpect frame == 2\n", 0, ""},
        ExitCase{"send_bad_type", "send GAME_START long 1\n", 2, "unknown body type"},
        ExitCase{"send_int_not_whole", "send GAME_START int 1.5\n", 2, "whole"},
        // Numbers past what the game's int and float hold are refused, not wrapped.
        ExitCase{"send_int_past_an_int", "send NOBODY_LISTENS int 3e9\n", 2, "fit an int"},
        ExitCase{"send_float_past_a_float", "send NOBODY_LISTENS float 1e39\n", 2, "too large"},
        ExitCase{"send_signed_int_plays", "send NOBODY_LISTENS int +3\nexpect frame == 1\n", 0, ""},
        ExitCase{"cube_id_past_an_int", "cube 6666666666666666666666 2 0\n", 2, "whole Cube id"},
        ExitCase{"cube_hp_past_a_float", "cube 1 2 0 1e300\n", 2, "optional HP"},
        ExitCase{"drop_past_a_float", "drop 1 1e300 0\n", 2, "X Y in battle units"},
        ExitCase{"press_past_a_float", "press 1e300 0\n", 2, "X Y in screen pixels"},
        ExitCase{"tap_missing", "tap Nowhere/button\n", 1, "no active object on screen at 'Nowhere/button'"},
        ExitCase{"native_needs_a_message", "native\n", 2, "native needs MESSAGE [ARGUMENT]"},
        ExitCase{"drop_needs_a_whole_id", "drop 1.5 0 0\n", 2, "drop needs a whole Item id"},
        ExitCase{"drop_needs_a_position", "drop 1 0\n", 2, "drop needs a whole Item id and X Y"},
        ExitCase{"drop_of_no_pickup_shows_nothing",
                 "frames 180\nsend GAME_START LevelType Level\ndrop 12 0 0\nexpect "
                 "game.battle.pickups.0.kind == 12\n",
                 1, "nothing is known as 'game.battle.pickups.0.kind'"},
        ExitCase{"native_close_ends_the_script_with_success",
                 "frames 200\nnative CloseGame\nwait 1\nexpect frame == 0\n", 0,
                 "line 3: the game closed itself; the steps after it are not played"},
        ExitCase{"drag_to_missing", "wait 3\ndrag LayerUI_70/place_0 Nowhere/zone\n", 1,
                 "no active object on screen at 'Nowhere/zone'"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Runner, ClockFollowsFramesAndMovesOnRequest) {
  TempDir dir;
  // The sums run 1000, then 1001 after 60 frames, 4601 after the jump and 4701 after 100 s in the
  // background. Going back 5000 lands near -299, so the clock must be able to pass below zero
  // without being clamped. The bounds around the frame sum leave a hundredth of a second for
  // rounding.
  auto r = scenario::Run(dir,
                         "expect clock == 1000\n"
                         "frames 60\n"
                         "expect clock >= 1000.99\nexpect clock <= 1001.01\n"
                         "clock +3600\n"
                         "expect clock >= 4600.99\n"
                         "background 100\n"
                         "expect clock >= 4701\n"
                         "clock -5000\n"
                         "expect clock < 0\n",
                         "--start-time 1000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(Runner, RestartKeepsTheWallClockAndStartsFreshFrames) {
  TempDir dir;
  // 30 frames are half a second and the jump adds 50, hence 1050.5. A restart that applied the
  // start time again would fall back to 1000, while one that kept the frame counter would show at
  // least 30.
  auto r = scenario::Run(dir, "frames 30\nclock +50\nrestart\nexpect frame == 0\nexpect clock >= 1050.5\n",
                         "--start-time 1000");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(Runner, DumpHasFrameClockAndObjects) {
  TempDir dir;
  // The frames of the option run after those of the script and add to them: 5 + 7 = 12, which is
  // 0.2 s on the clock.
  auto r = scenario::Run(dir, "frames 5\n", "--start-time 1000 --frames 7");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_TRUE(r.dump.is_object()) << r.output;
  EXPECT_EQ(r.dump["frame"], 12);
  EXPECT_TRUE(r.dump["objects"].is_array());
  EXPECT_NEAR(r.dump["clock"].template get<double>(), 1000 + 12.0 / 60, 1e-3);
}

// The native side asks the game to end: it saves at once and ends a tenth of a second later, with
// success; the frames asked for after the script do not run.
TEST(Runner, CloseGameSavesThenEndsTheRun) {
  TempDir dir;
  auto r = scenario::Run(dir, "frames 200\nsend GOLD_UPDATE double 234\nnative CloseGame\n",
                         "--start-time 1000 --frames 600");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_TRUE(r.dump.is_object()) << r.output;
  // 200 frames and one for each of the two steps make 202, and a tenth of a second is 6 more at 60
  // a second. The window of 207 to 210 allows for a few frames of rounding, and a run that ignored
  // the close would go on by 600.
  long long frame = r.dump["frame"];
  EXPECT_GE(frame, 202 + 5) << "not before a tenth of a second";
  EXPECT_LE(frame, 202 + 8) << "and not much later";
  double gold = r.dump["game"]["state"]["gold"];
  EXPECT_GE(gold, 1234) << "a new game's 1000, the 234 sent, and what the board earned";
  engine::PreferenceStore store(dir.path() / engine::PreferenceStore::kFileName);
  // The dump is taken at the end of the run, so equal texts mean that the last save holds all the
  // gold there was, including what came in during the closing delay.
  EXPECT_EQ(store.GetString("GameGold", ""), engine::GeneralText(gold)) << "the game ended saved";
}

TEST(Runner, BadOptionIsABadScript) {
  TempDir dir;
  // An empty script is valid and ends with 0, so code 2 can come only from the option.
  auto r = scenario::Run(dir, "", "--seed banana");
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.output.find("--seed"), std::string::npos) << r.output;
}

}  // namespace
