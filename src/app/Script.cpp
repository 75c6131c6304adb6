/*
 * Reads a script's text into a list of checked steps that a runner can play. Each line loses its
 * comment, is split into words, and its first word is looked up in the step table; a switch on the
 * kind then checks the arguments and stores numbers in the step's fields. The words themselves
 * stay in the step too, for kinds whose arguments are paths, names or operators. Parsing is all or
 * nothing: the first bad line sets the error and returns no steps, so a mistake at the end is
 * found before anything is played.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <utility>

namespace app {

namespace {
// The battle kinds by the names scripts and the dump use.
constexpr std::pair<const char*, LevelType> kLevelTypes[] = {{"Level", LevelType::Level},
                                                             {"Gold", LevelType::Gold},
                                                             {"Endless", LevelType::Endless},
                                                             {"Virus", LevelType::Virus}};
}  // namespace

// The match is exact, capitals included: "gold" finds nothing.
std::optional<LevelType> LevelTypeFromName(const std::string& name) {
  for (const auto& [n, t] : kLevelTypes)
    if (name == n) return t;
  return std::nullopt;
}

// A value outside the table comes back as "Level", so the result is never null.
const char* LevelTypeName(LevelType type) {
  for (const auto& [n, t] : kLevelTypes)
    if (t == type) return n;
  return "Level";
}

std::optional<TryOutType> TryOutTypeFromName(const std::string& name) {
  if (name == "None") return TryOutType::None;
  if (name == "WeaponMax") return TryOutType::WeaponMax;
  if (name == "WingMan") return TryOutType::WingMan;
  return std::nullopt;
}

// The one table behind both the parser's lookup and the help. A new kind needs a row here to be
// recognised and a case in ParseScript to have its arguments checked; the switch there has no
// default, so without a case they pass unchecked.
const std::vector<StepInfo>& ScriptSteps() {
  using K = Step::Kind;
  static const std::vector<StepInfo> steps = {
      {"frames", K::Frames, "frames N", "step N frames of 1/60 s"},
      {"wait", K::Wait, "wait SECONDS", "step frames until that much game time has passed"},
      {"tap", K::Tap, "tap PATH", "press and release at the centre of the object at PATH (UI or world)"},
      {"drag", K::Drag, "drag PATH PATH",
       "hold the first object, move onto the second (found once the first is held), release"},
      {"press", K::Press, "press X Y", "pointer down at screen pixels X Y (origin bottom left)"},
      {"move", K::Move, "move X Y", "pointer moves to X Y"},
      {"release", K::Release, "release X Y", "pointer up at X Y"},
      {"type", K::Type, "type TEXT", "type TEXT into the text field last tapped (quote it to keep spaces)"},
      {"erase", K::Erase, "erase",
       "the backspace key: the last character of the text field last tapped goes"},
      {"send", K::Send, "send NAME [TYPE VALUE]",
       "send a notification; TYPE is int, float, double, bool, string, LevelType or TryOutType"},
      {"native", K::Native, "native MESSAGE [ARGUMENT]",
       "a message of the phone's native side: ShareSuc, ShareFail, CloseGame, GetServerTimeCallback"},
      {"clock", K::Clock, "clock +SECONDS", "move the wall clock (or -SECONDS)"},
      {"background", K::Background, "background SECONDS", "pause the app, move the clock, resume"},
      {"restart", K::Restart, "restart", "quit as the platform would and start again on the same store"},
      {"expect", K::Expect, "expect KEY OP VALUE",
       "fail unless it holds; OP is == != < <= > >=; KEY is frame, time, clock, a dotted path into the "
       "dump, object:PATH.active|text|x|y|z or exists:PATH"},
      {"until", K::Until, "until KEY OP VALUE", "step frames until it holds (at most 20 s of real time)"},
      {"dump", K::Dump, "dump FILE", "write the state as JSON"},
      {"drop", K::Drop, "drop ID X Y",
       "show the pickup of Item id ID at battle position X Y, as a dying cube drops it"},
      {"cube", K::Cube, "cube ID COLUMN Y [HP]",
       "lay the wall cell of Cube table row ID in COLUMN (0 to 4) at battle height Y, with HP (1)"},
  };
  return steps;
}

namespace {

bool ParseNumber(const std::string& s, double& out) {
  const char* b = s.data();
  const char* e = s.data() + s.size();
  // from_chars refuses a leading plus, so it is skipped here; "clock +30" depends on that.
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, out);
  // from_chars reads "inf" and "nan" too; no step can play them.
  return r.ec == std::errc() && r.ptr == e && std::isfinite(out);
}

// A whole number an int can hold: ids, columns and int bodies. A bare cast of a larger value is
// undefined, so it is refused here rather than wrapped later.
bool ParseInt(const std::string& s, int& out) {
  double d;
  // The checks run on the double, before the cast: 2.5 differs from its floor and 3000000000 is
  // above the int maximum, so both are refused and out is left alone. A double holds both int
  // limits exactly, which keeps the comparisons exact.
  if (!ParseNumber(s, d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(d);
  return true;
}

// A number the game keeps as a float: battle positions, hit points and float bodies.
bool ParseFloat(const std::string& s, double& out) {
  // Only the range of a float is checked; out stays a double and is not rounded here.
  return ParseNumber(s, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

// The longest span a step may play: some thirty years of game time, so that its count of frames
// stays a whole number the runner can hold.
constexpr double kMaxSpan = 1e9;

const std::map<std::string, Step::Kind>& Names() {
  // The lambda runs once, on the first lookup, and the map stays for later scripts.
  static const std::map<std::string, Step::Kind> names = [] {
    std::map<std::string, Step::Kind> m;
    for (const StepInfo& step : ScriptSteps()) m.emplace(step.name, step.kind);
    return m;
  }();
  return names;
}

}  // namespace

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string cur;
  // any records that a word has begun, even an empty one. That way "" gives an empty word while a
  // run of blanks gives none.
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      // A quote only switches the mode and is dropped, so it may stand inside a word: a"b c"d
      // gives the single word ab cd. There is no escape for a quote, and an unclosed one runs to
      // the end of the line.
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (any) words.push_back(cur);
      cur.clear();
      any = false;
    } else {
      cur += c;
      any = true;
    }
  }
  if (any) words.push_back(cur);
  return words;
}

std::vector<Step> ParseScript(const std::string& text, std::optional<ScriptError>& error) {
  std::vector<Step> steps;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  // Sets the error and hands back an empty list, dropping the steps read so far. On success error
  // is not touched, so the caller passes it in empty and tests it afterwards.
  auto fail = [&](const std::string& msg) {
    error = ScriptError{lineNo, msg};
    return std::vector<Step>{};
  };
  while (std::getline(in, raw)) {
    // Counted before blank lines are skipped, so reported numbers match the file as an editor
    // shows it.
    ++lineNo;
    // getline cuts only at the newline; a file with Windows line ends would otherwise keep a
    // carriage return in its last word.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // A '#' outside quotes starts a comment.
    bool quoted = false;
    // Quotes toggle here just as in SplitWords, and the two must agree: in type "a # b" the # is
    // text, while in tap X # go the line is cut after the blank.
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '"') quoted = !quoted;
      if (raw[i] == '#' && !quoted) {
        raw.resize(i);
        break;
      }
    }
    auto words = SplitWords(raw);
    if (words.empty()) continue;
    auto it = Names().find(words[0]);
    if (it == Names().end()) return fail("unknown step '" + words[0] + "'");
    Step s{it->second, lineNo, {words.begin() + 1, words.end()}};
    auto need = [&](std::size_t n) { return s.args.size() == n; };
    switch (s.kind) {
      case Step::Kind::Frames:
      case Step::Kind::Wait:
      case Step::Kind::Background:
        // need(1) comes first, so args[0] is read only when it exists. The other cases rely on the
        // same order.
        if (!need(1) || !ParseNumber(s.args[0], s.number) || s.number < 0)
          return fail(words[0] + " needs one number, zero or more");
        if (s.number > kMaxSpan) return fail(words[0] + " needs a number of at most 1e9");
        // wait 0.5 is fine, but half a frame cannot be stepped.
        if (s.kind == Step::Kind::Frames && s.number != std::floor(s.number))
          return fail("frames needs a whole number");
        break;
      case Step::Kind::Clock:
        // The sign is required, so that a shift is not mistaken for a time to set: "clock 30"
        // fails, "clock +30" stores 30 and "clock -30" stores -30.
        if (!need(1) || (s.args[0][0] != '+' && s.args[0][0] != '-') || !ParseNumber(s.args[0], s.number) ||
            std::fabs(s.number) > kMaxSpan)
          return fail("clock needs +SECONDS or -SECONDS, at most 1e9");
        break;
      case Step::Kind::Tap:
      case Step::Kind::Dump:
      case Step::Kind::Type:
        if (!need(1)) return fail(words[0] + " needs one argument");
        break;
      case Step::Kind::Drag:
        if (!need(2)) return fail("drag needs two paths");
        break;
      case Step::Kind::Press:
      case Step::Kind::Move:
      case Step::Kind::Release:
        // X goes to number and Y to number2, as for a drop.
        if (!need(2) || !ParseFloat(s.args[0], s.number) || !ParseFloat(s.args[1], s.number2))
          return fail(words[0] + " needs X Y in screen pixels");
        break;
      case Step::Kind::Send:
        // Either a bare NAME or all three words; a TYPE without its VALUE is refused.
        if (s.args.empty() || s.args.size() == 2 || s.args.size() > 3)
          return fail("send needs NAME [TYPE VALUE]");
        if (s.args.size() == 3) {
          const auto& t = s.args[1];
          if (t != "int" && t != "float" && t != "double" && t != "bool" && t != "string" &&
              t != "LevelType" && t != "TryOutType")
            return fail("send: unknown body type '" + t + "'");
          if (t == "LevelType" && !LevelTypeFromName(s.args[2]))
            return fail("send: LevelType is Level, Gold, Endless or Virus");
          if (t == "TryOutType" && !TryOutTypeFromName(s.args[2]))
            return fail("send: TryOutType is None, WeaponMax or WingMan");
          // The general test comes first to give the plainer message: "abc" is not a number, while
          // 2.5 as an int passes here and fails at the next check. An int body ends up in id as
          // well as in number.
          if ((t == "int" || t == "float" || t == "double") && !ParseNumber(s.args[2], s.number))
            return fail("send: '" + s.args[2] + "' is not a number");
          if (t == "int" && !ParseInt(s.args[2], s.id))
            return fail("send: an int body must be whole and fit an int");
          if (t == "float" && !ParseFloat(s.args[2], s.number))
            return fail("send: the float body is too large");
          if (t == "bool" && s.args[2] != "true" && s.args[2] != "false")
            return fail("send: bool is true or false");
        }
        break;
      case Step::Kind::Native:
        if (s.args.empty() || s.args.size() > 2) return fail("native needs MESSAGE [ARGUMENT]");
        break;
      case Step::Kind::Restart:
      case Step::Kind::Erase:
        if (!need(0)) return fail(words[0] + " takes no arguments");
        break;
      case Step::Kind::Drop:
        if (!need(3) || !ParseInt(s.args[0], s.id) || !ParseFloat(s.args[1], s.number) ||
            !ParseFloat(s.args[2], s.number2))
          return fail("drop needs a whole Item id and X Y in battle units");
        break;
      case Step::Kind::Cube: {
        int column = 0;
        // The default hit points, replaced only when a fourth word is given. "cube 12 3 4.5" gives
        // id 12, number 3 for the column, number2 4.5 for the height and number3 1.
        s.number3 = 1;
        if ((!need(3) && !need(4)) || !ParseInt(s.args[0], s.id) || !ParseInt(s.args[1], column) ||
            column < 0 || column > 4 || !ParseFloat(s.args[2], s.number2) ||
            (need(4) && !ParseFloat(s.args[3], s.number3)))
          return fail("cube needs a whole Cube id, a column 0 to 4, a height Y and optional HP");
        s.number = column;
        break;
      }
      case Step::Kind::Expect:
      case Step::Kind::Until: {
        // Only the shape and the operator are checked here; KEY and VALUE stay as text. A value
        // with blanks needs quotes to count as one word.
        static const char* ops[] = {"==", "!=", "<", "<=", ">", ">="};
        if (!need(3)) return fail(words[0] + " needs KEY OP VALUE");
        bool ok = false;
        for (auto* op : ops) ok |= s.args[1] == op;
        if (!ok) return fail(words[0] + ": unknown operator '" + s.args[1] + "'");
        break;
      }
    }
    steps.push_back(std::move(s));
  }
  return steps;
}

}  // namespace app
