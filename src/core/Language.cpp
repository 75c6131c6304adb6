/*
 * Looks a numbered text up in the shared Language table, reading the one column the object was
 * constructed with.
 */
#include "core/Language.h"

#include "data/GameGlobalData.h"

namespace Tindrel {

std::string Language::GetTxt(int index) const {
  const auto& rows = GameGlobalData::LanguageJson();
  // Text numbers start at 1. With 340 rows, 1 reads row 0 and 340 reads row 339, while 0 and 341
  // give "". The size is cast to int so that a negative index is compared as negative.
  if (index < 1 || index > static_cast<int>(rows.size())) return "";
  // column_ is a pointer to member, so the same line serves each language; the text is returned as
  // a copy.
  return rows[index - 1].*column_;
}

}  // namespace Tindrel
