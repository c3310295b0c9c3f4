#pragma once
// Whether the tests run under a sanitizer. Those runs look for memory faults, races and
// undefined behaviour, not for wrong results (the optimised run checks those in full), and the
// brute-force twins run many times slower there: a test may check a smaller sample under them.

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool SanitizedBuild = true;
#else
inline constexpr bool SanitizedBuild = false;
#endif
