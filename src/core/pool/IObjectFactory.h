/*
 * Puts element creation behind one virtual call, which CustomObjectFactory forwards to a stored
 * function; if that is empty, Create throws std::bad_function_call.
 */
#pragma once
// Makes the new elements of a pool.
#include <functional>
#include <utility>

template <class T>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  virtual T Create() = 0;
};

template <class T>
class CustomObjectFactory : public IObjectFactory<T> {
 public:
  explicit CustomObjectFactory(std::function<T()> onCreate) : _onCreate(std::move(onCreate)) {}
  T Create() override { return _onCreate(); }

 private:
  std::function<T()> _onCreate;
};
