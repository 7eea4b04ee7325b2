#pragma once

#include <QByteArray>

// Bodies a hostile server sends: small on the wire, huge once unpacked. Both
// are built from one compressed mebibyte repeated, so that gigabytes cost
// the test milliseconds and a megabyte.

// `size` zero bytes, gzip-compressed (Content-Encoding: gzip).
QByteArray gzippedZeros(qint64 size);

// A valid black RGB PNG of `width` x `height` pixels, carrying `padding`
// more bytes in a chunk of its own that decoders skip.
QByteArray blackPng(quint32 width, quint32 height, int padding = 0);
