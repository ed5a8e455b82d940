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

void ShowError(const QString &title, const QString &text)
{
    showBox(QMessageBox::Critical, title, text);
}

}  // namespace vcl
