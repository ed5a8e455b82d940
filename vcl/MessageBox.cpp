#include "MessageBox.h"

#include <QMessageBox>

#include "Application.h"

namespace vcl {
namespace {

void showBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    Application->RunModal(box);
}

}  // namespace

void ShowInformation(const QString &text)
{
    showBox(QMessageBox::Information, QStringLiteral("Information"), text);
}

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        showBox(QMessageBox::Critical, Application->Title(), QString::fromUtf8(error.what()));
    }
}

}  // namespace vcl
