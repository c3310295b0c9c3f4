// The process-wide replaceable sources of input, time and the browser.

#include "kit/kit.h"

namespace kit {

Hooks& hooks() {
  static Hooks processHooks;
  return processHooks;
}

}  // namespace kit
