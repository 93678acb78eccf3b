#pragma once
// Form1 as data: every label, field and button with its text, place in
// twips, colour and font.

#include "platform/forms_runtime/control_table.h"

namespace duoflux {

forms::FormTable form1Table();

}  // namespace duoflux
