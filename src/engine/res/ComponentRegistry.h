#pragma once
// Component types by name, for templates. Game code registers its own types at start-up;
// registering a name again replaces it. Node keys beyond the built-in ones (the UI's "rect") get
// handlers the same way, so this layer needs to know no UI class.
//
//   ComponentRegistry::Instance().Register<TipView>("TipViewComponent")
//       .Props([](TipView& v, const nlohmann::json& j) { v.delay = j.value("delay", 2.0f); })
//       .Bind("txtTip", &TipView::txtTip);   // Label* found at the path the template gives
//       .Bind("icons", &TipView::icons);     // std::vector<Image*>, one per path of a list
//
// A type that declares its fields with VELMORA_BIND (Bindable.h) has them all bound by Register,
// under their own names, without a Bind line each.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/res/Bindable.h"
#include "engine/scene/Object.h"

namespace engine::res {

class ComponentRegistry {
 public:
  using Create = std::function<Component&(Object&)>;
  // Reads the component's properties from its whole template entry; may throw on bad values.
  using Apply = std::function<void(Component&, const nlohmann::json&)>;
  // Sets a field from the widget found at its path; returns what is wrong ("has no Label"), empty when bound.
  using Binder = std::function<std::string(Component&, Object& widget)>;
  // Handles a node key of the template (its value) on the node's object, before its components.
  using NodeHandler = std::function<void(Object&, const nlohmann::json&)>;

  struct Type {
    std::string name;
    Create create;
    Apply apply;
    std::map<std::string, Binder, std::less<>> fields;
  };

  template <class T>
  class Builder {
   public:
    explicit Builder(Type& t) : type_(t) {}
    Builder& Props(std::function<void(T&, const nlohmann::json&)> fn) {
      type_.apply = [fn = std::move(fn)](Component& c, const nlohmann::json& j) {
        fn(static_cast<T&>(c), j);
      };
      return *this;
    }
    // A field a template may bind to a widget: an Object* or a pointer to a component on that object.
    template <class F, class C>
    Builder& Bind(std::string field, F* C::*member) {
      static_assert(std::is_base_of_v<C, T>, "the field must belong to the registered type");
      type_.fields[std::move(field)] = [member](Component& c, Object& widget) -> std::string {
        return Lookup<F>(widget, [&](F* found) { static_cast<T&>(c).*member = found; });
      };
      return *this;
    }
    // The same through a setter, for components that keep the widget as a handle.
    template <class F, class C>
    Builder& Bind(std::string field, void (C::*setter)(F*)) {
      static_assert(std::is_base_of_v<C, T>, "the setter must belong to the registered type");
      type_.fields[std::move(field)] = [setter](Component& c, Object& widget) -> std::string {
        return Lookup<F>(widget, [&](F* found) { (static_cast<T&>(c).*setter)(found); });
      };
      return *this;
    }

    // A list field: the template gives an array of paths ("bind": {"imgContents": ["a", "b"]}) and
    // each widget is appended in order.
    template <class F, class C>
    Builder& Bind(std::string field, std::vector<F*> C::*member) {
      static_assert(std::is_base_of_v<C, T>, "the field must belong to the registered type");
      type_.fields[std::move(field)] = [member](Component& c, Object& widget) -> std::string {
        return Lookup<F>(widget, [&](F* found) { (static_cast<T&>(c).*member).push_back(found); });
      };
      return *this;
    }

   private:
    template <class F, class Set>
    static std::string Lookup(Object& widget, Set&& set) {
      static_assert(std::is_same_v<F, Object> || std::is_base_of_v<Component, F>,
                    "a bindable field points to an Object or a component");
      if constexpr (std::is_same_v<F, Object>) {
        set(&widget);
      } else {
        F* found = widget.GetComponent<F>();
        if (!found) return "has no " + Instance().NameOf(typeid(F));
        set(found);
      }
      return {};
    }

    Type& type_;
  };

  static ComponentRegistry& Instance();

  template <class T>
  Builder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
    Builder<T> builder(
        Add(std::move(name), typeid(T), [](Object& o) -> Component& { return o.AddComponent<T>(); }));
    ForEachBindable<T>([&](const auto& field) { builder.Bind(field.name, field.member); });
    return builder;
  }
  void RegisterNodeKey(std::string key, NodeHandler handler);

  const Type* Find(std::string_view name) const;
  const NodeHandler* FindNodeKey(std::string_view key) const;
  // The registered name of a component type, else its C++ name (for messages).
  std::string NameOf(std::type_index type) const;

 private:
  Type& Add(std::string name, std::type_index type, Create create);

  std::map<std::string, Type, std::less<>> types_;
  std::map<std::type_index, std::string> names_;
  std::map<std::string, NodeHandler, std::less<>> nodeKeys_;
};

}  // namespace engine::res
