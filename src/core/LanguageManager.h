#pragma once
// Chooses the text source from the system language and fills LanguageConfig from the Language table.
// The choice is made again at every start; it is not saved.
#include <memory>
#include <string>

#include "core/Language.h"
#include "core/base/Singleton.h"
#include "engine/device/SystemLanguage.h"

namespace Tindrel {

class LanguageManager : public Singleton<LanguageManager> {
  friend Singleton<LanguageManager>;

 public:
  // The language code other subsystems append to resource names: "cn", "kor" or "en".
  std::string language = "cn";
  // The device language the choice is made from; read from the environment when the manager is made.
  engine::SystemLanguage systemLanguage;

  // Overwrites every numbered LanguageConfig entry with the chosen language's text, and gives the
  // plane texts (PlaneConfig) their language.
  void Init();
  // A new text source for the system language; sets `language`.
  std::unique_ptr<Language> GetLanguage();
  // Chinese or Chinese Simplified (Traditional is not).
  bool IsCn() const;

 private:
  LanguageManager() : systemLanguage(engine::DetectSystemLanguage()) {}
};

}  // namespace Tindrel
