#include "platform/dialog/afx.h"
#include "resources/dialog_templates.h"
#include "resources/resource.h"

namespace resources {

const char* const kAuthorLine = "开发：Voltrix 工作组";
const char* const kContactLine = "意见与建议：请告诉 Voltrix 工作组";

void registerStrings() { AfxRegisterString(IDS_ABOUTBOX, "关于 Voltrix  Cal(&A)..."); }

}  // namespace resources
