#include "platform/vcl/checked_sqrt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <limits>

#include "platform/common/message_box.h"

namespace vcl {

TrappedDouble sqrt(TrappedDouble x) {
    if (x.value() < 0.0) {
        const QString file = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        platform::showMessage(
            {nullptr, file.toStdString(), "sqrt: DOMAIN error", platform::MessageIcon::Error});
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::sqrt(x.value());
}

}  // namespace vcl
