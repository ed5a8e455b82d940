#include "Jpeg.h"

#include <QFile>
#include <QHash>
#include <QResource>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace vcl {
namespace {

// libjpeg reports fatal errors through error_exit, which by default calls
// exit(); ours jumps back into decodeJpeg instead.
struct ErrorManager {
    jpeg_error_mgr base{};
    std::jmp_buf resume{};
    char message[JMSG_LENGTH_MAX]{};
};

[[noreturn]] void jumpOnError(j_common_ptr info)
{
    auto *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->resume, 1);
}

// Warnings are damaged data too (a file cut short, a corrupt segment):
// libjpeg would carry on and fill the rest of the picture with grey.
void jumpOnWarning(j_common_ptr info, int level)
{
    if (level < 0)
        jumpOnError(info);
}

// Far beyond any picture of ours; refused before anything is allocated.
constexpr unsigned long long kMaxPixels = 1ULL << 24;

#ifdef JCS_EXTENSIONS
// The bytes of QImage::Format_RGB32 in memory; libjpeg fills the spare
// byte with 0xFF.
constexpr J_COLOR_SPACE kOutputSpace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
#else
constexpr J_COLOR_SPACE kOutputSpace = JCS_RGB;
#endif

}  // namespace

QImage decodeJpeg(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.emit_message = jumpOnWarning;

    // Everything that must survive a longjmp is created before setjmp.
    QImage image;
    std::vector<JSAMPROW> rows;
    if (setjmp(errors.resume)) {
        jpeg_destroy_decompress(&info);
        throw EJpegError(std::string("damaged JPEG picture: ") + errors.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxPixels) {
        jpeg_destroy_decompress(&info);
        throw EJpegError("JPEG picture too large to hold");
    }
    info.out_color_space = kOutputSpace;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);

    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        throw EJpegError("JPEG picture too large to hold");
    }
    // Decoded straight into the picture's rows, as many as libjpeg will.
    rows.resize(info.output_height);
    for (JDIMENSION y = 0; y < info.output_height; ++y)
        rows[y] = image.scanLine(int(y));
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows.data() + info.output_scanline, info.output_height - info.output_scanline);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
#ifndef JCS_EXTENSIONS
    // Three bytes a pixel widened to four in place, from the right.
    for (int y = 0; y < image.height(); ++y) {
        uchar *line = image.scanLine(y);
        for (int x = image.width() - 1; x >= 0; --x)
            reinterpret_cast<QRgb *>(line)[x] = qRgb(line[3 * x], line[3 * x + 1], line[3 * x + 2]);
    }
#endif
    return image;
}

QImage loadJpeg(const QString &path)
{
    static QHash<QString, QImage> decoded;
    if (auto found = decoded.constFind(path); found != decoded.constEnd())
        return *found;
    // A picture built into the program is read where it lies.
    QByteArray data;
    if (const QResource resource(path); resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        data = QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw EJpegError("cannot open picture " + path.toStdString());
        data = file.readAll();
    }
    QImage image;
    try {
        image = decodeJpeg(data);
    } catch (const EJpegError &error) {
        throw EJpegError(path.toStdString() + ": " + error.what());
    }
    decoded.insert(path, image);
    return image;
}

}  // namespace vcl
