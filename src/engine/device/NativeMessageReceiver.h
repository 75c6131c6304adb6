#pragma once
// A component that receives the messages of the app's native side: a method name and one text
// argument, delivered on the main thread to the components of the object they are addressed to.
#include <string>

namespace engine::device {

class NativeMessageReceiver {
 public:
  virtual ~NativeMessageReceiver() = default;
  virtual void OnNativeMessage(const std::string& method, const std::string& argument) = 0;
};

}  // namespace engine::device
