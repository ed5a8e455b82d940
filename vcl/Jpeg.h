// JPEG pictures, decoded by libjpeg at full size with fancy upsampling.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <stdexcept>

namespace vcl {

struct EJpegError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes a whole JPEG file held in memory into an RGB888 image.
// Damaged or unsupported data throws EJpegError; libjpeg never exits.
QImage decodeJpeg(const QByteArray &data);

// Decodes the JPEG at a resource or file path once per run and hands out
// shared copies afterwards, so pictures used by several windows cost one
// decode and one buffer.
QImage loadJpeg(const QString &path);

}  // namespace vcl
