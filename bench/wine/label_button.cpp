// The floor for start-up under Wine: a Qt Widgets program with one label
// and one button, built and linked as the quiz programs are.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Label and button"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Zażółć gęślą jaźń")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    window.resize(688, 446);
    window.show();
    return application.exec();
}
