// JPEG pictures, decoded by libjpeg at full size with fancy upsampling.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <stdexcept>

namespace vcl {

struct EJpegError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The size of a JPEG picture, from its header alone. A damaged header
// throws EJpegError.
QSize jpegSize(const QByteArray &data);

// Decodes a whole JPEG file held in memory into an RGB888 image.
// Damaged or unsupported data throws EJpegError; libjpeg never exits.
QImage decodeJpeg(const QByteArray &data);

}  // namespace vcl
