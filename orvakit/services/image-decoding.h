#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

// Reading and scaling of the image registry's files, which are drawn at four
// times their design size.
namespace ImageDecoding {

// The whole file, or a null array when it cannot be opened.
QByteArray readFile(const QString &path);

// Decodes a file's content into `image`, whose buffer is reused when the
// content has its size and format; false when it does not decode.
bool decode(const QByteArray &content, QImage *image);

// The content decoded and scaled to design size x DPI factor x device-pixel
// ratio, or a null image. `buffer` holds the full-size pixels and is kept for
// the next file: fresh memory for every large file costs a page fault per
// 4 KB, which on some virtual machines is a large part of the whole start-up.
QImage scaledToScreen(const QByteArray &content, double factor, double ratio, QImage &buffer);

} // namespace ImageDecoding

// Reads, decodes and scales a set of image files on helper threads while the
// calling thread goes on with other work. The caller takes each result when
// it needs it and waits for it if a helper has not finished it yet; the
// helpers go through the files in order. With a single core there are no
// helpers and every image is decoded when it is taken. The helpers run in
// Qt's global thread pool, where Qt's image functions do not split their
// own work into more threads: each core decodes whole images.
class BackgroundImageDecoder
{
public:
    BackgroundImageDecoder(std::vector<QString> files, double factor, double ratio);
    // Waits for the helpers, which finish the images no one took.
    ~BackgroundImageDecoder();

    BackgroundImageDecoder(const BackgroundImageDecoder &) = delete;
    BackgroundImageDecoder &operator=(const BackgroundImageDecoder &) = delete;

    // The scaled image of file `index`, a null image when it cannot be read
    // or does not decode. Each index is taken once; later calls give a null
    // image.
    QImage take(std::size_t index);

private:
    enum class Progress { Waiting, Decoding, Done };

    // Claims the next file no one has begun, or returns false.
    bool claimNext(std::size_t *index);
    void decodeInto(std::size_t index, QImage &buffer);
    void helperLoop();
    void helperDone();

    const double m_factor;
    const double m_ratio;
    const std::vector<QString> m_files;
    std::vector<QImage> m_results;
    std::vector<Progress> m_progress;
    std::size_t m_nextUnclaimed = 0;
    std::mutex m_mutex;
    std::condition_variable m_decoded;
    // The taking thread's own decoding buffer.
    QImage m_callerBuffer;
    int m_runningHelpers = 0;
    std::condition_variable m_helpersDone;
};
