#include "Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
// Where the system has the header: the hint below is asked for by whether it
// is there, not by the platform's name (MinGW has neither header nor hint).
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vcl {
namespace {

// libjpeg reports fatal errors through error_exit, which by default calls
// exit(); ours jumps back to the setjmp of the function that called it.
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

// The rows about to be decoded are mapped in one go: paged in one by one
// as they are first written, they cost several times more. Only a hint,
// which kernels before 5.14 refuse; a system whose headers do not have it
// (Windows, a C library older than the hint) pages the rows in as written.
void populate([[maybe_unused]] const QImage &image, [[maybe_unused]] int from, [[maybe_unused]] int to)
{
#ifdef MADV_POPULATE_WRITE
    const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = uintptr_t(image.constScanLine(from)) & ~(page - 1);
    const uintptr_t end = uintptr_t(image.constScanLine(to - 1)) + uintptr_t(image.bytesPerLine());
    madvise(reinterpret_cast<void *>(start), end - start, MADV_POPULATE_WRITE);
#endif
}

}  // namespace

// libjpeg's decompressor, with errors that jump back instead of exiting.
struct JpegDecoder::Library {
    jpeg_decompress_struct info{};
    ErrorManager errors;
    std::vector<JSAMPROW> rows;  // where each row of the image goes

    Library()
    {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = jumpOnError;
        errors.base.emit_message = jumpOnWarning;
        jpeg_create_decompress(&info);
    }
    ~Library() { jpeg_destroy_decompress(&info); }

    // Reads the header, once the caller is ready for errors; a picture too
    // large to hold is refused here, before anything is allocated for it.
    void readHeader(const QByteArray &data)
    {
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()), static_cast<unsigned long>(data.size()));
        jpeg_read_header(&info, TRUE);
        if (static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxPixels)
            throw EJpegError("JPEG picture too large to hold");
    }

    EJpegError damaged() const { return EJpegError(std::string("damaged JPEG picture: ") + errors.message); }
};

QSize jpegSize(const QByteArray &data)
{
    JpegDecoder::Library library;
    if (setjmp(library.errors.resume))
        throw library.damaged();
    library.readHeader(data);
    return {int(library.info.image_width), int(library.info.image_height)};
}

JpegDecoder::JpegDecoder(const QByteArray &data) : m_data(data), m_library(std::make_unique<Library>())
{
    Library &library = *m_library;
    if (setjmp(library.errors.resume))
        throw library.damaged();
    library.readHeader(m_data);
    library.info.out_color_space = JCS_RGB;
    library.info.do_fancy_upsampling = TRUE;
    jpeg_start_decompress(&library.info);

    // Three bytes a pixel, as libjpeg gives them. The memory is taken but
    // not touched: rows not decoded yet cost nothing.
    m_image = QImage(int(library.info.output_width), int(library.info.output_height), QImage::Format_RGB888);
    if (m_image.isNull())
        throw EJpegError("JPEG picture too large to hold");
    library.rows.resize(library.info.output_height);
    uchar *pixels = m_image.bits();
    for (JDIMENSION y = 0; y < library.info.output_height; ++y)
        library.rows[y] = pixels + qsizetype(y) * m_image.bytesPerLine();
}

JpegDecoder::~JpegDecoder() = default;

void JpegDecoder::decodeTo(int rows)
{
    const int target = std::min(rows, m_image.height());
    if (!m_library || target <= m_rowsDone)
        return;
    Library &library = *m_library;
    if (setjmp(library.errors.resume)) {
        const EJpegError error = library.damaged();
        m_library.reset();
        throw error;
    }
    populate(m_image, m_rowsDone, target);
    // libjpeg may hand out fewer rows than asked at a time.
    while (library.info.output_scanline < JDIMENSION(target))
        jpeg_read_scanlines(&library.info, library.rows.data() + library.info.output_scanline, target - library.info.output_scanline);
    m_rowsDone = int(library.info.output_scanline);
    if (finished()) {
        jpeg_finish_decompress(&library.info);
        m_library.reset();
    }
}

QImage decodeJpeg(const QByteArray &data)
{
    JpegDecoder decoder(data);
    decoder.decodeTo(decoder.image().height());
    return decoder.image();
}

}  // namespace vcl
