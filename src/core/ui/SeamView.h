#pragma once
// Screens whose layouts are not built yet: registered, shown and hidden like every screen, on an
// empty stretched object named as the screen's template will be (the screen's subsystem gives each
// its template, widgets and mediator, and it moves onto ScreenView).
#include <string>

#include "core/ui/UIView.h"

class SeamView : public UIView {
 public:
  void OnLoad(Callback callback) override;

 protected:
  explicit SeamView(std::string templateName, int layer = 20)
      : _templateName(std::move(templateName)), _layer(layer) {}

 private:
  std::string _templateName;
  int _layer;
};

// VELMORA_SEAM_VIEW(Name, "template") on layer 20, or VELMORA_SEAM_VIEW(Name, "template", layer).
#define VELMORA_SEAM_VIEW(Name, ...)  \
  class Name : public SeamView {      \
   public:                            \
    Name() : SeamView(__VA_ARGS__) {} \
  };
