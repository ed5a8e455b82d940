#include "Jpeg.h"

#include <QFile>
#include <QHash>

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
    std::vector<unsigned char> row;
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
    info.out_color_space = JCS_RGB;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);

    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        throw EJpegError("JPEG picture too large to hold");
    }
    row.resize(size_t(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (JDIMENSION x = 0; x < info.output_width; ++x)
            out[x] = qRgb(row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

QImage loadJpeg(const QString &path)
{
    static QHash<QString, QImage> decoded;
    if (auto found = decoded.constFind(path); found != decoded.constEnd())
        return *found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EJpegError("cannot open picture " + path.toStdString());
    QImage image;
    try {
        image = decodeJpeg(file.readAll());
    } catch (const EJpegError &error) {
        throw EJpegError(path.toStdString() + ": " + error.what());
    }
    decoded.insert(path, image);
    return image;
}

}  // namespace vcl
