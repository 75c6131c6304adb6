#pragma once
// A text source: the numbered texts of the Language table in one of its columns. Text k is row k-1
// (the rows' own ids are not consulted); a number past the table's end, or below 1, gives "".
#include <string>

#include "data/records/LanguageStruct.h"

namespace Tindrel {

class Language {
 public:
  virtual ~Language() = default;
  virtual std::string GetTxt(int index) const;

 protected:
  explicit Language(std::string LanguageStruct::*column) : column_(column) {}

 private:
  std::string LanguageStruct::*column_;
};

class LanguageCn : public Language {
 public:
  LanguageCn() : Language(&LanguageStruct::Cn) {}
};

class LanguageTraditional : public Language {
 public:
  LanguageTraditional() : Language(&LanguageStruct::TC) {}
};

class LanguageKorean : public Language {
 public:
  LanguageKorean() : Language(&LanguageStruct::Korean) {}
};

class LanguageEn : public Language {
 public:
  LanguageEn() : Language(&LanguageStruct::En) {}
};

// Prepared for languages the table has no column for yet: they read the English texts, and
// LanguageManager never chooses them.
class LanguageDe : public Language {
 public:
  LanguageDe() : Language(&LanguageStruct::En) {}
};

class LanguagePortuguese : public Language {
 public:
  LanguagePortuguese() : Language(&LanguageStruct::En) {}
};

class LanguageRu : public Language {
 public:
  LanguageRu() : Language(&LanguageStruct::En) {}
};

class LanguageSpanish : public Language {
 public:
  LanguageSpanish() : Language(&LanguageStruct::En) {}
};

}  // namespace Tindrel
