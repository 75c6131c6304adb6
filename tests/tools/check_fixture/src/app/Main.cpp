// Top-layer code in the top layer's second folder: including top/ stays within the layer.
#include "app/Options.h"
#include "top/Game.h"

int main() {
  return top::Options{}.windowed ? 1 : 0;
}
