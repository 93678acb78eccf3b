#pragma once
// The C library's square root with its default domain-error report: the
// root of a negative number shows "sqrt: DOMAIN error" in an error box
// captioned with the program's file name, and yields a not-a-number. It is
// not a trapped fault, so the calculation that asked goes on.

#include "platform/vcl/trapped_double.h"

namespace vcl {

TrappedDouble sqrt(TrappedDouble x);

}  // namespace vcl
