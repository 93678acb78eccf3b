#include "resources/dialog_136_full_bridge.h"

#include "resources/dialog_bridge_layout.h"
#include "resources/resource.h"

namespace resources {

const platform::DialogTemplate& fullBridgeDialog() {
    static const platform::DialogTemplate t = bridgeDialogTemplate({
        IDD_FULL_BRIDGE,
        "全桥变换器设计 Full Bridge",
        422,
        255,
        {1164, 1165, 1166, 1167, 1168, 1169, 1170, 1171, 1172, 1173, 1174},
        {1175, 1176, 1177, 1178, 1179, 1180, 1183},
        23,
        "初级匝数NP",
        {1181, 7, 7, 123, 222},
        {1182, 133, 7, 128, 123},
        {1087, 134, 135, 128, 94},
        {1184, 264, 7, 151, 152},
        {1086, 264, 164, 151, 65},
        "假定最小负载为额定负载的1/10计算得出的电感，请自行计算电感。次级电流有效值是1/"
        "2绕组的有效值。",
        {266, 190, 149, 30},
        45,
        176,
        234,
    });
    return t;
}

}  // namespace resources
