/*
 * Plays a parsed script against a running game and turns the outcome into an exit code. Run hands
 * the steps one at a time to Do, which acts through the host: it steps frames, feeds pointer and
 * text input, sends notifications or moves the clock. Checks take a fresh dump, look a key up in
 * it and compare what they find with the script's text. A failing step prints its script line to
 * stderr and ends the run. The host must be started first, since Do takes its runtime before
 * looking at the step.
 */
#include "app/HeadlessRunner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <thread>

#include "app/Dump.h"
#include "battle/cubes/CubeManager.h"
#include "battle/cubes/GameItemMgr.h"
#include "core/base/ApplicationFacade.h"
#include "data/GameGlobalData.h"
#include "engine/device/DesktopBridge.h"
#include "engine/input/PointerInput.h"
#include "engine/input/TextEntry.h"
#include "engine/ui/ScreenPoint.h"

namespace app {

namespace {

// The whole text has to be a number: "12" gives 12, while "12a" stops at the "a" and gives
// nothing, as does an empty text.
std::optional<double> AsNumber(const std::string& s) {
  double v;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// An operator that none of the five tests matches is taken as ">=". Strings compare character by
// character, so "10" < "9" holds for text.
template <class T>
bool Compare(const T& a, const std::string& op, const T& b) {
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  return a >= b;
}

// Strings come without the JSON quotes that dump() would put around them, so they can equal a bare
// word in the script.
std::string Text(const nlohmann::json& v) {
  return v.is_string() ? v.get<std::string>() : v.dump();
}

// Reads one expect key from the dump; nothing when the key names nothing.
std::optional<nlohmann::json> Lookup(const nlohmann::json& dump, const std::string& key) {
  // A path that is not in the dump answers false rather than nothing, so a script can expect an
  // object to be absent.
  if (key.rfind("exists:", 0) == 0) {
    std::string path = key.substr(7);
    for (auto& o : dump["objects"])
      if (o["path"] == path) return nlohmann::json(true);
    return nlohmann::json(false);
  }
  if (key.rfind("object:", 0) == 0) {
    // The last dot splits path from field, so the path itself may contain dots: "object:A/B.x"
    // gives path "A/B" and field "x".
    auto dot = key.rfind('.');
    if (dot == std::string::npos || dot < 7) return std::nullopt;
    std::string path = key.substr(7, dot - 7), field = key.substr(dot + 1);
    for (auto& o : dump["objects"]) {
      if (o["path"] != path) continue;
      // The position is stored as an array; 'x', 'y' and 'z' minus 'x' give the indices 0, 1 and
      // 2.
      if (field == "x" || field == "y" || field == "z") return o["position"][field[0] - 'x'];
      if (o.contains(field)) return o[field];
      return std::nullopt;
    }
    return std::nullopt;
  }
  // A top-level field, or a dotted path into the dump's objects ("state.gold").
  const nlohmann::json* cur = &dump;
  std::size_t start = 0;
  while (true) {
    auto dot = key.find('.', start);
    std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (cur->is_object() && cur->contains(part)) {
      cur = &(*cur)[part];
    } else if (cur->is_array()) {
      auto idx = AsNumber(part);
      // Indices count from 0: in an array of 3, "2" is the last element and "3" finds nothing.
      if (!idx || *idx < 0 || *idx >= cur->size()) return std::nullopt;
      cur = &(*cur)[static_cast<std::size_t>(*idx)];
    } else {
      return std::nullopt;
    }
    if (dot == std::string::npos) return *cur;
    start = dot + 1;
  }
}

}  // namespace

// The file is opened, and an existing one emptied, before the dump is built; a path that cannot be
// opened returns false without building one.
bool WriteDump(engine::Runtime& rt, const std::string& file) {
  std::ofstream out(file);
  if (!out) return false;
  out << Dump(rt).dump(2) << "\n";
  return static_cast<bool>(out);
}

// The result is always false, so a step can report and fail in one return statement.
bool HeadlessRunner::Fail(const Step& s, const std::string& msg) {
  std::fprintf(stderr, "script line %d: %s\n", s.line, msg.c_str());
  return false;
}

ExitCode HeadlessRunner::Run(const std::vector<Step>& steps) {
  for (auto& s : steps) {
    // The step's own result is looked at before the close request, so a step that fails while the
    // game closes still fails the script.
    if (!Do(s)) return kExpectFailed;
    if (host_.closeRequested()) {
      // As on the phone, the game is over once it has closed itself; what the script wanted later
      // cannot happen.
      if (&s != &steps.back())
        std::fprintf(stderr, "script line %d: the game closed itself; the steps after it are not played\n",
                     s.line);
      return kOk;
    }
  }
  return kOk;
}

// Serves both taps and drags: without `to` the pointer is pressed and released at the same point.
bool HeadlessRunner::Tap(const Step& s, const std::string& from, const std::string* to) {
  auto& rt = host_.runtime();
  auto locate = [&](const std::string& path) -> std::optional<glm::vec2> {
    engine::Object* o = rt.scene().Find(path);
    if (!o || !o->activeInHierarchy()) return std::nullopt;
    return engine::ScreenCenterOf(*o);
  };
  auto a = locate(from);
  if (!a) return Fail(s, "no active object on screen at '" + from + "'");
  auto& pointer = rt.Get<engine::PointerInput>();
  pointer.Press(*a);
  // A frame passes between press and release, so the game sees the pointer held down.
  host_.Frames(1);
  // The target is found once the object is held, so a drop zone that only shows while something
  // is dragged can be aimed at.
  std::optional<glm::vec2> b;
  if (to && !(b = locate(*to))) {
    // Let go where the press began; otherwise the pointer would stay held after the failure.
    pointer.Release(*a);
    host_.Frames(1);
    return Fail(s, "no active object on screen at '" + *to + "'");
  }
  if (b) {
    // Several moves, so drag handlers see a path rather than a jump.
    for (int i = 1; i <= 10; ++i) {
      // Each move covers a tenth of the way: from x 100 to 300 it goes 120, 140 and so on, and the
      // tenth lands on the target. The target's position was read once, before the first move.
      pointer.Move(*a + (*b - *a) * (static_cast<float>(i) / 10.0f));
      host_.Frames(1);
    }
  }
  pointer.Release(b ? *b : *a);
  host_.Frames(1);
  return true;
}

void HeadlessRunner::Send(const Step& s) {
  auto& facade = ApplicationFacade::Instance();
  if (s.args.size() == 1) return facade.SendNotification(s.args[0]);
  const std::string &type = s.args[1], &value = s.args[2];
  engine::mvc::Body body;
  // The type word picks the C++ type put into the body. Numbers come from the step's already
  // parsed fields, a bool is true only for the text "true", and a type not listed is sent as text.
  if (type == "int")
    body = s.id;
  else if (type == "float")
    body = static_cast<float>(s.number);
  else if (type == "double")
    body = s.number;
  else if (type == "bool")
    body = value == "true";
  else if (type == "LevelType")
    body = *LevelTypeFromName(value);
  else if (type == "TryOutType")
    body = *TryOutTypeFromName(value);
  else
    body = value;
  facade.SendNotification(s.args[0], std::move(body));
}

bool HeadlessRunner::Holds(const Step& s, std::string& why) {
  const std::string &key = s.args[0], &op = s.args[1], &want = s.args[2];
  // A new dump on every call, so Until sees what the frames in between have changed.
  auto got = Lookup(Dump(host_.runtime()), key);
  if (!got) {
    why = "nothing is known as '" + key + "'";
    return false;
  }
  bool ok;
  // Numbers compare by value when both sides are numbers, so 10 > 9 holds although the same texts
  // would order the other way. Everything else compares as text.
  if (got->is_number() && AsNumber(want))
    ok = Compare(got->get<double>(), op, *AsNumber(want));
  else if (got->is_boolean() && (want == "true" || want == "false"))
    ok = Compare(std::string(got->get<bool>() ? "true" : "false"), op, want);
  else
    ok = Compare(Text(*got), op, want);
  if (!ok) why = "it is " + Text(*got);
  return ok;
}

bool HeadlessRunner::Expect(const Step& s) {
  std::string why;
  if (Holds(s, why)) return true;
  return Fail(s, "expect " + s.args[0] + " " + s.args[1] + " " + s.args[2] + " failed: " + why);
}

// What another thread delivers (an advert network's answer) arrives on the wall clock, while frames
// run as fast as they can; so wait for it frame by frame, with a limit in real time.
bool HeadlessRunner::Until(const Step& s) {
  using namespace std::chrono;
  // A steady clock, so neither a system clock change nor the game's own clock moves the limit.
  const auto limit = steady_clock::now() + seconds(kUntilSeconds);
  std::string why;
  while (!Holds(s, why)) {
    if (host_.closeRequested()) return true;  // nothing more can happen; Run ends the script
    if (steady_clock::now() > limit)
      return Fail(s, "until " + s.args[0] + " " + s.args[1] + " " + s.args[2] + " did not hold within " +
                         std::to_string(kUntilSeconds) + " s: " + why);
    host_.Frames(1);
    std::this_thread::sleep_for(milliseconds(1));
  }
  return true;
}

bool HeadlessRunner::Do(const Step& s) {
  // Fetched anew for each step, because Restart destroys the runtime and makes another.
  auto& rt = host_.runtime();
  switch (s.kind) {
    case Step::Kind::Frames:
      host_.Frames(static_cast<long long>(s.number));
      return true;
    case Step::Kind::Wait: {
      // Game time: with the time scale at 0 game time stands still, so wait that long in real time.
      double until = rt.time().time() + s.number;
      // The frames needed at normal speed, plus one: 0.5 s gives 30 + 1 = 31.
      long long cap = static_cast<long long>(std::ceil(s.number / GameHost::kFrame)) + 1;
      if (rt.time().timeScale() <= 0) {
        host_.Frames(cap);
        return true;
      }
      // A slowed time scale needs more frames, so the loop goes by game time; the bound, 31000
      // frames for 0.5 s, ends it should time stop on the way. The 1e-6 absorbs rounding in the
      // summed frame times.
      for (long long i = 0; rt.time().time() + 1e-6 < until && i < cap * 1000 && !host_.closeRequested(); ++i)
        host_.Frames(1);
      return true;
    }
    case Step::Kind::Tap:
      return Tap(s, s.args[0], nullptr);
    case Step::Kind::Drag:
      return Tap(s, s.args[0], &s.args[1]);
    case Step::Kind::Press:
      // Press, Move and Release are separate steps, so a script can keep the pointer held while
      // other steps run.
      rt.Get<engine::PointerInput>().Press({s.number, s.number2});
      host_.Frames(1);
      return true;
    case Step::Kind::Move:
      rt.Get<engine::PointerInput>().Move({s.number, s.number2});
      host_.Frames(1);
      return true;
    case Step::Kind::Release:
      rt.Get<engine::PointerInput>().Release({s.number, s.number2});
      host_.Frames(1);
      return true;
    case Step::Kind::Type:
    case Step::Kind::Erase: {
      auto& text = rt.Get<engine::TextEntry>();
      if (!text.focused()) return Fail(s, "no text field has the focus (tap one first)");
      if (s.kind == Step::Kind::Type)
        text.Type(s.args[0]);
      else
        text.Erase();
      host_.Frames(1);
      return true;
    }
    case Step::Kind::Send:
      Send(s);
      host_.Frames(1);
      return true;
    case Step::Kind::Native:
      rt.Get<engine::device::DesktopBridge>().SendMessage(s.args[0], s.args.size() > 1 ? s.args[1] : "");
      host_.Frames(1);
      return true;
    case Step::Kind::Drop:
      // Without a current GameItemMgr nothing is dropped, yet the frame still runs and the step
      // succeeds.
      if (auto* items = GameItemMgr::Current())
        items->ShowDrop(s.id, {static_cast<float>(s.number), static_cast<float>(s.number2)});
      host_.Frames(1);
      return true;
    case Step::Kind::Cube: {
      CubeManager* cubes = CubeManager::Current();
      if (!cubes || !cubes->isPlaying()) return Fail(s, "cube: no battle is running");
      const auto& rows = GameGlobalData::cubeJson();
      int id = s.id;
      if (id < 1 || id > static_cast<int>(rows.size()))
        return Fail(s, "cube: the Cube table has no id " + s.args[0]);
      // Ids start at 1 and rows at 0, so id 3 reads rows[2].
      const std::string& path = rows[static_cast<std::size_t>(id - 1)].PrefabeName;
      auto* cube = cubes->SpawnNewCube<CubeObject>(path);
      if (!cube) return Fail(s, "cube: the template " + path + " cannot be made");
      cube->OnInit(CubeArg{static_cast<float>(s.number3), static_cast<int>(s.number), 0});
      // Set after OnInit, so this height replaces any that OnInit gave.
      cube->transform().localPosition.y = static_cast<float>(s.number2);
      cubes->AddCube(*cube);
      return true;
    }
    case Step::Kind::Clock:
      // Moves the wall clock only; no frame runs until a later step asks for one.
      host_.clock().Advance(s.number);
      return true;
    case Step::Kind::Background:
      host_.Background(s.number);
      return true;
    case Step::Kind::Restart:
      host_.Restart();
      return true;
    case Step::Kind::Expect:
      return Expect(s);
    case Step::Kind::Until:
      return Until(s);
    case Step::Kind::Dump:
      if (!WriteDump(rt, s.args[0])) return Fail(s, "dump: cannot write " + s.args[0]);
      return true;
  }
  return true;
}

}  // namespace app
