#include "MessageBox.h"

#include <QMessageBox>
#include <QShowEvent>

#include "Application.h"
#include "Centring.h"

namespace vcl {
namespace {

// Centred on the screen by us rather than placed by the toolkit, which
// centres it on a guess of its frame.
class CentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);  // takes its final size
        if (!event->spontaneous())
            centreOnScreen(*this);
    }
};

void showBox(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    CentredMessageBox box(icon, title, text, QMessageBox::Ok);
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
