#include "platform/common/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace platform {
namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

int showQtMessageBox(const MessageRequest& request) {
    QWidget* owner = request.owner;
    if (!owner) owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    QPointer<QMessageBox> box =
        new QMessageBox(toQtIcon(request.icon), QString::fromStdString(request.caption),
                        QString::fromStdString(request.text), QMessageBox::Ok, owner);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    box->exec();
    delete box;
    return kResultOk;
}

MessageHandler& currentHandler() {
    static MessageHandler handler;
    return handler;
}

}  // namespace

int showMessage(const MessageRequest& request) {
    if (const MessageHandler& handler = currentHandler()) return handler(request);
    return showQtMessageBox(request);
}

MessageHandler setMessageHandler(MessageHandler handler) {
    MessageHandler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

}  // namespace platform
