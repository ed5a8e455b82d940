#include "Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <sys/mman.h>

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

// Far beyond any picture of ours.
constexpr unsigned long long kMaxPixels = 1ULL << 24;

// A picture's pixels are all written at once as it is decoded: its memory
// is mapped with every page already in place rather than paged in one by
// one on first touch, which costs several times more.
struct Mapping {
    void *address;
    size_t length;
};

void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

// Three bytes a pixel, as libjpeg gives them; null if there is no memory.
QImage allocateRgbImage(int width, int height)
{
    const qsizetype bytesPerLine = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
    const size_t length = size_t(bytesPerLine) * size_t(height);
#ifdef MAP_POPULATE
    void *address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (address == MAP_FAILED)
        return {};
    return QImage(static_cast<uchar *>(address), width, height, bytesPerLine, QImage::Format_RGB888, unmap, new Mapping{address, length});
#else
    return QImage(width, height, QImage::Format_RGB888);
#endif
}

// The error manager of a decompressor whose errors jump back to the
// setjmp of the function that uses it.
void useErrorManager(jpeg_decompress_struct &info, ErrorManager &errors)
{
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.emit_message = jumpOnWarning;
}

[[noreturn]] void failDamaged(jpeg_decompress_struct &info, const ErrorManager &errors)
{
    jpeg_destroy_decompress(&info);
    throw EJpegError(std::string("damaged JPEG picture: ") + errors.message);
}

// Reads the header; a picture too large to hold is refused here, before
// anything is allocated for it.
void readHeader(jpeg_decompress_struct &info, const QByteArray &data)
{
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxPixels) {
        jpeg_destroy_decompress(&info);
        throw EJpegError("JPEG picture too large to hold");
    }
}

}  // namespace

QSize jpegSize(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    ErrorManager errors;
    useErrorManager(info, errors);
    if (setjmp(errors.resume))
        failDamaged(info, errors);
    readHeader(info, data);
    const QSize size(int(info.image_width), int(info.image_height));
    jpeg_destroy_decompress(&info);
    return size;
}

QImage decodeJpeg(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    ErrorManager errors;
    useErrorManager(info, errors);

    // Everything that must survive a longjmp is created before setjmp.
    QImage image;
    std::vector<JSAMPROW> rows;
    if (setjmp(errors.resume))
        failDamaged(info, errors);
    readHeader(info, data);
    info.out_color_space = JCS_RGB;
    info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&info);

    image = allocateRgbImage(int(info.output_width), int(info.output_height));
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        throw EJpegError("JPEG picture too large to hold");
    }
    // Decoded straight into the picture's rows, as many as libjpeg will.
    uchar *pixels = image.bits();
    rows.resize(info.output_height);
    for (JDIMENSION y = 0; y < info.output_height; ++y)
        rows[y] = pixels + qsizetype(y) * image.bytesPerLine();
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows.data() + info.output_scanline, info.output_height - info.output_scanline);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

}  // namespace vcl
