#include "platform/forms_runtime/startup.h"

#include <QApplication>
#include <QWidget>

#include "platform/common/app_setup.h"

namespace forms {

int run(int argc, char** argv, const ProgramInfo& info, const FormFactory& createStartupForm) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(info.product));
    QApplication::setApplicationVersion(QString::fromStdString(info.version));
    QApplication::setOrganizationName(QString::fromStdString(info.company));
    platform::installChineseTranslations(app);
    const std::unique_ptr<QWidget> form = createStartupForm();
    form->show();
    return QApplication::exec();
}

}  // namespace forms
