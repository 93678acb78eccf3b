#include "resources/dialog_135_half_bridge.h"

#include "resources/dialog_bridge_layout.h"
#include "resources/resource.h"

namespace resources {

const platform::DialogTemplate& halfBridgeDialog() {
    static const platform::DialogTemplate t = bridgeDialogTemplate({
        IDD_HALF_BRIDGE,
        "半桥变换器 Half Bridge",
        424,
        256,
        {1143, 1144, 1145, 1146, 1147, 1148, 1149, 1150, 1151, 1152, 1153},
        {1154, 1155, 1156, 1157, 1158, 1159, 1160},
        30,
        "初级匝数NP",
        {1161, 7, 7, 123, 222},
        {1162, 134, 7, 128, 123},
        {1087, 134, 136, 128, 94},
        {1185, 266, 7, 151, 152},
        {1086, 266, 165, 151, 64},
        "假定最小负载为额定负载的1/10计算得出的电感，请自行计算电感。次级电流有效值是1/"
        "2绕组的有效值。",
        {267, 197, 150, 30},
        46,
        174,
        235,
    });
    return t;
}

}  // namespace resources
