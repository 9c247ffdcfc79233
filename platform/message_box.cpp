#include "platform/message_box.h"

#include "platform/win_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <utility>

namespace norvane {
namespace {

MessagePresenter& CurrentPresenter()
{
    static MessagePresenter presenter;
    return presenter;
}

void ShowRealBox(QWidget* owner, const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.exec();
}

}  // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter)
{
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

void ShowMessageBox(const std::string& text)
{
    const CWinApp* app = AfxGetApp();
    const std::string title = app != nullptr ? app->AppName() : std::string();
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    // Copy: a presenter may replace itself while it runs.
    const MessagePresenter presenter = CurrentPresenter();
    if (presenter) {
        presenter(owner, title, text);
    } else {
        ShowRealBox(owner, title, text);
    }
}

}  // namespace norvane
