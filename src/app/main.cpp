#include <cstdio>
#include <cstring>

#include "engine/Runtime.h"

int main(int argc, char** argv) {
  engine::Runtime rt;
  rt.StepFrames(1);
  return 0;
}
