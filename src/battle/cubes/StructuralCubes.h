#pragma once
// The cubes that shape a battle rather than being shot: the border cube lets the next module in as
// it enters the screen, the progress cube counts a row as it nears the bottom edge, the empty cube
// fills a cell with nothing, the end cube wins the level when the plane touches it. They fall with
// the wall, a hit does nothing to them, and each acts once it is at or below its own height.
#include <string>

#include "battle/cubes/CubeObject.h"

namespace engine {
class SpriteRenderer;
}

class StructuralCube : public CubeObject {
 public:
  engine::SpriteRenderer* sprRenderer = nullptr;

  void OnInit(const CubeArg& data) override;
  void OnUpdate(float time) override;
  void Hit(float) override {}
  void OnTrigger(engine::Collider2D&) override {}
  float border() const { return _border; }

 protected:
  void OnAwake() override;
  void OnStart() override { _border = Border(); }
  // The height at which the kind acts, once its size and the screen are known.
  virtual float Border() const = 0;
  // At or below the border: by default the cube leaves.
  virtual void OnBorder() { OnClear(); }

  float _border = -1e9f;
};

class BorderCube : public StructuralCube {
 public:
  static constexpr const char* kTypeName = "BorderCube";
  std::string TypeName() const override { return kTypeName; }
  void OnTrigger(engine::Collider2D& col) override;

 protected:
  void OnStart() override;
  float Border() const override;
  void OnBorder() override;
};

class ProgressCube : public StructuralCube {
 public:
  static constexpr const char* kTypeName = "ProgressCube";
  std::string TypeName() const override { return kTypeName; }

 protected:
  float Border() const override;
  void OnBorder() override;
};

class EmptyCube : public StructuralCube {
 public:
  static constexpr const char* kTypeName = "EmptyCube";
  std::string TypeName() const override { return kTypeName; }

 protected:
  float Border() const override;
};

class EndCube : public StructuralCube {
 public:
  static constexpr const char* kTypeName = "EndCube";
  std::string TypeName() const override { return kTypeName; }
  void OnInit(const CubeArg& data) override;
  void OnTrigger(engine::Collider2D& col) override;
  const std::string& effectPath() const { return _effectPaht; }
  bool won() const { return _won; }

 protected:
  void OnAwake() override;
  float Border() const override;

  std::string _effectPaht;
  bool _won = false;
};
