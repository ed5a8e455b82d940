// JPEG pictures, decoded by libjpeg at full size with fancy upsampling.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>
#include <stdexcept>

namespace vcl {

struct EJpegError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The size of a JPEG picture, from its header alone. A damaged header
// throws EJpegError.
QSize jpegSize(const QByteArray &data);

// Decodes a JPEG picture held in memory from the top down, only as far as
// it is asked, into one RGB888 image of the picture's full size: what has
// not been decoded yet is blank and takes no memory. Damaged or unsupported
// data throws EJpegError, from the constructor for the header and from
// decodeTo for the rows; libjpeg never exits. A decoder that has thrown
// decodes nothing more.
class JpegDecoder {
public:
    explicit JpegDecoder(const QByteArray &data);
    ~JpegDecoder();
    JpegDecoder(const JpegDecoder &) = delete;
    JpegDecoder &operator=(const JpegDecoder &) = delete;

    // Decodes until at least the first `rows` rows are done, or all of them.
    void decodeTo(int rows);
    int rowsDone() const { return m_rowsDone; }
    bool finished() const { return m_rowsDone == m_image.height(); }
    const QImage &image() const { return m_image; }

private:
    struct Library;
    friend QSize jpegSize(const QByteArray &data);  // reads a header with it

    QByteArray m_data;                   // shared with the caller, not copied
    std::unique_ptr<Library> m_library;  // gone once finished or failed
    QImage m_image;
    int m_rowsDone = 0;
};

// Decodes a whole JPEG picture held in memory.
QImage decodeJpeg(const QByteArray &data);

}  // namespace vcl
