/*
 * Builds compressed test inputs that expand to far more than their own size: gzip streams of
 * zeros, and PNGs whose image data inflates to black pixels. It never holds the expanded data in
 * memory. compressedZeros compresses one mebibyte of zeros once and repeats those bytes,
 * compresses the remainder, and then replaces the trailer with a checksum combined from per-chunk
 * checksums. pngChunk adds the length and CRC framing to each PNG chunk.
 */
#include "hostile-payloads.h"

#include <QtEndian>

#include <zlib.h>

namespace {

constexpr int chunkSize = 1 << 20;

enum class Wrapping { Gzip, Zlib };

// Keeps calling deflate while it fills the whole output buffer, since a full buffer may leave
// output pending; the stream's state carries over to the next call.
QByteArray deflateStep(z_stream &stream, const QByteArray &input, int flush)
{
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    char buffer[64 * 1024];
    do {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        deflate(&stream, flush);
        out.append(buffer, int(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0);
    return out;
}

template <typename Checksum, typename Combine>
uLong checksumOfZeros(qint64 size, uLong initial, Checksum checksum, Combine combine)
{
    const QByteArray zeros(chunkSize, '\0');
    // Example for 2.5 MiB: the 0.5 MiB remainder is checksummed first, then the 1 MiB chunk's
    // checksum is combined in twice; for a size of zero, the result is the initial value.
    const uLong ofChunk = checksum(initial, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(chunkSize));
    const qint64 rest = size % chunkSize;
    uLong total = checksum(initial, reinterpret_cast<const Bytef *>(zeros.constData()), uInt(rest));
    for (qint64 i = 0; i < size / chunkSize; ++i)
        total = combine(total, ofChunk, z_off_t(chunkSize));
    return total;
}

QByteArray compressedZeros(qint64 size, Wrapping wrapping)
{
    const bool gzip = wrapping == Wrapping::Gzip;
    z_stream stream{};
    // Window bits of 15 + 16 select a gzip header and trailer, and 15 alone selects zlib's.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 9, Z_DEFAULT_STRATEGY);
    // After a full flush the compressor starts afresh, so every whole
    // mebibyte compresses to the same bytes: compressed once, then repeated.
    QByteArray out = deflateStep(stream, QByteArray(), Z_FULL_FLUSH);
    const qint64 whole = size / chunkSize;
    if (whole > 0) {
        const QByteArray chunk = deflateStep(stream, QByteArray(chunkSize, '\0'), Z_FULL_FLUSH);
        out.reserve(int(out.size() + whole * chunk.size() + 1024));
        for (qint64 i = 0; i < whole; ++i)
            out += chunk;
    }
    // The remainder, possibly empty, is compressed with Z_FINISH, which ends the stream and writes
    // the trailer.
    out += deflateStep(stream, QByteArray(int(size % chunkSize), '\0'), Z_FINISH);
    deflateEnd(&stream);
    // The trailer zlib wrote counts only what it compressed; the whole
    // stream's takes its place.
    if (gzip) {
        out.chop(8);
        char trailer[8];
        qToLittleEndian(quint32(checksumOfZeros(size, crc32(0, nullptr, 0), crc32, crc32_combine)), trailer);
        // The gzip trailer holds the CRC-32 and then the size modulo 2^32, both little-endian; the
        // zlib one below holds only the Adler-32, big-endian.
        qToLittleEndian(quint32(size), trailer + 4);
        out.append(trailer, 8);
    } else {
        out.chop(4);
        char trailer[4];
        qToBigEndian(quint32(checksumOfZeros(size, adler32(0, nullptr, 0), adler32, adler32_combine)), trailer);
        out.append(trailer, 4);
    }
    return out;
}

QByteArray pngChunk(const QByteArray &type, const QByteArray &data)
{
    char number[4];
    qToBigEndian(quint32(data.size()), number);
    QByteArray chunk = QByteArray(number, 4) + type + data;
    const QByteArray checked = type + data;
    // The CRC covers the type and data but not the length.
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(checked.constData()), uInt(checked.size()))), number);
    return chunk + QByteArray(number, 4);
}

} // namespace

QByteArray gzippedZeros(qint64 size)
{
    return compressedZeros(size, Wrapping::Gzip);
}

QByteArray blackPng(quint32 width, quint32 height, int padding)
{
    // The zero-initialised bytes 10 to 12 leave compression, filter and interlace methods at 0.
    char header[13] = {};
    qToBigEndian(width, header);
    qToBigEndian(height, header + 4);
    header[8] = 8; // bits per sample
    header[9] = 2; // RGB
    // Each row is its filter byte (0, none) and three zero bytes a pixel.
    const qint64 rows = qint64(height) * (1 + 3 * qint64(width));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", QByteArray(header, 13))
           + pngChunk("IDAT", compressedZeros(rows, Wrapping::Zlib))
           // Ancillary, private, safe to copy: a chunk nobody knows and every decoder skips.
           + (padding > 0 ? pngChunk("raNd", QByteArray(padding, '\0')) : QByteArray())
           + pngChunk("IEND", QByteArray());
}
