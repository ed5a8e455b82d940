// The floor for start-up: a Qt Widgets program that shows one empty window
// of the main menu's size and stops at its first paint.
#include <QApplication>
#include <QWidget>

#include "Clock.h"

int main(int argc, char **argv)
{
    const double exec = bench::execMs();
    const double entered = bench::nowMs();
    QApplication application(argc, argv);
    const double created = bench::nowMs();
    QWidget window;
    window.resize(688, 446);
    bench::FirstPaint paint(&window, [&] {
        const double painted = bench::nowMs();
        std::printf("startup_ms=%.2f main_ms=%.2f application_ms=%.2f show_ms=%.2f rss_kb=%ld faults=%ld %s\n", painted - exec,
                    entered - exec, created - entered, painted - created, bench::peakResidentKb(), bench::pagesTouched(),
                    qPrintable(bench::residentParts()));
        std::fflush(stdout);
        std::_Exit(0);
    });
    window.show();
    return application.exec();
}
