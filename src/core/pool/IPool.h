#pragma once
// A pool hands out elements and takes them back; Recycle says whether the element was taken.
template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual T Allocate() = 0;
  virtual bool Recycle(T obj) = 0;
};
