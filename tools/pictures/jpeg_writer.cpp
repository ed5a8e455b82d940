/*
 * Converts the image to packed RGB and hands it to libjpeg one row at a time, with colour sampling
 * and quality chosen by the kind of picture.
 */
#include "jpeg_writer.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace pictures {

void writeJpeg(const QImage &image, const QString &path, Detail detail)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // The deleter closes the file on leaving the function, so it outlives the compressor that
    // writes to it.
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(path.toLocal8Bit().constData(), "wb"), &std::fclose);
    if (!file)
        throw std::runtime_error("cannot write " + path.toStdString());

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads the input colour space set above and resets the coding parameters, so it must come
    // after the first and before any change to the second.
    jpeg_set_defaults(&info);
    // Huffman tables made for each picture: the same pixels in fewer bytes,
    // which the programs also decode faster.
    info.optimize_coding = TRUE;
    if (detail == Detail::LineDrawing) {
        // Equal factors of 1 keep both colour components at full resolution.
        for (int component = 0; component < info.num_components; ++component)
            info.comp_info[component].h_samp_factor = info.comp_info[component].v_samp_factor = 1;
        jpeg_set_quality(&info, 95, TRUE);
    } else {
        jpeg_set_quality(&info, 92, TRUE);
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes a non-const row but only reads it; next_scanline advances with each write.
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

}  // namespace pictures
