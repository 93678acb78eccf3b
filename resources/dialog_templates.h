#pragma once
// The dialog templates of Voltrix Cal, one source file each.

#include "platform/dialog/dialog_template.h"

namespace resources {
const platform::DialogTemplate& aboutDialog();        // 100
const platform::DialogTemplate& topologyMenuDialog(); // 102
const platform::DialogTemplate& fullBridgeDialog();   // 136

// Registers the string table (string 101 and the like).
void registerStrings();

// Texts of our own that the templates and the menu share.
extern const char* const kAuthorLine;
extern const char* const kContactLine;
}  // namespace resources
