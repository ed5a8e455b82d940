// Damaged pictures: JPEG pictures cut or spoilt, and the window icon cut
// anywhere. Each damage must end in an error that says what and where;
// nothing may crash, exit or hand out a half-read picture.
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <climits>
#include <functional>

#include <jpeglib.h>

#include "DamagedDefinition.h"
#include "vcl/Application.h"
#include "vcl/Controls.h"
#include "vcl/Form.h"
#include "vcl/Icon.h"
#include "vcl/Jpeg.h"
#include "vcl/Pictures.h"

using namespace damaged;

namespace {

QByteArray readAsset(const QString &name)
{
    QFile file(QStringLiteral(ASSETS_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing asset %s", qPrintable(name));
    return file.readAll();
}

// Offset of the first segment with this marker, at its marker bytes.
qsizetype segment(const QByteArray &jpeg, uchar marker)
{
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        if (uchar(jpeg[at + 1]) == marker)
            return at;
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    qFatal("no segment %x", marker);
}

void put16(QByteArray &bytes, qsizetype at, int value)
{
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value & 0xFF);
}

// The frame header gives the height at +5 and the width at +7.
QByteArray withSize(QByteArray jpeg, int width, int height)
{
    const qsizetype frame = segment(jpeg, 0xC0);
    put16(jpeg, frame + 5, height);
    put16(jpeg, frame + 7, width);
    return jpeg;
}

void expectJpegError(const std::function<QImage()> &load, const QString &error)
{
    try {
        const QImage image = load();
        QFAIL(qPrintable(QStringLiteral("read as a %1x%2 picture").arg(image.width()).arg(image.height())));
    } catch (const vcl::EJpegError &caught) {
        QVERIFY2(QString::fromUtf8(caught.what()).contains(error), caught.what());
    }
}

}  // namespace

class DamagedPictures : public QObject {
    Q_OBJECT
private slots:
    void intactPictureAsLibjpegDecodesIt_data();
    void intactPictureAsLibjpegDecodesIt();
    void damagedPicture_data();
    void damagedPicture();
    void pictureDecodedOnceWhenFirstAsked();
    void tallPictureDecodedAsFarAsAsked();
    void damagedPictureToldWhenFirstDrawn();
    void iconFileWholeAndCut();

private:
    QString writeUnit(const QByteArray &text) { return m_unit.write(text); }

    damaged::UnitFile m_unit;
};

void DamagedPictures::intactPictureAsLibjpegDecodesIt_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"emblem.jpg", "background.jpg", "figure-3.jpg"})
        QTest::newRow(name) << name;
}

// Every pixel as libjpeg gives it in plain RGB, opaque.
void DamagedPictures::intactPictureAsLibjpegDecodesIt()
{
    QFETCH(QString, name);
    const QByteArray jpeg = readAsset(name);
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::vector<unsigned char> rgb(size_t(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + size_t(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);

    const QImage image = vcl::decodeJpeg(jpeg);
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.size(), QSize(int(info.output_width), int(info.output_height)));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const unsigned char *expected = rgb.data() + (size_t(y) * image.width() + x) * 3;
            if (image.pixel(x, y) != qRgb(expected[0], expected[1], expected[2]))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16)));
        }
    }
}

void DamagedPictures::damagedPicture_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("error");
    const QByteArray jpeg = readAsset(QStringLiteral("emblem.jpg"));
    const qsizetype scan = segment(jpeg, 0xDA);
    const qsizetype huffman = segment(jpeg, 0xC4);

    QTest::newRow("empty") << QByteArray() << "Empty input file";
    QTest::newRow("not a JPEG") << QByteArray("GIF89a\x01\x00\x01\x00") << "Not a JPEG file";
    QTest::newRow("start marker only") << jpeg.left(2) << "Premature end of JPEG file";
    QTest::newRow("cut in the headers") << jpeg.left(huffman + 10) << "Premature end of JPEG file";
    QTest::newRow("cut in the picture data") << jpeg.left((scan + jpeg.size()) / 2) << "Premature end of JPEG file";
    QTest::newRow("end marker missing") << jpeg.chopped(2) << "Premature end of JPEG file";
    QTest::newRow("no height") << withSize(jpeg, 100, 0) << "Empty JPEG image";
    QTest::newRow("wider than JPEG allows") << withSize(jpeg, 65535, 80) << "Maximum supported image dimension";
    QTest::newRow("larger than any picture") << withSize(jpeg, 60000, 60000) << "too large";
    QTest::newRow("larger than its data") << withSize(jpeg, 1000, 800) << "Corrupt JPEG data";

    QByteArray huffmanCounts = jpeg;
    for (int i = 0; i < 16; ++i)
        huffmanCounts[huffman + 5 + i] = char(0xFF);
    QTest::newRow("bogus Huffman table") << huffmanCounts << "Bogus Huffman table definition";

    QByteArray components = jpeg;
    components[segment(jpeg, 0xC0) + 9] = char(12);
    QTest::newRow("wrong component count") << components << "Bogus marker length";

    QByteArray marker = jpeg;
    const qsizetype middle = (scan + jpeg.size()) / 2;
    marker[middle] = char(0xFF);
    marker[middle + 1] = char(0xD9);
    QTest::newRow("end marker inside the data") << marker << "Corrupt JPEG data";
}

void DamagedPictures::damagedPicture()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, error);
    expectJpegError([&] { return vcl::decodeJpeg(data); }, error);
}

// A picture is opened by its header alone and decoded when its pixels are
// first asked for, once: every opening of the same path shares them. Damage
// past the header is told then, and again whenever they are asked for.
void DamagedPictures::pictureDecodedOnceWhenFirstAsked()
{
    const QByteArray jpeg = readAsset(QStringLiteral("emblem.jpg"));
    const QString missing = m_unit.unwritten(QStringLiteral("missing.jpg"));
    expectJpegError([&] { return vcl::Picture::open(missing).pixels(); }, QStringLiteral("cannot open picture ") + missing);

    const QString cut = m_unit.unwritten(QStringLiteral("cut.jpg"));
    const QString whole = m_unit.unwritten(QStringLiteral("whole.jpg"));
    for (const auto &[path, bytes] : {std::pair(cut, jpeg.left(jpeg.size() / 2)), std::pair(whole, jpeg)}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    const vcl::Picture damaged = vcl::Picture::open(cut);
    QCOMPARE(damaged.size(), QSize(100, 80));
    for (int attempt = 0; attempt < 2; ++attempt)
        expectJpegError([&] { return damaged.pixels(); }, cut + QStringLiteral(": damaged JPEG picture: Premature end"));

    const vcl::Picture first = vcl::Picture::open(whole);
    QCOMPARE(first.size(), QSize(100, 80));
    QCOMPARE(first.pixels(), vcl::decodeJpeg(jpeg));
    QCOMPARE(vcl::Picture::open(whole).pixels().constBits(), first.pixels().constBits());
}

// A tall picture is decoded from the top only as far as it is asked: those
// rows are the whole picture's, and damage further down is told only when
// the decoding reaches it.
void DamagedPictures::tallPictureDecodedAsFarAsAsked()
{
    const QByteArray jpeg = readAsset(QStringLiteral("coins.jpg"));
    const QImage whole = vcl::decodeJpeg(jpeg);
    QCOMPARE(whole.size(), QSize(400, 1200));
    const QRect top(0, 0, 400, 100);

    vcl::JpegDecoder decoder(jpeg);
    QCOMPARE(decoder.image().size(), whole.size());
    decoder.decodeTo(100);
    QCOMPARE(decoder.rowsDone(), 100);
    QVERIFY(!decoder.finished());
    QCOMPARE(decoder.image().copy(top), whole.copy(top));
    decoder.decodeTo(50);
    QCOMPARE(decoder.rowsDone(), 100);
    decoder.decodeTo(INT_MAX);
    QVERIFY(decoder.finished());
    QCOMPARE(decoder.image(), whole);

    vcl::JpegDecoder cut(jpeg.left(jpeg.size() * 3 / 4));
    cut.decodeTo(100);
    QCOMPARE(cut.image().copy(top), whole.copy(top));
    expectJpegError(
        [&] {
            cut.decodeTo(INT_MAX);
            return cut.image();
        },
        QStringLiteral("Premature end of JPEG file"));
    cut.decodeTo(INT_MAX);  // nothing more, and no second error
    QVERIFY(!cut.finished());
}

// A window whose picture is damaged past its header is built at the
// picture's size and shown; when the picture is first drawn the error box
// names it, once, the control stays empty and the program goes on.
void DamagedPictures::damagedPictureToldWhenFirstDrawn()
{
    const QString path = writeUnit(definition(
        {kButton, R"(    {"Name": "Image1", "Kind": "TImage", "Left": 100, "Top": 8, "AutoSize": true, "Picture": "damaged.jpg"})"}));
    QVERIFY(!path.isEmpty());
    vcl::TForm form(path, {{"Button1Click", [](TObject *) {}}});
    auto *image = form.Find<vcl::TImage>(QStringLiteral("Image1"));
    QCOMPARE(image->size(), QSize(100, 80));

    QStringList told;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            told << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(10);
    form.show();
    QVERIFY(QTest::qWaitFor([&] { return !told.isEmpty(); }));
    QVERIFY2(told.front().startsWith(QStringLiteral(":/assets/damaged.jpg: damaged JPEG picture: Premature end")),
             qPrintable(told.front()));

    // Drawn again: nothing more is told, and nothing of the picture shows.
    const QImage drawn = image->grab().toImage();
    QVERIFY(QTest::qWaitFor([&] { return form.isVisible() && QApplication::activeModalWidget() == nullptr; }));
    QCoreApplication::processEvents();
    QCOMPARE(told.size(), 1);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            QCOMPARE(drawn.pixel(x, y), drawn.pixel(0, 0));
}

// The window icon's 32-bit images, the same pixels as the installed PNGs;
// an icon file cut anywhere gives only whole images, or none.
void DamagedPictures::iconFileWholeAndCut()
{
    const QByteArray ico = readAsset(QStringLiteral("mainicon.ico"));
    const QList<QSize> sizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    const QIcon whole = vcl::iconFromIco(ico, 64);
    QCOMPARE(whole.availableSizes(), sizes);
    for (const QSize &size : sizes) {
        const QImage png(QStringLiteral(ASSETS_DIR "/icons/%1.png").arg(size.width()));
        QCOMPARE(whole.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32), png.convertToFormat(QImage::Format_ARGB32));
    }
    for (qsizetype length = 0; length < ico.size(); length += 97) {
        const QIcon cut = vcl::iconFromIco(ico.left(length), 64);
        for (const QSize &size : cut.availableSizes())
            QCOMPARE(cut.pixmap(size).toImage(), whole.pixmap(size).toImage());
    }
}

// Error boxes are the application object's.
int main(int argc, char **argv)
{
    vcl::TApplication application(argc, argv);
    DamagedPictures test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_damaged_pictures.moc"
