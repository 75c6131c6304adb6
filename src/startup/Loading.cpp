/*
 * Runs the loading screen as a small state machine that advances one step per frame. Wait holds
 * for a second and starts the load, Read and Count alternate while the load progresses, and Final
 * counts to 100 and lets the scene activate. The shown number never jumps: it follows the target
 * one by one, however fast the load is.
 */
#include "startup/Loading.h"

#include "engine/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"

void Loading::Start() {
  if (auto* p = plane.get())
    engine::Tween::MoveLocalY(*p, 200.0f, 0.8f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void Loading::Update() {
  Step(engine::Runtime::Current().time().deltaTime());
}

void Loading::Show() {
  if (auto* o = parTxt.get())
    if (auto* label = o->GetComponent<engine::Label>()) label->SetText(std::to_string(_shown));
}

// Each call is one frame of the routine: a step that writes the label ends the frame, and so does
// reaching the target, after which the next frame reads the progress again.
bool Loading::Step(float dt) {
  switch (_phase) {
    case Phase::Wait:
      _waited += dt;
      if (_waited < kWaitSeconds) return true;
      // A load handed in through SetLoad is kept, and no scene load is started.
      if (!_load) {
        _load = engine::Runtime::Current().Get<engine::SceneLoader>().LoadSceneAsync(sceneName);
        if (!_load) {
          _phase = Phase::Done;
          return false;
        }
      }
      // Activation is held back so that "Main" cannot replace this screen before the count is
      // finished.
      _load->allowSceneActivation = false;
      _shown = _target = 0;
      _phase = Phase::Read;
      return true;
    case Phase::Read:
      // Progress 0.5 gives a target of 50. Progress of 0.9 or more counts as loaded, and the
      // target becomes 100.
      if (_load->progress < 0.9f) {
        _target = static_cast<int>(_load->progress * 100.0f);
        if (_shown < _target) {
          ++_shown;
          Show();
          _phase = Phase::Count;
        }
        return true;
      }
      _target = 100;
      _phase = Phase::Final;
      [[fallthrough]];
    case Phase::Final:
      if (_shown < _target) {
        ++_shown;
        Show();
        return true;
      }
      _load->allowSceneActivation = true;
      _phase = Phase::Done;
      return false;
    case Phase::Count:
      if (_shown < _target) {
        ++_shown;
        Show();
      } else {
        _phase = Phase::Read;
      }
      return true;
    case Phase::Done:
      return false;
  }
  return false;
}
