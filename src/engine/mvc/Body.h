#pragma once
// The body of a notification (and the data of a proxy): one value of any copyable type, or nothing.
// A body is read back only as exactly the type it holds: an int is not a double, a LevelType is not
// an int. Reading it as anything else gives nothing and logs a warning, so a handler that gets the
// wrong kind stops before it changes anything.
//
// Boxing rules, so that a sender need not spell the stored type:
//   string literals, const char* and std::string_view are held as std::string;
//   a lambda or function pointer is held as the std::function of its signature
//   ([](bool ok) {...} is read back as std::function<void(bool)>);
//   anything else (numbers, bools, enums of any type, vectors, records) is held as itself.
#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine::mvc {

namespace detail {
template <class T>
struct IsFunction : std::false_type {};
template <class S>
struct IsFunction<std::function<S>> : std::true_type {};

template <class T>
concept StringLike = std::convertible_to<T, std::string_view>;
template <class T>
concept PlainCallable = !IsFunction<T>::value && requires(T t) {
  std::function{t};
};

template <class T>
auto Boxed(T&& v) {
  using D = std::decay_t<T>;
  if constexpr (StringLike<D> && !std::same_as<D, std::string>)
    return std::string(std::string_view(v));
  else if constexpr (PlainCallable<D>)
    return std::function{std::forward<T>(v)};
  else
    return D(std::forward<T>(v));
}
template <class T>
using BoxOf = decltype(Boxed(std::declval<T>()));
}  // namespace detail

class Body {
 public:
  Body() = default;
  Body(std::nullptr_t) {}
  template <class T>
  requires(!std::same_as<std::decay_t<T>, Body>) Body(T&& value)
      : value_(detail::Boxed(std::forward<T>(value))) {}

  bool empty() const { return !value_.has_value(); }

  // Whether the body holds a T; never logs.
  template <class T>
  bool Is() const {
    return std::any_cast<T>(&value_) != nullptr;
  }

  // The held T, or nullptr (with a warning naming `owner`) when the body is empty or of another kind.
  template <class T>
  const T* As(std::string_view owner = "body") const {
    static_assert(std::same_as<T, detail::BoxOf<T>>,
                  "read the type the body holds (std::string for texts, std::function for callbacks)");
    if (const T* p = std::any_cast<T>(&value_)) return p;
    WarnWrongKind(owner, typeid(T));
    return nullptr;
  }

  // A readable name of what the body holds ("nothing", "int", "string", "LevelType"...).
  std::string kind() const;

 private:
  void WarnWrongKind(std::string_view owner, const std::type_info& wanted) const;

  std::any value_;
};

}  // namespace engine::mvc
