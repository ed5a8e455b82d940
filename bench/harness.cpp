// One quiz program started as its main() starts it, measured:
//   bench-PROGRAM startup   exec to the main menu's first paint, peak memory
//   bench-PROGRAM decode    libjpeg alone on every picture the program holds
//   bench-PROGRAM build     the start-up's parts, in-process
//   bench-PROGRAM open      first opening of the sheet to its first paint
//   bench-PROGRAM every     peak memory once every window has been shown
//   bench-PROGRAM answer    click on an answer to the score meter repainted
//   bench-PROGRAM scroll    a page of the sheet scrolled to the view repainted,
//                           first down over pages never shown, then up again
// Each prints key=value pairs, one sample per line; bench/run.sh gathers
// them and prints medians.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "Clock.h"
#include "Startup.h"
#include "Unit7.h"
#include "vcl/Application.h"
#include "vcl/kinds/Gauge.h"

namespace {

using bench::nowMs;

int g_argc = 1;

// The program started as its main() starts it, timing each part.
struct Started {
    explicit Started(char **argv)
    {
        application = std::make_unique<vcl::TApplication>(g_argc, argv);
        created = nowMs();
        vcl::Application->Initialize();
        initialized = nowMs();
        buildProgram();
        built = nowMs();
    }

    void print(double since) const
    {
        std::printf("application_ms=%.3f initialize_ms=%.3f forms_ms=%.3f", created - since, initialized - created, built - initialized);
    }

    std::unique_ptr<vcl::TApplication> application;
    double created = 0;
    double initialized = 0;
    double built = 0;
};

int startup(char **argv)
{
    const double exec = bench::execMs();
    const double entered = nowMs();
    const Started started(argv);
    bench::FirstPaint paint(vcl::Application->MainForm(), [&] {
        const double painted = nowMs();
        std::printf("startup_ms=%.2f main_ms=%.2f show_ms=%.2f rss_kb=%ld faults=%ld ", painted - exec, entered - exec,
                    painted - started.built, bench::peakResidentKb(), bench::pagesTouched());
        started.print(entered);
        std::printf(" %s\n", qPrintable(bench::residentParts()));
        std::fflush(stdout);
        std::_Exit(0);
    });
    vcl::Application->Run();
    return 1;
}

// The pictures as libjpeg decodes them for the program, without anything
// of ours around it; their bytes as the program holds them, 24 bits a pixel.
int decode()
{
    std::vector<QByteArray> files;
    for (QDirIterator it(QStringLiteral(":/assets"), {QStringLiteral("*.jpg")}, QDir::Files); it.hasNext();) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        files.push_back(file.readAll());
    }
    double total = 0;
    long long bytes = 0;
    std::vector<unsigned char> pixels;
    for (const QByteArray &data : files) {
        const double start = nowMs();
        jpeg_decompress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_RGB;
        info.do_fancy_upsampling = TRUE;
        jpeg_start_decompress(&info);
        const size_t stride = size_t(info.output_width) * 3;
        pixels.resize(stride * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + stride * info.output_scanline;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        bytes += ((3LL * info.output_width + 3) & ~3LL) * info.output_height;
        jpeg_destroy_decompress(&info);
        total += nowMs() - start;
    }
    std::printf("decode_ms=%.3f pictures=%zu decoded_bytes=%lld\n", total, files.size(), bytes);
    return 0;
}

int build(char **argv)
{
    const double start = nowMs();
    const Started started(argv);
    started.print(start);
    std::printf("\n");
    return 0;
}

// Lets the event loop run for a while.
void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(ms - timer.elapsed()));
}

// A press and release of the left button in the middle of `widget`.
void click(QWidget *widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Waits until `window` is on the screen and has been painted.
void waitUntilShown(QWidget *window)
{
    for (int tries = 0; !window->windowHandle() || !window->windowHandle()->isExposed(); ++tries) {
        if (tries == 500)
            std::_Exit(1);
        wait(10);
    }
    wait(50);
}

// The first opening of the exercise sheet from the main menu, from the
// click to the sheet's first paint; its pictures are decoded on the way.
int open(char **argv)
{
    const Started started(argv);
    vcl::TForm *menu = vcl::Application->MainForm();
    menu->show();
    waitUntilShown(menu);
    const double start = nowMs();
    bench::FirstPaint paint(Form7, [&] {
        std::printf("open_ms=%.3f\n", nowMs() - start);
        std::fflush(stdout);
        std::_Exit(0);
    });
    click(menu->Find<vcl::TButton>(QStringLiteral("Button1")));
    return 1;
}

// Peak memory once every window has been shown: every picture decoded.
int every(char **argv)
{
    const Started started(argv);
    for (vcl::TForm *form : vcl::Application->Forms()) {
        form->show();
        waitUntilShown(form);
        if (form != vcl::Application->MainForm())
            form->hide();
    }
    std::printf("every_rss_kb=%ld\n", bench::peakResidentKb());
    return 0;
}

// Runs `steps` inside the exercise sheet's modal loop, the sheet shown at
// the top of its content.
void onSheet(char **argv, const std::function<void()> &steps)
{
    const Started started(argv);
    vcl::Application->MainForm()->show();
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            waitUntilShown(Form7);
            Form7->SetVertScrollPosition(0);
            wait(100);
            steps();
            Form7->close();
            vcl::Application->Terminate();
        });
        Form7->ShowModal();
    });
    vcl::Application->Run();
}

// Times the end of a widget's paint event: the event is handed on from
// within the filter, so the filter sees it finish.
class PaintEnd : public QObject {
public:
    explicit PaintEnd(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    double end = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_widget || event->type() != QEvent::Paint || m_inside)
            return false;
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        end = nowMs();
        return true;
    }

private:
    QWidget *m_widget;
    bool m_inside = false;
};

// Notes the first event that reaches a message box, which the answer opens
// once the meter has been repainted and flushed, and closes the box.
class BoxOpening : public QObject {
public:
    BoxOpening() { qApp->installEventFilter(this); }
    ~BoxOpening() override { qApp->removeEventFilter(this); }
    double opened = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *) override
    {
        if (opened == 0 && qobject_cast<QMessageBox *>(watched)) {
            opened = nowMs();
            QTimer::singleShot(0, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Ok)->click();
            });
        }
        return false;
    }
};

int answer(char **argv)
{
    onSheet(argv, [] {
        auto *gauge = Form7->Find<vcl::TGauge>(QStringLiteral("Gauge1"));
        QWidget *viewport = Form7->viewport();
        for (auto *button : Form7->findChildren<vcl::TButton *>()) {
            const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
            if (button->isHidden() || !viewport->rect().contains(shown))
                continue;
            PaintEnd painted(gauge);
            BoxOpening box;
            const double start = nowMs();
            click(button);
            std::printf("answer_paint_ms=%.3f answer_flush_ms=%.3f\n", painted.end - start, box.opened - start);
            std::fflush(stdout);
            wait(20);
        }
    });
    return 0;
}

// Counts paint events in a window, so that a wait ends once it has painted.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_window)
            ++count;
        return false;
    }

private:
    QWidget *m_window;
};

int scroll(char **argv)
{
    onSheet(argv, [] {
        QScrollBar *bar = Form7->verticalScrollBar();
        // Down, every page shown for the first time, its pictures decoded
        // on the way; then up again over pages already drawn.
        for (const auto action : {QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub}) {
            const int first = action == QAbstractSlider::SliderPageStepAdd;
            for (;;) {
                const int before = bar->value();
                PaintCount paints(Form7);
                const double start = nowMs();
                bar->triggerAction(action);
                if (bar->value() == before)
                    break;
                // The repaint is posted; it runs, and is flushed, within one
                // pass of the loop.
                for (int pass = 0; pass < 100 && paints.count == 0; ++pass)
                    QCoreApplication::processEvents();
                std::printf("scroll_ms=%.3f paints=%d first=%d\n", nowMs() - start, paints.count, first);
                std::fflush(stdout);
                wait(20);
            }
        }
    });
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (!std::strcmp(mode, "startup"))
        return startup(argv);
    if (!std::strcmp(mode, "decode"))
        return decode();
    if (!std::strcmp(mode, "build"))
        return build(argv);
    if (!std::strcmp(mode, "open"))
        return open(argv);
    if (!std::strcmp(mode, "every"))
        return every(argv);
    if (!std::strcmp(mode, "answer"))
        return answer(argv);
    if (!std::strcmp(mode, "scroll"))
        return scroll(argv);
    std::fprintf(stderr, "usage: %s startup|decode|build|open|every|answer|scroll\n", argv[0]);
    return 2;
}
