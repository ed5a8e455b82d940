// Any bytes given to the JPEG decoder end in a picture or an EJpegError.
#include <cstddef>
#include <cstdint>

#include "vcl/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const QImage image = vcl::decodeJpeg(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
        if (image.isNull())
            __builtin_trap();  // a picture or an error, never nothing
    } catch (const vcl::EJpegError &) {
    }
    return 0;
}
