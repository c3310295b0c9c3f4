#include "filesave/write_faults.h"

#include <optional>

namespace filesave {

namespace {

struct Plan {
  WriteStep step;
  detail::PlannedFault fault;
};

// Files are written from one thread at a time (the window's frame, or the command).
std::optional<Plan> plan;

}  // namespace

void failNextWriteStep(WriteStep step, int error) {
  plan = Plan{step, {error, 0}};
}

void signalDuringNextWriteStep(WriteStep step, int signal) {
  plan = Plan{step, {0, signal}};
}

void forgetPlannedWriteFault() {
  plan.reset();
}

namespace detail {

PlannedFault takePlannedFault(WriteStep step) {
  if (!plan || plan->step != step) return {};
  const PlannedFault fault = plan->fault;
  plan.reset();
  return fault;
}

}  // namespace detail

}  // namespace filesave
