#include "resources/dialog_137_push_pull.h"

#include "resources/dialog_bridge_layout.h"
#include "resources/resource.h"

namespace resources {

const platform::DialogTemplate& pushPullDialog() {
    static const platform::DialogTemplate t = bridgeDialogTemplate({
        IDD_PUSH_PULL,
        "推挽变换器设计 PUSH PULL",
        424,
        256,
        {1116, 1117, 1118, 1119, 1120, 1121, 1122, 1123, 1124, 1125, 1126},
        {1127, 1128, 1129, 1130, 1133, 1135, 1136},
        30,
        "初级匝数NP(1/2)",
        {1140, 7, 7, 123, 222},
        {1141, 134, 7, 128, 123},
        {1087, 134, 136, 128, 94},
        {1142, 266, 7, 151, 154},
        {1036, 266, 170, 151, 60},
        "假定最小负载为额定负载的1/10得出的输出电感值,请自行选择电感。对于电流有效值，均指的是1/"
        "2绕组上的有效值。",
        {271, 190, 140, 30},
        43,
        169,
        235,
    });
    return t;
}

}  // namespace resources
