// Every caption of every window of a program shows whole: the ink of each
// button's caption lies on its face, clear of the frame and of the focus
// rectangle, whether the button is up, pressed or the default one, and the
// ink of each label's caption lies inside the label. The ink is that of the
// texts a control draws, drawn again without any clipping, so that letters
// a control cuts off count as sticking out.
#include <QPaintEngine>
#include <QPainter>
#include <QTest>

#include <vector>

#include "ProgramUnderTest.h"
#include "RunningProgram.h"

using vcl::Application;

namespace {

// A button's face: inside its two-pixel bevel (three with the default
// button's black frame) and the dotted focus rectangle just inside that.
constexpr int buttonFaceInset = 4;

struct DrawnText {
    QPointF origin;  // where the line starts, on its baseline
    QFont font;
    QString text;
};

// Draws nothing; keeps the texts drawn, each with its font and place.
class TextRecordingEngine : public QPaintEngine {
public:
    TextRecordingEngine() : QPaintEngine(AllFeatures) {}
    std::vector<DrawnText> texts;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}
    void drawRects(const QRectF *, int) override {}
    void drawRects(const QRect *, int) override {}
    void drawLines(const QLineF *, int) override {}
    void drawLines(const QLine *, int) override {}
    void drawTextItem(const QPointF &origin, const QTextItem &item) override
    {
        texts.push_back({painter()->deviceTransform().map(origin), item.font(), item.text()});
    }
    Type type() const override { return User; }
};

class TextRecorder : public QPaintDevice {
public:
    explicit TextRecorder(QSize size) : m_size(size) {}
    ~TextRecorder() override { Q_ASSERT(!paintingActive()); }
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const std::vector<DrawnText> &texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize m_size;
    mutable TextRecordingEngine m_engine;
};

// The pixels that the texts `control` draws would cover with nothing cut
// off, in the control's coordinates.
QRect captionInk(QWidget *control)
{
    TextRecorder recorder(control->size());
    control->render(&recorder);
    const int margin = 100;
    QRect ink;
    for (const DrawnText &drawn : recorder.texts()) {
        QImage image(control->size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(drawn.font);
        painter.setPen(Qt::black);
        painter.drawText(drawn.origin + QPointF(margin, margin), drawn.text);
        painter.end();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink |= QRect(x - margin, y - margin, 1, 1);
    }
    return ink;
}

QString describe(const QRect &rect)
{
    return QStringLiteral("columns %1..%2, rows %3..%4").arg(rect.left()).arg(rect.right()).arg(rect.top()).arg(rect.bottom());
}

}  // namespace

class Captions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void inkInsideTheFace_data();
    void inkInsideTheFace();

private:
    RunningProgram m_program{programundertest::executable()};
};

// Labels take their widths when their windows are first shown.
void Captions::initTestCase()
{
    for (vcl::TForm *form : Application->Forms()) {
        form->show();
        form->hide();
    }
}

void Captions::inkInsideTheFace_data()
{
    QTest::addColumn<int>("window");  // in the order of creation
    QTest::addColumn<QString>("control");
    const std::vector<vcl::TForm *> forms = Application->Forms();
    for (int window = 0; window < int(forms.size()); ++window)
        for (QWidget *control : forms[window]->Content()->findChildren<QWidget *>())
            if (qobject_cast<vcl::TButton *>(control) || qobject_cast<vcl::TLabel *>(control))
                QTest::newRow(qPrintable(forms[window]->Name() + ' ' + control->objectName())) << window << control->objectName();
}

void Captions::inkInsideTheFace()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    vcl::TForm *form = Application->Forms()[window];
    if (auto *label = form->Content()->findChild<vcl::TLabel *>(control)) {
        const QRect ink = captionInk(label);
        QVERIFY2(label->rect().contains(ink),
                 qPrintable(QStringLiteral("ink at %1 of a label %2×%3").arg(describe(ink)).arg(label->width()).arg(label->height())));
        return;
    }
    auto *button = form->Content()->findChild<vcl::TButton *>(control);
    const QRect face = button->rect().adjusted(buttonFaceInset, buttonFaceInset, -buttonFaceInset, -buttonFaceInset);
    const bool wasDefault = button->isDefault();
    for (const bool pressed : {false, true}) {
        for (const bool isDefault : {false, true}) {
            button->setDown(pressed);
            button->setDefault(isDefault);
            const QRect ink = captionInk(button);
            button->setDown(false);
            button->setDefault(wasDefault);
            QVERIFY2(face.contains(ink), qPrintable(QStringLiteral("%1%2 button: ink at %3, face %4")
                                                        .arg(pressed ? "pressed" : "up", isDefault ? " default" : "")
                                                        .arg(describe(ink), describe(face))));
        }
    }
}

QTEST_APPLESS_MAIN(Captions)
#include "test_captions.moc"
