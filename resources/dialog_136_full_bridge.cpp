#include "resources/dialog_136_full_bridge.h"
#include "resources/resource.h"

namespace resources {

using platform::ControlKind;
using platform::kStaticId;

const platform::DialogTemplate& fullBridgeDialog() {
    static const platform::DialogTemplate t{
        IDD_FULL_BRIDGE, "全桥变换器设计 Full Bridge", 422, 255, "宋体", 9, true, false,
        {
            {1181, ControlKind::GroupBox, "设计条件", 7, 7, 123, 222},
            {kStaticId, ControlKind::Static, "最低交流输入(V)", 15, 25, 68, 8},
            {1164, ControlKind::Edit, "", 85, 23, 40, 12},
            {kStaticId, ControlKind::Static, "最高交流输入(V)", 15, 42, 68, 8},
            {1165, ControlKind::Edit, "", 85, 40, 40, 12},
            {kStaticId, ControlKind::Static, "输出电压(V)", 15, 59, 68, 8},
            {1166, ControlKind::Edit, "", 85, 57, 40, 12},
            {kStaticId, ControlKind::Static, "输出电流(A)", 15, 76, 68, 8},
            {1167, ControlKind::Edit, "", 85, 74, 40, 12},
            {kStaticId, ControlKind::Static, "开关频率(kHz)", 15, 93, 68, 8},
            {1168, ControlKind::Edit, "", 85, 91, 40, 12},
            {kStaticId, ControlKind::Static, "效率(%)", 15, 110, 68, 8},
            {1169, ControlKind::Edit, "", 85, 108, 40, 12},
            {kStaticId, ControlKind::Static, "输出二极管≈(V)", 15, 127, 68, 8},
            {1170, ControlKind::Edit, "", 85, 125, 40, 12},
            {kStaticId, ControlKind::Static, "最大占空比(双管)", 15, 144, 68, 8},
            {1171, ControlKind::Edit, "", 85, 142, 40, 12},
            {kStaticId, ControlKind::Static, "1/2△B(GS)", 17, 160, 66, 8},
            {1172, ControlKind::Edit, "", 85, 158, 40, 12},
            {kStaticId, ControlKind::Static, "电流密度(cmil/A)", 17, 177, 66, 8},
            {1173, ControlKind::Edit, "", 85, 175, 40, 12},
            {kStaticId, ControlKind::Static, "磁芯面积AE(mm2)", 17, 194, 66, 8},
            {1174, ControlKind::Edit, "", 85, 192, 40, 12},

            {1182, ControlKind::GroupBox, "变压器参数", 133, 7, 128, 123},
            {kStaticId, ControlKind::Static, "初级匝数NP", 141, 17, 67, 8},
            {1175, ControlKind::Edit, "", 210, 15, 47, 12},
            {kStaticId, ControlKind::Static, "次级匝数NS(1/2)", 141, 35, 67, 8},
            {1176, ControlKind::Edit, "", 210, 33, 47, 12},
            {kStaticId, ControlKind::Static, "初级线径(mm)", 141, 53, 67, 8},
            {1177, ControlKind::Edit, "", 210, 51, 47, 12},
            {kStaticId, ControlKind::Static, "次级线径(mm)", 141, 71, 67, 8},
            {1178, ControlKind::Edit, "", 210, 69, 47, 12},
            {kStaticId, ControlKind::Static, "初级电流有效值(A)", 141, 89, 67, 8},
            {1179, ControlKind::Edit, "", 210, 87, 47, 12},
            {kStaticId, ControlKind::Static, "次级电流有效值(A)", 141, 107, 67, 8},
            {1180, ControlKind::Edit, "", 210, 105, 47, 12},

            {1087, ControlKind::GroupBox, "Other", 134, 135, 128, 94},
            {kStaticId, ControlKind::Static, "输出电感(uH)", 141, 154, 67, 8},
            {1183, ControlKind::Edit, "", 210, 152, 47, 12},

            {1184, ControlKind::GroupBox, "", 264, 7, 151, 152, platform::kStyleTransparent},
            {1086, ControlKind::GroupBox, "提示：", 264, 164, 151, 65},
            {kStaticId, ControlKind::Static,
             "假定最小负载为额定负载的1/10计算得出的电感，请自行计算电感。次级电流有效值是1/2绕组的有效值。",
             266, 190, 149, 30},

            {3, ControlKind::DefPushButton, "计算(&C)", 45, 234, 50, 14},
            {2, ControlKind::PushButton, "返回(&B)", 176, 234, 50, 14},
        }};
    return t;
}

}  // namespace resources
