#pragma once
// The numbered wall cells with something inside. A bomb cube is shot down like a numbered cube
// (HP = floor(HP - attack), the number shown; the area bomb shows none) and releases its blast as it
// breaks: the area bomb the squares around it, the column bomb its column, the row bomb its row. A
// bomb caught in another blast breaks and releases its own, so bombs chain. Bombs neither count as
// kills nor drop. The gift cube flashes when hit, counts as a kill and drops a pickup drawn from the
// gift column of the battle's drop table.
#include <string>

#include "battle/cubes/CommonCube.h"

// A numbered cell with a picture of its own: set up like a numbered cube but without the sprite
// steps, and with the colour index a hitting bullet's spark takes.
class NumberedCell : public CommonCube {
 protected:
  void InitCell(const CubeArg& data, int colourIndex);
};

// What the three bombs share; a kind names its colour, effect, shake, sound and blast.
class BombCube : public NumberedCell {
 public:
  // Bomb effects made ready with the battle's bombs: a chain shows several at once.
  static constexpr int kWarmEffects = 3;
  // Blasts of the kind made ready with the battle's bombs, for the same reason.
  static constexpr int kWarmBlasts = 3;
  void OnInit(const CubeArg& data) override;
  void Hit(float atk) override;
  void OnWarm() override;
  bool ReleasesBlast() const override { return true; }

 protected:
  virtual int ColourIndex() const = 0;
  virtual const char* EffectPath() const = 0;
  virtual glm::vec3 EffectOffset() const { return glm::vec3(0.0f); }
  virtual bool HeavyShake() const { return false; }
  virtual const char* SoundPath() const { return "Sound/shine"; }
  // Takes the kind's blast from the pool and starts it at the cube's position.
  virtual void ReleaseBlast(glm::vec2 at) = 0;
  // Fills the kind's blast pool to kWarmBlasts.
  virtual void WarmBlasts() = 0;
};

class BombAllCube : public BombCube {
 public:
  static constexpr const char* kTypeName = "BombAllCube";
  std::string TypeName() const override { return kTypeName; }

 protected:
  int ColourIndex() const override { return 4; }
  const char* EffectPath() const override { return "Effect/eff_cube_bomb_all"; }
  bool HeavyShake() const override { return true; }
  const char* SoundPath() const override { return "Sound/tnt"; }
  void ReleaseBlast(glm::vec2 at) override;
  void WarmBlasts() override;
  // The area bomb shows no number.
  void SetText() override {}
};

class BombColumnCube : public BombCube {
 public:
  static constexpr const char* kTypeName = "BombColumnCube";
  std::string TypeName() const override { return kTypeName; }

 protected:
  int ColourIndex() const override { return 5; }
  const char* EffectPath() const override { return "Effect/eff_cube_bomb_columns_new"; }
  void ReleaseBlast(glm::vec2 at) override;
  void WarmBlasts() override;
};

class BombRowCube : public BombCube {
 public:
  static constexpr const char* kTypeName = "BombRowCube";
  std::string TypeName() const override { return kTypeName; }

 protected:
  int ColourIndex() const override { return 6; }
  const char* EffectPath() const override { return "Effect/eff_cube_bomb_row"; }
  glm::vec3 EffectOffset() const override { return {0.0f, -0.8f, 0.0f}; }
  void ReleaseBlast(glm::vec2 at) override;
  void WarmBlasts() override;
};

class ItemCube : public NumberedCell {
 public:
  static constexpr const char* kTypeName = "ItemCube";
  std::string TypeName() const override { return kTypeName; }
  static constexpr int kColourIndex = 8;

  void OnInit(const CubeArg& data) override;
  void Hit(float atk) override;

 protected:
  void Drop(glm::vec2 at);
};
