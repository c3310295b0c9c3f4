#pragma once
// Failures planned for the next file write, so that the paths of a full disk, a failing device
// or an end signal in the middle of a write are tried without any of them.

namespace filesave {

// The steps of writing a file, in order.
enum class WriteStep { Create, Write, Sync, Close, Rename };

// Makes the next `step` of a file write fail with the system error `error` (an errno value); a
// failing Write first writes half of its bytes, as a disk that fills up does. Used up by the
// step it hits; a later plan replaces an earlier one.
void failNextWriteStep(WriteStep step, int error);

// Raises `signal` during the next `step` (for Write: after half of its bytes are written).
void signalDuringNextWriteStep(WriteStep step, int signal);

// Forgets a planned failure that no write has met.
void forgetPlannedWriteFault();

namespace detail {

struct PlannedFault {
  int error = 0;   // the errno the step fails with; 0 for none
  int signal = 0;  // the signal raised during the step; 0 for none
};

// The fault planned for `step`, taken from the plan; none when another step or nothing is planned.
PlannedFault takePlannedFault(WriteStep step);

}  // namespace detail

}  // namespace filesave
