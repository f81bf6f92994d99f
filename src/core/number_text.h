#pragma once
// Numbers as text, the way the trace and the runner's commands write and read
// them: the shortest text that reads back as the same double ("0.5", "12",
// "1e+20"), as std::to_chars and std::from_chars do it. Standard libraries
// without the floating-point forms of those (libc++ before 17, used by the
// web build) get the same results from the C library.
#include <string>
#include <string_view>

namespace kk {

// Shortest round-trip text of v; "-0" comes out as "0", a NaN as "nan".
std::string numberText(double v);

// Reads a whole decimal number: no leading blank or '+', no hexadecimal, no
// trailing characters; false otherwise (out is then unspecified).
bool parseNumberText(std::string_view text, double& out);

namespace portable {
// The C-library forms, used where std::to_chars/from_chars lack doubles;
// exposed so that tests hold them to the standard ones.
std::string shortestText(double v);
bool parseNumberText(std::string_view text, double& out);
}  // namespace portable

}  // namespace kk
